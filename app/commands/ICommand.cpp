#include "commands/ICommand.h"

#include "commands/CActionInfo.h"

int ICommand::m_nCommandCount = 0;

ICommand::ICommand() : m_commandId(m_nCommandCount++) {}

ICommand::~ICommand() = default;

void ICommand::setUndoable(bool undoable)
{
    m_undoable = undoable;
}

bool ICommand::isUndoable() const
{
    return m_undoable;
}

void ICommand::setRedoable(bool redoable)
{
    m_redoable = redoable;
}

bool ICommand::isRedoable() const
{
    return m_redoable;
}

bool ICommand::isValid() const
{
    return true;
}

bool ICommand::editModel()
{
    return true;
}

int ICommand::getCommandId() const
{
    return m_commandId;
}

int ICommand::nextCommandId()
{
    return m_nCommandCount;
}
