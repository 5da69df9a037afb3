/*
 * Puts a form into a dialog frame and supplies the placing, unit lookup and warning that derived
 * popups call. The derived constructor builds its widgets, then calls putIntoFrame(), before
 * showAt() is used.
 */
#include "MainView/EditPopupForm.h"

#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/BaseDialog.h"

EditPopupForm::EditPopupForm(QWidget* parent)
    : CAbstractForm(nullptr)
    , m_frame(new BaseDialog(QString(), parent))
{
}

void EditPopupForm::putIntoFrame()
{
    m_frame->setContentWidget(this, QString());
    // Qt hides a visible window when its flags change, so this belongs before the first showing.
    m_frame->setWindowFlags(m_frame->windowFlags() | Qt::Tool);
    m_frame->setWindowTitle(windowTitle());
}

void EditPopupForm::showAt(const QPoint& point)
{
    m_frame->move(point);
    m_frame->show();
    m_frame->activateWindow();
    m_frame->setFocus();
}

void EditPopupForm::hideFrame()
{
    m_frame->hide();
}

bool EditPopupForm::currentProjectIsImperial(bool& imperial)
{
    const CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (!project)
        return false;
    imperial = project->getUnits() == eUnits::eImperial;
    return true;
}

void EditPopupForm::warnRefused(const QString& header, const std::list<std::string>& messages)
{
    if (messages.empty())
        return;
    QString text = header;
    int number = 0;
    // Two messages give "1. first" and "2. second" on separate lines. The message is substituted
    // last, so a percent marker inside it stays as text.
    for (const std::string& message : messages)
        text += QStringLiteral("%1. %2\n").arg(++number).arg(QString::fromStdString(message));
    CController::getController()->prompt().warn(tr("Warning"), text);
}
