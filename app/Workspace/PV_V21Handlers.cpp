// The workspace window's joinery and contouring actions and its 3D PDF export.

#include "Workspace/PV_V21.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ItemFormController.h"
#include "MainView/ExportUtils.h"
#include "Model/IModel.h"
#include "Model/eHierarchyLevelType.h"
#include "commands/CController.h"

namespace {

// The board-details panel, at a board level only.
BoardDetailsForm* boardDetailsAtABoardLevel(ItemFormController* forms)
{
    const IModel* model = CController::getController()->accessModel();
    if (!model || !forms || !isBoardLevel(model->getCurrentLevel()))
        return nullptr;
    return forms->getCastedForm<BoardDetailsForm>(ItemFormController::eBoardDetailsForm);
}

} // namespace

void PV_V21::onActionJoinery()
{
    if (BoardDetailsForm* details = boardDetailsAtABoardLevel(itemForms))
        details->onJoinery();
}

void PV_V21::onActionContouring()
{
    if (BoardDetailsForm* details = boardDetailsAtABoardLevel(itemForms))
        details->onContourEdge();
}

void PV_V21::exportPdf()
{
    // The file is made from the model: what is typed goes in first.
    if (TypedTextBeforeSwitch::mayGoOn())
        exportUtils->exportPdf();
}
