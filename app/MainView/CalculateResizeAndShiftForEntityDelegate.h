#pragma once

#include "MainView/Interval.h"

#include "Model/eDimensionNames.h"

#include <OgreAxisAlignedBox.h>

#include <QList>

class IEntity;

// How far one child of a resized container grows and moves along the resize dimension. Walk
// it over the descendants of the child's parent: the siblings that cannot stretch and lie in
// the child's column (the space below and above it, across its cross-section) are fixed
// material; the free space of the column scales with the parent and the child with it.
class CalculateResizeAndShiftForEntityDelegate
{
public:
    // The child must have a parent; the amount is the parent's growth (negative: shrinking).
    CalculateResizeAndShiftForEntityDelegate(IEntity* entity, eDimensionNames dimension, double parentResizeAmount);

    bool operator()(IEntity& entity);
    // False, with both amounts 0, when the fixed material does not fit the parent's new size.
    // In step mode each non-zero amount is rounded to the step of the dimension (three steps,
    // by dimension).
    bool getResizeAndShiftAmount(double& resize, double& shift, const double* dimensionSteps, bool stepMode) const;

private:
    void addFixedSibling(IEntity& sibling);

    IEntity* m_entity;
    eDimensionNames m_dimension;
    double m_parentResizeAmount;
    bool m_isResizable;
    QList<Interval> m_fixedIntervals;
    QList<Interval> m_fixedIntervalsBelow;
    // The column of the parent below and above the child; null when the child touches that face.
    Ogre::AxisAlignedBox m_spaceBelow;
    Ogre::AxisAlignedBox m_spaceAbove;
};
