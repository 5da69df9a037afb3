// Split mode of the workspace window: the Tools menu's entry that starts it and the panel that
// shows beside the views while it is on.

#include "Workspace/PV_V21.h"

#include "MainView/MainViewProject.h"
#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/CController.h"
#include "commands/CSwitchSplitModeOnOffCommand.h"
#include "commands/ProjectEditModes.h"
#include "commands/VerificationMessageBox.h"
#include "Split/SplitWidget.h"

#include <QAction>
#include <QMenu>

namespace {

IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}

// The current assembly; after an undo of a split, which leaves none current, the assembly the
// mode was last on for, which the undo brought back.
CAssembly* assemblyToSplit(const SplitWidget& panel)
{
    if (CAssembly* current = model()->getCurrentAssembly())
        return current;
    const ItemIdentifier& last = panel.assemblyIdentifier();
    return last.ids.empty() ? nullptr : dynamic_cast<CAssembly*>(model()->getEntityFromId(last));
}

} // namespace

void PV_V21::setupSplitAssembly()
{
    m_splitAssemblyAction = new QAction(tr("Split Assembly"), this);
    m_splitAssemblyAction->setObjectName(QStringLiteral("miToolsSplitAssembly"));
    ui.menuTools->addAction(m_splitAssemblyAction);
    connect(m_splitAssemblyAction, &QAction::triggered, this, &PV_V21::onSplitAssembly);
    connect(ui.menuTools, &QMenu::aboutToShow, this, &PV_V21::updateSplitAvailability);
    updateSplitAvailability();
}

void PV_V21::updateSplitAvailability()
{
    IModel* current = model();
    CProject* project = current ? current->getCurrentProject() : nullptr;
    bool available = project && current->getCurrentLevel() == eProjectLevel && current->getCurrentAssembly();
    if (available) {
        const ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
        available = !modes.surfaceEditMode && !modes.slantingEditMode && !modes.shrinkStretchMode
                    && !modes.tapeMeasureMode && !modes.splitMode;
    }
    m_splitAssemblyAction->setEnabled(available);
}

void PV_V21::onSplitAssembly()
{
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(CSwitchSplitModeOnOffCommand::create(true), &messages))
        VerificationMessageBox::show(this, messages);
}

void PV_V21::updateSplitGUI(const std::vector<CActionInfo>& records)
{
    updateSplitAvailability();
    for (const CActionInfo& record : records) {
        // A model put in place of the one split mode was on in takes the mode's assembly with it;
        // a load announced after the mode was switched on in the loaded project keeps it.
        const bool replaced = record.getChangeSource() == eModelReset || record.getChangeSource() == eModelLoaded;
        if (!replaced && record.getChangeSource() != eSplitMode)
            continue;
        CProject* project = model()->getCurrentProject();
        const bool on = project && ProjectEditModes::of(*project).splitMode;
        if (!m_splitWidget && on) {
            m_splitWidget = new SplitWidget(this);
            m_splitWidget->setObjectName(QStringLiteral("splitWidget"));
            m_splitWidget->setWindowFlags(Qt::Tool);
            m_splitWidget->setWindowTitle(tr("Split Assembly"));
            m_splitWidget->setupSections(SplitWidget::kAllSections);
        }
        if (!m_splitWidget)
            continue;
        m_splitWidget->setAssembly(on ? assemblyToSplit(*m_splitWidget) : nullptr);
        m_splitWidget->setVisible(on);
        // Beside the views, at their top right corner.
        if (on && m_mainViewProject)
            m_splitWidget->move(
                m_mainViewProject->mapToGlobal(QPoint(m_mainViewProject->width() - m_splitWidget->width(), 0)));
    }
}
