#include "commands/CSwitchOnOffEditSurfaceCommand.h"

#include "Model/IModel.h"
#include "commands/ProjectEditModes.h"

#include "Model/CProject.h"

#include <utility>

CSwitchOnOffEditSurfaceCommand::CSwitchOnOffEditSurfaceCommand(bool on) : m_value(on) {}

CSwitchOnOffEditSurfaceCommand* CSwitchOnOffEditSurfaceCommand::create(bool on)
{
    return new CSwitchOnOffEditSurfaceCommand(on);
}

std::vector<CActionInfo> CSwitchOnOffEditSurfaceCommand::Do(IModel* model)
{
    return exchange(model);
}

std::vector<CActionInfo> CSwitchOnOffEditSurfaceCommand::Undo(IModel* model)
{
    return exchange(model);
}

eElementChangeSource CSwitchOnOffEditSurfaceCommand::getChangeSource() const
{
    return eSurfaceEditMode;
}

std::vector<CActionInfo> CSwitchOnOffEditSurfaceCommand::exchange(IModel* model)
{
    if (const CProject* project = model->getCurrentProject())
        std::swap(ProjectEditModes::of(*project).surfaceEditMode, m_value);
    return {CActionInfo(eSurfaceEditMode)};
}
