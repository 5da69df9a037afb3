/*
 * Do and Undo are the same swap of the held value with the current project's slanting edit flag.
 */
#include "commands/CSwitchOnOffEditSlantingCommand.h"

#include "Model/IModel.h"
#include "commands/ProjectEditModes.h"

#include "Model/CProject.h"

#include <utility>

CSwitchOnOffEditSlantingCommand::CSwitchOnOffEditSlantingCommand(bool on) : m_value(on) {}

CSwitchOnOffEditSlantingCommand* CSwitchOnOffEditSlantingCommand::create(bool on)
{
    return new CSwitchOnOffEditSlantingCommand(on);
}

std::vector<CActionInfo> CSwitchOnOffEditSlantingCommand::Do(IModel* model)
{
    return exchange(model);
}

std::vector<CActionInfo> CSwitchOnOffEditSlantingCommand::Undo(IModel* model)
{
    return exchange(model);
}

eElementChangeSource CSwitchOnOffEditSlantingCommand::getChangeSource() const
{
    return eSlantingEditMode;
}

std::vector<CActionInfo> CSwitchOnOffEditSlantingCommand::exchange(IModel* model)
{
    // With the flag off and true held, Do leaves the flag on and holds false, which Undo swaps
    // back. Without a project nothing is swapped, but the record is still returned.
    if (const CProject* project = model->getCurrentProject())
        std::swap(ProjectEditModes::of(*project).slantingEditMode, m_value);
    return {CActionInfo(eSlantingEditMode)};
}
