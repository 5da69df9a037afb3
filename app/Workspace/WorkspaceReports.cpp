#include "Workspace/WorkspaceReports.h"
#include "Workspace/SaveFailureText.h"
#include "Model/CModel.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include "commands/IController.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>

namespace
{
enum YesNo
{
    Yes = 0,
    No = 1,
};

QString tr(const char* text)
{
    return QCoreApplication::translate("PV_V21", text);
}
}

WorkspaceReports::WorkspaceReports(IController& controller, IUserPrompt& prompt)
    : m_controller(controller)
    , m_prompt(prompt)
{
}

bool WorkspaceReports::applyPendingEdit()
{
    // The one door: a refused text is named with the way back to its field.
    return TypedTextBeforeSwitch::mayGoOn();
}

std::vector<std::string> WorkspaceReports::saveMessages() const
{
    const auto* model = dynamic_cast<const CModel*>(m_controller.accessModel());
    return model ? model->getSaveMessages() : std::vector<std::string>();
}

bool WorkspaceReports::saveForReport()
{
    if (!applyPendingEdit())
        return false;
    if (m_controller.saveModel())
        return true;
    m_prompt.warn(tr("Plankvane 3D"), saveFailureText(tr("The project could not be saved, so the report would show "
                                                         "outdated data. The report is not run."),
                                                      saveMessages()));
    return false;
}

bool WorkspaceReports::prepareCutListExport()
{
    const int answer =
        m_prompt.ask(tr("Project saving confirmation"),
                     tr("You need to save project before exporting.\n Do you want to save it now?"),
                     {tr("Yes"), tr("No")}, No, No);
    if (answer != Yes || !applyPendingEdit())
        return false;
    if (!m_controller.isModelChanged())
        return true;
    if (m_controller.saveModel()) {
        m_prompt.inform(tr("Plankvane 3D"), tr("Project successfully saved"));
        return true;
    }
    // The export still runs, on what the database holds; the warning says why the save failed.
    m_prompt.warn(tr("Plankvane 3D"), saveFailureText(tr("Error while saving project"), saveMessages()));
    return true;
}
