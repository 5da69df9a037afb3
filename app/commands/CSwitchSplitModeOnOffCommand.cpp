/*
 * Do and Undo share one exchange between the held value and the current project's split mode flag.
 */
#include "commands/CSwitchSplitModeOnOffCommand.h"

#include "Model/IModel.h"
#include "commands/ProjectEditModes.h"

#include "Model/CProject.h"

#include <utility>

CSwitchSplitModeOnOffCommand::CSwitchSplitModeOnOffCommand(bool on) : m_value(on) {}

CSwitchSplitModeOnOffCommand* CSwitchSplitModeOnOffCommand::create(bool on)
{
    return new CSwitchSplitModeOnOffCommand(on);
}

std::vector<CActionInfo> CSwitchSplitModeOnOffCommand::Do(IModel* model)
{
    return exchange(model);
}

std::vector<CActionInfo> CSwitchSplitModeOnOffCommand::Undo(IModel* model)
{
    return exchange(model);
}

eElementChangeSource CSwitchSplitModeOnOffCommand::getChangeSource() const
{
    return eSplitMode;
}

std::vector<CActionInfo> CSwitchSplitModeOnOffCommand::exchange(IModel* model)
{
    // After a run the held value is the mode that was in force before it, which is what the next
    // run needs. Without a project it stays unchanged and only the record is returned.
    if (const CProject* project = model->getCurrentProject())
        std::swap(ProjectEditModes::of(*project).splitMode, m_value);
    return {CActionInfo(eSplitMode)};
}
