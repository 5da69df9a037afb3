#pragma once

#include "commands/ICommandSelectionPredicate.h"

#include <QList>

// Accepts the commands of a list of command ids: a command with one of the ids, or a group
// that holds one (the controller wraps a turn that grew its containers in such a group).
class RotationCommandPredicate : public ICommandSelectionPredicate
{
public:
    explicit RotationCommandPredicate(QList<int> commandIds);

    bool operator()(ICommand* command) override;

private:
    QList<int> m_commandIds;
};
