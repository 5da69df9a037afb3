/*
 * Do and Undo run one exchange that trades the held value with the current project's tape measure
 * flag, or flips the held value when there is no project.
 */
#include "commands/CSwitchOnOffTapeMeasureCommand.h"

#include "Model/IModel.h"
#include "commands/ProjectEditModes.h"

#include "Model/CProject.h"

#include <utility>

CSwitchOnOffTapeMeasureCommand::CSwitchOnOffTapeMeasureCommand(bool on) : m_value(on) {}

CSwitchOnOffTapeMeasureCommand* CSwitchOnOffTapeMeasureCommand::create(bool on)
{
    return new CSwitchOnOffTapeMeasureCommand(on);
}

std::vector<CActionInfo> CSwitchOnOffTapeMeasureCommand::Do(IModel* model)
{
    return exchange(model);
}

std::vector<CActionInfo> CSwitchOnOffTapeMeasureCommand::Undo(IModel* model)
{
    return exchange(model);
}

eElementChangeSource CSwitchOnOffTapeMeasureCommand::getChangeSource() const
{
    return eTapeMeasureMode;
}

std::vector<CActionInfo> CSwitchOnOffTapeMeasureCommand::exchange(IModel* model)
{
    // A null model is treated like a missing project. In either case a held true becomes false and
    // the next run makes it true again, and the record is still returned.
    const CProject* project = model ? model->getCurrentProject() : nullptr;
    if (project)
        std::swap(ProjectEditModes::of(*project).tapeMeasureMode, m_value);
    else
        // Without a project the switch still flips, so the next run shows the other state.
        m_value = !m_value;
    return {CActionInfo(eTapeMeasureMode)};
}
