#include "MainView/CalculateResizeAndShiftForEntityDelegate.h"

#include "MainView/ContentAdjustment.h"
#include "MainView/EntityTransformer.h"

#include "Model/ContainerTransforms.h"
#include "Model/IEntity.h"
#include "Tools/ResizeRoutines.h"

#include <cmath>

namespace {

// Faces closer than this touch; free space below it counts as none.
constexpr double kTouching = 0.001;

using ContainerTransforms::component;

// The box with its extent along the axis replaced.
Ogre::AxisAlignedBox alongAxis(const Ogre::AxisAlignedBox& box, int axis, double from, double to)
{
    Ogre::Vector3 minimum = box.getMinimum();
    Ogre::Vector3 maximum = box.getMaximum();
    minimum[axis] = static_cast<float>(from);
    maximum[axis] = static_cast<float>(to);
    return Ogre::AxisAlignedBox(minimum, maximum);
}

double parentDimension(const IEntity& entity, int axis)
{
    const IEntity* parent = entity.getParent();
    return parent ? component(parent->getDimensions(), axis) : 0.0;
}

} // namespace

CalculateResizeAndShiftForEntityDelegate::CalculateResizeAndShiftForEntityDelegate(IEntity* entity,
                                                                                   eDimensionNames dimension,
                                                                                   double parentResizeAmount)
    : m_entity(entity)
    , m_dimension(dimension)
    , m_parentResizeAmount(parentResizeAmount)
    , m_isResizable(ContentAdjustment::isEntityResizable(*entity, dimension))
{
    const Ogre::AxisAlignedBox own = ResizeRoutines::getEntityBBoxRelativeToParent(entity);
    const double at = component(entity->getCoordinates(), dimension);
    const double farFace = at + component(entity->getDimensions(), dimension);
    const double parent = parentDimension(*entity, dimension);
    if (own.getMinimum()[dimension] > 0)
        m_spaceBelow = alongAxis(own, dimension, 0.0, at);
    if (parent - kTouching > own.getMaximum()[dimension])
        m_spaceAbove = alongAxis(own, dimension, farFace, parent);
    if (!m_isResizable)
        addIntervalToList(m_fixedIntervals, Interval(at, farFace));
}

bool CalculateResizeAndShiftForEntityDelegate::operator()(IEntity& entity)
{
    if (&entity != m_entity && entity.getParent() == m_entity->getParent() && ContentAdjustment::isItem(entity))
        addFixedSibling(entity);
    return true;
}

void CalculateResizeAndShiftForEntityDelegate::addFixedSibling(IEntity& sibling)
{
    const Ogre::AxisAlignedBox box = ResizeRoutines::getEntityBBoxRelativeToParent(&sibling);
    const bool below = ResizeRoutines::intersects(box, m_spaceBelow);
    const bool above = ResizeRoutines::intersects(box, m_spaceAbove);
    if ((!below && !above) || ContentAdjustment::isEntityResizable(sibling, m_dimension))
        return;
    // Only the part of the sibling that lies in the free space counts: the interval stops at
    // the child's near face or starts at its far face.
    const double nearFace = component(m_entity->getCoordinates(), m_dimension);
    const double farFace = nearFace + component(m_entity->getDimensions(), m_dimension);
    double start = component(sibling.getCoordinates(), m_dimension);
    double end = start + component(sibling.getDimensions(), m_dimension);
    if (below && end - kTouching > nearFace)
        end = nearFace;
    else if (above && farFace > start + kTouching)
        start = farFace;
    addIntervalToList(m_fixedIntervals, Interval(start, end));
    if (below)
        addIntervalToList(m_fixedIntervalsBelow, Interval(start, end));
}

bool CalculateResizeAndShiftForEntityDelegate::getResizeAndShiftAmount(double& resize, double& shift,
                                                                       const double* dimensionSteps,
                                                                       bool stepMode) const
{
    resize = 0.0;
    shift = 0.0;
    const double parent = parentDimension(*m_entity, m_dimension);
    const double fixed = calcIntervalsLength(m_fixedIntervals);
    const double newParent = parent + m_parentResizeAmount;
    if (parent < fixed || fixed > newParent)
        return false;
    const double at = component(m_entity->getCoordinates(), m_dimension);
    if (std::fabs(parent - fixed) < kTouching) {
        // No free space: the parts stacked in the column share the growth.
        const int parts = m_fixedIntervals.size();
        if (at > kTouching && parts >= 2)
            shift = m_parentResizeAmount / (parts - 1);
    } else {
        const double ratio = (newParent - fixed) / (parent - fixed);
        const double size = component(m_entity->getDimensions(), m_dimension);
        if (m_isResizable)
            resize = ratio * size - size;
        if (at > kTouching) {
            // The free space below the child scales: its new coordinate is B + ratio * (C - B).
            const double fixedBelow = calcIntervalsLength(m_fixedIntervalsBelow);
            const double freeBelow = at - fixedBelow;
            shift = freeBelow < kTouching ? fixedBelow - at : ratio * freeBelow + fixedBelow - at;
        }
    }
    if (stepMode && dimensionSteps) {
        const double step = dimensionSteps[m_dimension];
        if (shift != 0)
            shift = roundToStep(shift, step);
        if (resize != 0)
            resize = roundToStep(resize, step);
    }
    return true;
}
