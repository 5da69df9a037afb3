/*
 * Forwards to a borrowed command with Do and Undo exchanged and returns its records unchanged;
 * that command must be non-null and outlive the wrapper.
 */
#include "commands/CNegateWrapperCommand.h"

CNegateWrapperCommand::CNegateWrapperCommand(ICommand* wrapped) : m_wrapped(wrapped) {}

std::vector<CActionInfo> CNegateWrapperCommand::Do(IModel* model)
{
    return m_wrapped->Undo(model);
}

std::vector<CActionInfo> CNegateWrapperCommand::Undo(IModel* model)
{
    return m_wrapped->Do(model);
}

eElementChangeSource CNegateWrapperCommand::getChangeSource() const
{
    return m_wrapped->getChangeSource();
}
