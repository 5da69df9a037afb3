/*
 * A transform runs from startTransform to finishTransform, and between them processResize,
 * processMove and processRotate turn an amount, a vector or a ray into update commands pushed to a
 * group. The shared state sits in the Impl object: the entity, the resize direction, the steps,
 * the rotation plane and the running totals. Amounts are rounded to steps first and then, if
 * asked, cut to the parent's room, so the totals hold what was really applied. The free functions
 * at the end choose the command by entity type and turn vectors by the entity's angles; the resize
 * and move paths both go through them.
 */
#include "MainView/EntityTransformer.h"

#include "MainView/HideChildrenBoardsDelegate.h"
#include "MainView/ResizeChildrenDelegate.h"
#include "MainView/RotationCommands.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CHardware.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/ContainerTransforms.h"
#include "Model/EntityGraphOperations.h"
#include "Model/ItemIdentifier.h"
#include "Tools/ResizeRoutines.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateHoleCommand.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix3.h>
#include <OgrePlane.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>

namespace {

// Faces closer than this touch.
constexpr double kTouching = 0.001;

using ContainerTransforms::component;

// Swaps the first two components between scene order and model order: a scene vector (600, 720,
// 20) becomes (720, 600, 20). The swap is its own inverse, so toView does the same on the way
// back.
geometry::Vec3 toModel(const Ogre::Vector3& v) { return {v.y, v.x, v.z}; }
Ogre::Vector3 toView(const geometry::Vec3& v)
{
    return {static_cast<float>(v.y), static_cast<float>(v.x), static_cast<float>(v.z)};
}
// Keeps the component order, unlike toView. It serves vectors that stay in model order while
// rotateEntityOgreVector turns them.
Ogre::Vector3 toOgre(const geometry::Vec3& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// The room the entity lives in: its parent's size, or the project's for an assembly.
bool parentSize(const IEntity& entity, geometry::Vec3& size)
{
    const IEntity* parent = entity.getParent();
    if (!parent)
        return false;
    const auto* project = dynamic_cast<const CProject*>(parent);
    size = project ? project->getProjectDimension() : parent->getDimensions();
    return true;
}

// Pushes nothing when the entity is not of the class the command needs, so a type code that does
// not match its object is passed over without an error.
template <class Command, class Entity>
void pushUpdate(IEntity* entity, CNestedCommands* commands, eElementChangeSource source, const geometry::Vec3* shift,
                const geometry::Vec3* sizeDelta)
{
    if (auto* item = dynamic_cast<Entity*>(entity))
        commands->pushCommand(
                ResizeRoutines::createUpdateCommand<Command, Entity>(source, item, shift, sizeDelta, nullptr, false));
}

// The arc cosine gives only 0 to 180 degrees, so the sign comes from the cross product. Both
// vectors must be unit length. A right-handed turn counts as positive about z but negative about x
// and y: from (1, 0, 0) to (0, 1, 0) is +90 about z, from (0, 1, 0) to (0, 0, 1) is -90 about x.
float signedTurn(const Ogre::Vector3& turned, const Ogre::Vector3& start, int axis)
{
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float cosine = std::max(-1.0f, std::min(1.0f, turned.dotProduct(start)));
    const float degrees = std::acos(cosine) * 180.0f / Ogre::Math::PI;
    const Ogre::Vector3 sense = turned.crossProduct(start).normalisedCopy();
    const bool negated = axis == 2 ? sense.z > 0 : sense[axis] < 0;
    return negated ? -degrees : degrees;
}

// One step into [0, 360).
int wrapped(int angle)
{
    // One step is enough for a start angle in [0, 360), because a turn adds at most 180 either
    // way: 350 + 30 = 380 becomes 20, and 10 - 30 = -20 becomes 340.
    if (angle < 0)
        return angle + 360;
    return angle >= 360 ? angle - 360 : angle;
}

} // namespace

// The entity, the totals and the hidden boards belong to one transform and are reset with it. The
// direction, the steps and the flags stay from one transform to the next.
class EntityTransformer::EntityTransformerImpl
{
public:
    // Null while no transform is open; the process methods then push nothing and return false.
    IEntity* m_entity = nullptr;
    // Its numeric value is also the component index in model order, as used with component() and
    // m_dimensionSteps.
    eDimensionNames m_resizeDimension = eHeight;
    // True when the far face moves and the position stays; false when the near face moves, so that
    // each size change needs a shift as well.
    bool m_isPositiveDirection = true;
    // Signed sum of the resizes accepted since the start, after rounding and clamping.
    double m_totalResizeAmount = 0.0;
    Ogre::Vector3 m_totalMoveVector = Ogre::Vector3::ZERO;
    bool m_hideEntityChildren = false;
    bool m_isStepTransform = true;
    double m_step = 1.0;
    // Passed on to ResizeChildrenDelegate for the content; the entity's own amount is rounded with
    // m_step.
    double m_dimensionSteps[3] = {1.0, 1.0, 1.0};
    Ogre::Vector3 m_rotationCenter = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_startAngles = Ogre::Vector3::ZERO;
    Ogre::Plane m_rotationPlane{Ogre::Vector3::ZERO, 0.0f};
    int m_rotationAxis = 0;
    // Unit vector in the rotation plane from the centre to the grabbed point, from which
    // processRotate measures the turn; zero when the two coincide.
    Ogre::Vector3 m_rotationStartDirection = Ogre::Vector3::ZERO;
    // The boards this transform hid, shown again when it finishes.
    std::set<const IEntity*> m_hiddenBoards;

    void resetTotals()
    {
        m_totalResizeAmount = 0.0;
        m_totalMoveVector = Ogre::Vector3::ZERO;
    }

    void hideChildren()
    {
        if (m_entity && m_hideEntityChildren)
            m_entity->forEachChild(HideChildrenBoardsDelegate(true, m_hiddenBoards));
    }

    // Also when the hiding was switched off during the transform.
    void showHiddenChildren()
    {
        if (m_entity && !m_hiddenBoards.empty())
            m_entity->forEachChild(HideChildrenBoardsDelegate(false, m_hiddenBoards));
        m_hiddenBoards.clear();
    }

    // Adjusts a growth of the entity so that it stays inside its parent; false refuses it.
    bool verifyParentBoundaries(double& shiftAmount, double& resizeAmount) const
    {
        // Only growth is handled here, in one of two forms: a shift of 0 moves the far face, a
        // shift of exactly -resizeAmount moves the near one.
        if (resizeAmount < 0 || shiftAmount > 0 || (shiftAmount != 0 && shiftAmount != -resizeAmount))
            return false;
        geometry::Vec3 room;
        if (!parentSize(*m_entity, room))
            return false;
        const int axis = m_resizeDimension;
        const double parent = component(room, axis);
        const double size = component(m_entity->getDimensions(), axis);
        const double at = component(m_entity->getCoordinates(), axis);
        // A face that already touches its side of the parent has no room left, so the growth is
        // refused rather than cut to nothing.
        if (std::fabs(at) < kTouching && shiftAmount < 0)
            return false;
        if (std::fabs(at + size - parent) < kTouching && resizeAmount > 0 && shiftAmount == 0)
            return false;
        // The near face stops at the parent's origin. At position 30 a growth of 50 with shift -50
        // becomes a growth of 30 with shift -30, which keeps the far face where it was.
        if (shiftAmount < 0 && at < std::fabs(shiftAmount) + kTouching) {
            shiftAmount = -at;
            resizeAmount = at;
        }
        // The far face stops at the parent's end. With a parent of 1000, a position of 200 and a
        // size of 700, a growth of 150 is cut to 100.
        if (shiftAmount == 0 && parent < at + size + resizeAmount + kTouching)
            resizeAmount = parent - (at + size);
        return shiftAmount == 0 || std::fabs(shiftAmount) == resizeAmount;
    }

    // Shortens a move so that the entity stays inside its parent; false refuses it.
    bool verifyParentBoundaries(Ogre::Vector3& move) const
    {
        geometry::Vec3 room;
        if (!parentSize(*m_entity, room) || room.x < 0 || room.y < 0 || room.z < 0)
            return false;
        const Ogre::Vector3 from = toView(m_entity->getCoordinates());
        const Ogre::Vector3 to = toView(m_entity->getCoordinates() + m_entity->getDimensions());
        // Ogre's box asserts that its minimum corner does not exceed its maximum, so negative
        // sizes are turned away before a box is built, as negative rooms are above.
        if (from.x > to.x || from.y > to.y || from.z > to.z)
            return false;
        const Ogre::AxisAlignedBox parent(Ogre::Vector3::ZERO, toView(room));
        const Ogre::AxisAlignedBox moved(from + move, to + move);
        if (!parent.contains(moved)) {
            const Ogre::AxisAlignedBox inside = parent.intersection(moved);
            // No overlap with the parent at all gives a null box; the move becomes zero and the
            // length test at the end refuses it.
            if (!inside.isFinite()) {
                move = Ogre::Vector3::ZERO;
            } else {
                // What sticks out is taken off the move on each axis. In a room 1000 wide, an
                // entity from 700 to 900 moved by 200 would reach 1100; the part inside is 100
                // wide instead of 200, so the move shrinks to 100.
                const Ogre::Vector3 overflow = moved.getSize() - inside.getSize();
                for (int i = 0; i < 3; ++i)
                    move[i] += move[i] > 0 ? -overflow[i] : overflow[i];
            }
        }
        return move.length() > kTouching;
    }
};

EntityTransformer::EntityTransformer()
    : m_impl(new EntityTransformerImpl)
{
}

EntityTransformer::~EntityTransformer()
{
    delete m_impl;
}

void EntityTransformer::setResizeDirection(const Ogre::Vector3& direction)
{
    // The table is in model order, so its index is the dimension: (0, -1, 0) selects index 0, the
    // height, with the negative direction. The comparison is exact, so the direction must be a
    // true unit vector and not a nearly equal one.
    static const Ogre::Vector3 kAxes[3] = {Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Z};
    for (int dimension = 0; dimension < 3; ++dimension) {
        if (direction == kAxes[dimension] || direction == -kAxes[dimension]) {
            m_impl->m_resizeDimension = static_cast<eDimensionNames>(dimension);
            m_impl->m_isPositiveDirection = direction == kAxes[dimension];
            return;
        }
    }
}

void EntityTransformer::startTransform(IEntity* entity)
{
    if (!entity)
        return;
    // A transform left open shows its boards again before the next one starts.
    m_impl->showHiddenChildren();
    m_impl->m_entity = entity;
    m_impl->resetTotals();
    m_impl->hideChildren();
}

void EntityTransformer::finishTransform()
{
    // The boards must be shown while the entity is still set. With a null entity
    // showHiddenChildren only empties its list and the boards would stay hidden.
    m_impl->showHiddenChildren();
    m_impl->m_entity = nullptr;
    m_impl->resetTotals();
}

IEntity* EntityTransformer::getEntity() const
{
    return m_impl->m_entity;
}

// Rounds the amount, fits a growth into the parent, then lets the content follow. On failure the
// total stays as it was, but the caller's group may already hold commands from this call.
bool EntityTransformer::processResize(CNestedCommands* commands, double amount, bool verify)
{
    if (!m_impl->m_entity)
        return false;
    // An amount that rounds to 0 is refused below: with a step of 5, a drag of 2 does nothing,
    // while 3 gives 5.
    if (m_impl->m_isStepTransform)
        amount = roundToStep(amount, m_impl->m_step);
    if (amount == 0)
        return false;
    // Without a caller's group the commands go into a temporary one that is dropped on return. The
    // totals are still updated, so such a call only counts the resize.
    std::unique_ptr<CNestedCommands> own;
    if (!commands) {
        own = std::make_unique<CNestedCommands>();
        commands = own.get();
    }
    // When the near face moves, the position takes up the change: a growth of 20 shifts by -20, a
    // shrink of 20 by +20, and the far face stays.
    double shift = m_impl->m_isPositiveDirection ? 0.0 : -amount;
    if (amount > 0) {
        // Both values may come back smaller, so the content below is resized by the amount the
        // entity really grows.
        if (verify && !m_impl->verifyParentBoundaries(shift, amount))
            return false;
        resizeOrShiftEntity(m_impl->m_entity, commands, m_impl->m_resizeDimension, shift, amount, true);
    }
    // The content follows; a growing entity's command comes before its content's, a shrinking one's after.
    ResizeChildrenDelegate children(commands, m_impl->m_entity, m_impl->m_resizeDimension, amount, verify,
                                    m_impl->m_dimensionSteps, m_impl->m_isStepTransform);
    m_impl->m_entity->forEachChild(children);
    if (children.isFailed())
        return false;
    if (amount < 0)
        resizeOrShiftEntity(m_impl->m_entity, commands, m_impl->m_resizeDimension, shift, amount, true);
    m_impl->m_totalResizeAmount += amount;
    return true;
}

// Takes a move in scene axes, rounds each component to the step, and pushes a shift with no
// growth. As in processResize, a null group means the move is only added to the total.
bool EntityTransformer::processMove(CNestedCommands* commands, const Ogre::Vector3& move, bool verify)
{
    if (!m_impl->m_entity || move.squaredLength() < 1e-12f)
        return false;
    std::unique_ptr<CNestedCommands> own;
    if (!commands) {
        own = std::make_unique<CNestedCommands>();
        commands = own.get();
    }
    Ogre::Vector3 step = move;
    if (m_impl->m_isStepTransform)
        for (int i = 0; i < 3; ++i)
            step[i] = static_cast<float>(roundToStep(step[i], m_impl->m_step));
    // The fit comes after the rounding, so a move stopped by the parent may end between two steps.
    if (verify && !m_impl->verifyParentBoundaries(step))
        return false;
    const geometry::Vec3 shift = toModel(step);
    const geometry::Vec3 noGrowth;
    resizeOrShiftEntity(m_impl->m_entity, commands, &shift, &noGrowth);
    m_impl->m_totalMoveVector += step;
    return true;
}

void EntityTransformer::setRotationParams(const Ogre::Vector3& centre, const Ogre::Vector3& startAngles,
                                          const Ogre::Ray& ray, bool useGivenAxis, const Ogre::Vector3& axisDirection,
                                          const Ogre::Vector3& handlePoint, const Ogre::Vector3& planeNormal)
{
    EntityTransformerImpl& d = *m_impl;
    d.m_startAngles = startAngles;
    Ogre::Vector3 normal = planeNormal;
    if (useGivenAxis) {
        d.m_rotationAxis = 0;
        // Running downwards lets the lowest non-zero component win: (0, 1, 1) selects y.
        for (int i = 2; i >= 0; --i)
            if (axisDirection[i] != 0)
                d.m_rotationAxis = i;
    } else {
        // Without a given axis the entity turns about the scene axis closest to the line of sight,
        // and on a tie the later axis wins. A ray along (0.2, 0.1, -0.9) selects z with the normal
        // (0, 0, -1).
        const Ogre::Vector3& direction = ray.getDirection();
        d.m_rotationAxis = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(direction[i]) >= std::fabs(direction[d.m_rotationAxis]))
                d.m_rotationAxis = i;
        normal = Ogre::Vector3::ZERO;
        normal[d.m_rotationAxis] = direction[d.m_rotationAxis] >= 0 ? 1.0f : -1.0f;
    }
    d.m_rotationPlane = Ogre::Plane(normal, handlePoint);
    // Projects the centre along the normal, which must be of unit length, into the plane through
    // the handle. With centre (0, 0, 5), handle (3, 4, 0) and a normal along z the centre becomes
    // (0, 0, 0) and the start direction (0.6, 0.8, 0).
    d.m_rotationCenter = centre - normal * (centre - handlePoint).dotProduct(normal);
    d.m_rotationStartDirection = handlePoint - d.m_rotationCenter;
    if (d.m_rotationStartDirection.length() > 0)
        d.m_rotationStartDirection.normalise();
}

// Needs setRotationParams first, which supplies the plane, the centre and the start direction. The
// commands may be null; then only the angle is worked out.
bool EntityTransformer::processRotate(CNestedCommands* commands, const Ogre::Ray& ray, int& angle)
{
    EntityTransformerImpl& d = *m_impl;
    const std::pair<bool, float> hit = ray.intersects(d.m_rotationPlane);
    if (!hit.first) {
        angle = 0;
        return false;
    }
    Ogre::Vector3 turned = ray.getPoint(hit.second) - d.m_rotationCenter;
    if (turned.length() > 0)
        turned.normalise();
    const float turn = signedTurn(turned, d.m_rotationStartDirection, d.m_rotationAxis);
    int angles[3] = {static_cast<int>(d.m_startAngles.x), static_cast<int>(d.m_startAngles.y),
                     static_cast<int>(d.m_startAngles.z)};
    // Dragging about the scene's x, y or z turns the angle Y, Z or X.
    static const int kDraggedAngle[3] = {1, 2, 0};
    int& dragged = angles[kDraggedAngle[d.m_rotationAxis]];
    // The turn is added to the angle of the start and not to the last result, so repeated calls
    // during a drag do not pile up. The fraction is cut off: 10 + 25.7 gives 35.
    dragged = static_cast<int>(dragged + turn);
    for (int& a : angles)
        a = wrapped(a);
    angle = dragged;
    if (!d.m_entity)
        return false;
    if (commands)
        commands->pushCommand(RotationUtils::createRotationCommand(d.m_entity, angles[0], angles[1], angles[2]));
    return true;
}

CNestedCommands* EntityTransformer::getOriginalRotationCommand() const
{
    const Ogre::Vector3& a = m_impl->m_startAngles;
    return RotationUtils::createRotationCommand(m_impl->m_entity, a.x, a.y, a.z);
}

Ogre::Vector3 EntityTransformer::getTotalMoveVector() const
{
    return m_impl->m_totalMoveVector;
}

double EntityTransformer::getTotalResizeAmount() const
{
    return m_impl->m_totalResizeAmount;
}

eDimensionNames EntityTransformer::getResizeDimension() const
{
    return m_impl->m_resizeDimension;
}

bool EntityTransformer::isResizeInPositiveDirection() const
{
    return m_impl->m_isPositiveDirection;
}

double EntityTransformer::getResizeDimensionSize() const
{
    const IEntity* entity = m_impl->m_entity;
    return entity ? component(entity->getDimensions(), m_impl->m_resizeDimension) : 0.0;
}

double EntityTransformer::getPositionInResizeDimension() const
{
    const IEntity* entity = m_impl->m_entity;
    if (!entity)
        return 0.0;
    const int axis = m_impl->m_resizeDimension;
    // The point followed is the middle of the moving face: half the size on the other two axes,
    // and 0 or the full size on the resize axis. It is turned about the entity's origin before the
    // position is added. Unturned, at 100 with a size of 600, the far face gives 700 and the near
    // one 100.
    geometry::Vec3 face = entity->getDimensions() * 0.5;
    component(face, axis) = m_impl->m_isPositiveDirection ? component(entity->getDimensions(), axis) : 0.0;
    Ogre::Vector3 turned = toOgre(face);
    rotateEntityOgreVector(entity, turned);
    return component(entity->getCoordinates(), axis) + turned[axis];
}

double EntityTransformer::getEntityRotationAngle() const
{
    const IEntity* entity = m_impl->m_entity;
    if (!entity)
        return 0.0;
    Ogre::Vector3 axis = Ogre::Vector3::ZERO;
    axis[m_impl->m_resizeDimension] = 1.0f;
    Ogre::Vector3 turned = axis;
    rotateEntityOgreVector(entity, turned);
    // The result lies between 0 and pi and has no sign. The exact comparison gives an unturned
    // entity a plain 0 with no arc cosine involved.
    return turned == axis ? 0.0 : axis.angleBetween(turned).valueRadians();
}

void EntityTransformer::setHideEntityChildren(bool hide)
{
    m_impl->m_hideEntityChildren = hide;
}

bool EntityTransformer::getHideEntityChildren() const
{
    return m_impl->m_hideEntityChildren;
}

void EntityTransformer::setIsStepTransform(bool isStep)
{
    m_impl->m_isStepTransform = isStep;
}

bool EntityTransformer::getIsStepTransform() const
{
    return m_impl->m_isStepTransform;
}

void EntityTransformer::setStep(double step)
{
    if (step > 0)
        m_impl->m_step = step;
}

void EntityTransformer::setStep(double step, eDimensionNames dimension)
{
    if (dimension >= 0 && dimension < 3)
        m_impl->m_dimensionSteps[dimension] = step;
}

double roundToStep(double value, double step)
{
    if (step <= 0)
        return value;
    const double q = value / step;
    // Beyond the whole numbers a step count can hold, the value stays.
    if (!(std::fabs(q) < INT_MAX))
        return value;
    // The half is added away from zero and the cast then cuts the fraction: with a step of 5, 12.5
    // gives 2.5 + 0.5 = 3 steps, so 15; -12.5 gives -15, and 12 gives 10.
    const double halfAway = q > 0 ? q + 0.5 : (q < 0 ? q - 0.5 : 0.0);
    // Narrowing to float first absorbs tiny division errors. In double, 0.3 / 0.2 falls just short
    // of 1.5, and without it the half would be cut to 1 step instead of 2.
    const int steps = static_cast<int>(static_cast<float>(halfAway));
    return steps * step;
}

void resizeOrShiftEntity(IEntity* entity, CNestedCommands* commands, eDimensionNames dimension, double shiftAmount,
                         double resizeAmount, bool rotateShift)
{
    geometry::Vec3 shift;
    component(shift, dimension) = shiftAmount;
    // Only the shift is turned, because the position is in the parent's axes while the growth
    // belongs to the entity's own dimension.
    if (shiftAmount != 0 && rotateShift) {
        Ogre::Vector3 turned = toOgre(shift);
        rotateEntityOgreVector(entity, turned);
        shift = {turned.x, turned.y, turned.z};
    }
    geometry::Vec3 growth;
    component(growth, dimension) = resizeAmount;
    resizeOrShiftEntity(entity, commands, &shift, &growth);
}

void resizeOrShiftEntity(IEntity* entity, CNestedCommands* commands, const geometry::Vec3* shift,
                         const geometry::Vec3* sizeDelta)
{
    if (!entity || !commands)
        return;
    const eElementChangeSource type = entity->getType();
    switch (type) {
    case eAssemblyItem:
        return pushUpdate<CUpdateAssemblyCommand, CAssembly>(entity, commands, type, shift, sizeDelta);
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
        return pushUpdate<CUpdateHardwareCommand, CHardware>(entity, commands, type, shift, sizeDelta);
    case eDoorInAssembly:
        return pushUpdate<CUpdateDoorCommand, CDoor>(entity, commands, type, shift, sizeDelta);
    case eDrawerInAssembly:
        return pushUpdate<CUpdateDrawerCommand, CDrawer>(entity, commands, type, shift, sizeDelta);
    case eEdge:
        return pushUpdate<CUpdateBoardDetailsCommand, CEdge>(entity, commands, type, shift, sizeDelta);
    case eHoleInEdge:
    case eHoleInSurface:
        return pushUpdate<CUpdateHoleCommand, CHole>(entity, commands, type, shift, sizeDelta);
    default:
        // Boards come in several types, so they are recognised by the helper; any type that is
        // neither listed nor a board pushes nothing.
        if (ItemIdentifier::isBoardType(type))
            pushUpdate<CUpdateBoardCommand, CBoard>(entity, commands, type, shift, sizeDelta);
    }
}

void rotateEntityOgreVector(const IEntity* entity, Ogre::Vector3& vector)
{
    if (!entity)
        return;
    const auto radians = [](double degrees) { return Ogre::Radian(Ogre::Degree(static_cast<float>(degrees))); };
    Ogre::Matrix3 rotation;
    // The angles go in as Z, Y and negated X, which fits vectors in model order. A vector in scene
    // order has to go through toModel first, or it would be turned about the wrong axes.
    rotation.FromEulerAnglesXYZ(radians(EntityGraphOperations::rotationAngleZ(*entity)),
                                radians(EntityGraphOperations::rotationAngleY(*entity)),
                                radians(-EntityGraphOperations::rotationAngleX(*entity)));
    if (rotation != Ogre::Matrix3::IDENTITY)
        vector = rotation * vector;
}
