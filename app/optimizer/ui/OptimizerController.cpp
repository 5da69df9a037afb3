/*
 * Opens an optimizer window if a project is current and closes it on request.
 */
#include "optimizer/ui/OptimizerController.h"

#include "optimizer/ui/OptimizerDialog.h"

#include "Model/IModel.h"
#include "commands/CController.h"

OptimizerController::OptimizerController(QObject* parent) : QObject(parent) {}

void OptimizerController::runOptimizer(bool)
{
    IModel* model = GET_CONTROLLER()->accessModel();
    if (!model || !model->getCurrentProject())
        return;
    m_window = new OptimizerDialog;
    m_window->show();
}

OptimizerDialog* OptimizerController::window() const { return m_window; }

void OptimizerController::onExitOptimizier()
{
    // The QPointer turns null once the window is deleted, so a late exit request does nothing.
    if (m_window)
        m_window->close();
}
