/*
 * Matches a command by its id, or a group by searching its children recursively, so an id nested
 * several groups deep still selects the outer group.
 */
#include "Forms/RotationCommandPredicate.h"

#include "commands/CNestedCommands.h"

#include <algorithm>
#include <utility>

RotationCommandPredicate::RotationCommandPredicate(QList<int> commandIds) : m_commandIds(std::move(commandIds)) {}

bool RotationCommandPredicate::operator()(ICommand* command)
{
    // Null matches nothing, whether passed in or met as a child of a group.
    if (!command)
        return false;
    if (m_commandIds.contains(command->getCommandId()))
        return true;
    const auto* group = dynamic_cast<const CNestedCommands*>(command);
    return group && std::any_of(group->children().begin(), group->children().end(),
                                [this](ICommand* child) { return (*this)(child); });
}
