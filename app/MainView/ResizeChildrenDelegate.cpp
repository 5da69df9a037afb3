/*
 * Works out how far each direct item of a resized entity moves and grows, pushes a command for it,
 * and repeats this inside containers with a new delegate. The amount found for a container becomes
 * the resize amount of its content, so the change travels down one level at a time.
 */
#include "MainView/ResizeChildrenDelegate.h"

#include "MainView/CalculateResizeAndShiftForEntityDelegate.h"
#include "MainView/ContentAdjustment.h"
#include "MainView/EntityTransformer.h"

#include "Model/IEntity.h"
#include "Model/ItemIdentifier.h"

#include <cmath>

namespace {

// Growth below this leaves a container's content as it is.
constexpr double kNoGrowth = 0.001;

} // namespace

ResizeChildrenDelegate::ResizeChildrenDelegate(CNestedCommands* commands, IEntity* parentEntity,
                                               eDimensionNames dimension, double resizeAmount, bool verify,
                                               const double* dimensionSteps, bool stepMode)
    : m_commands(commands)
    , m_parentEntity(parentEntity)
    , m_dimension(dimension)
    , m_resizeAmount(resizeAmount)
    , m_failed(parentEntity == nullptr)
    , m_verify(verify)
    , m_dimensionSteps(dimensionSteps)
    , m_stepMode(stepMode)
{
}

bool ResizeChildrenDelegate::operator()(IEntity& entity)
{
    // The walk also reaches deeper descendants. They are skipped here because the nested delegate
    // below, whose parent is their own container, deals with them.
    if (!m_parentEntity || entity.getParent() != m_parentEntity || !ContentAdjustment::isItem(entity))
        return true;
    CalculateResizeAndShiftForEntityDelegate calculation(&entity, m_dimension, m_resizeAmount);
    // The item's share depends on its siblings, so the parent's children are walked again for each
    // item.
    m_parentEntity->forEachChild(calculation);
    double resize = 0.0;
    double shift = 0.0;
    // Unverified, a child whose fixed parts do not fit keeps its place and size.
    if (!calculation.getResizeAndShiftAmount(resize, shift, m_dimensionSteps, m_stepMode) && m_verify) {
        m_failed = true;
        return true;
    }
    // Zero counts as growing: an item with resize 0 and shift 50 is only moved.
    if (resize >= 0)
        push(entity, shift, resize);
    if (std::fabs(resize) > kNoGrowth && ItemIdentifier::isContainerType(entity.getType())) {
        ResizeChildrenDelegate content(m_commands, &entity, m_dimension, resize, m_verify, m_dimensionSteps,
                                       m_stepMode);
        entity.forEachChild(content);
        // A failure deep inside rises level by level. It also stays set, so later shrinking
        // siblings are not pushed either.
        if (m_verify && content.isFailed())
            m_failed = true;
    }
    // A shrinking container shrinks after its content, and not at all once the resize failed.
    if (!m_failed && resize < 0)
        push(entity, shift, resize);
    return true;
}

bool ResizeChildrenDelegate::isFailed() const
{
    return m_failed;
}

void ResizeChildrenDelegate::push(IEntity& entity, double shift, double resize) const
{
    resizeOrShiftEntity(&entity, m_commands, m_dimension, shift, resize, false);
}
