/*
 * Do and Undo both call exchange, which trades the tool's on/off state and its batch-move flag
 * with those of the current project.
 */
#include "commands/CSwitchOnOffShrinkStretchCommand.h"

#include "Model/IModel.h"
#include "commands/ProjectEditModes.h"

#include "Model/CProject.h"

#include <utility>

CSwitchOnOffShrinkStretchCommand::CSwitchOnOffShrinkStretchCommand(bool on, bool batchMove)
    : m_mode(on), m_batchMove(batchMove)
{
}

CSwitchOnOffShrinkStretchCommand* CSwitchOnOffShrinkStretchCommand::create(bool on, bool batchMove)
{
    return new CSwitchOnOffShrinkStretchCommand(on, batchMove);
}

std::vector<CActionInfo> CSwitchOnOffShrinkStretchCommand::Do(IModel* model)
{
    return exchange(model);
}

std::vector<CActionInfo> CSwitchOnOffShrinkStretchCommand::Undo(IModel* model)
{
    return exchange(model);
}

eElementChangeSource CSwitchOnOffShrinkStretchCommand::getChangeSource() const
{
    return eShrinkStretchMode;
}

std::vector<CActionInfo> CSwitchOnOffShrinkStretchCommand::exchange(IModel* model)
{
    if (const CProject* project = model->getCurrentProject()) {
        ProjectEditModes::Flags& flags = ProjectEditModes::of(*project);
        // Both flags are swapped in the same run; swapping just one would pair the old mode with
        // the new batch-move setting after an undo. Without a project both held values stay as
        // they are, and the record is returned all the same.
        std::swap(flags.shrinkStretchMode, m_mode);
        std::swap(flags.shrinkStretchBatchMove, m_batchMove);
    }
    return {CActionInfo(eShrinkStretchMode)};
}
