/*
 * Replays commands taken from the history through the base class's doChildren, and works out the
 * change source from the direction of the last run.
 */
#include "commands/CHistoryGroupCommand.h"

CHistoryGroupCommand::CHistoryGroupCommand(bool ownsChildren) : m_ownsChildren(ownsChildren) {}

CHistoryGroupCommand::~CHistoryGroupCommand()
{
    if (!m_ownsChildren)
        releaseChildren();
}

std::vector<CActionInfo> CHistoryGroupCommand::Do(IModel* model)
{
    return doChildren(model, true);
}

eElementChangeSource CHistoryGroupCommand::getChangeSource() const
{
    if (children().empty())
        return eNestedCommands;
    // Children are stored newest first, so an undo ends at the back, the oldest, and a Do ends at
    // the front.
    return isUndone() ? children().back()->getChangeSource() : children().front()->getChangeSource();
}
