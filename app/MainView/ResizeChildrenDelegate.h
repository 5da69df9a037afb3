#pragma once

#include "Model/eDimensionNames.h"

class CNestedCommands;
class IEntity;

// Makes the items inside a resized entity follow it along the resize dimension, level by
// level: walked over the entity's descendants, it pushes one update command for each of its
// direct items (a growing item's before its own children's, a shrinking one's after them)
// into the resize's group, so that the whole change is one step. The commands are built from
// the model as it is before the group runs.
class ResizeChildrenDelegate
{
public:
    // The commands are not owned; the steps are three, by dimension. Without a parent entity
    // the delegate is failed from the start and pushes nothing.
    ResizeChildrenDelegate(CNestedCommands* commands, IEntity* parentEntity, eDimensionNames dimension,
                           double resizeAmount, bool verify, const double* dimensionSteps, bool stepMode);

    bool operator()(IEntity& entity);
    // With verify set: some child's fixed parts do not fit its parent's new size. The commands
    // pushed so far stay in the group, which the caller then discards.
    bool isFailed() const;

private:
    void push(IEntity& entity, double shift, double resize) const;

    CNestedCommands* m_commands;
    IEntity* m_parentEntity;
    eDimensionNames m_dimension;
    double m_resizeAmount;
    bool m_failed;
    bool m_verify;
    const double* m_dimensionSteps;
    bool m_stepMode;
};
