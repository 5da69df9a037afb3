// Dragging the handles of selected objects: corner moves, resizes, stretch-plane resizes and
// rotations, with the snapping that Shift and Control ask for; and the hovered handle.
#include "Views/OgreView.h"

#include "Assembly.h"
#include "Object.h"
#include "SelectionManager.h"
#include "Views/MeasurementTape.h"

#include <OgreCamera.h>
#include <OgreMatrix3.h>
#include <OgreViewport.h>

#include <deque>

namespace render {

namespace {

// Turns pointer input on the handles of selected objects into signals that move, resize or rotate
// them. startHandleDrag picks the handle and sets one mode flag together with mDragObject;
// continueHandleDrag and grabbedPoint rely on both, so they may run only after it returned true. A
// drag ends in finishHandleDrag, which reports it, or in one of the exit methods, which drop it
// without a finish signal. Snapping keeps its own flags between calls, so that a snapped handle
// holds until it is pulled far enough. Hovering and the context menu use the same handle lookup
// but share mCornerIndex and mResizeDir with dragging.
constexpr int kHandleMask = 1024;
// Shares no bit with kHandleMask, so the search for a snap target doesn't ask for handles.
constexpr int kSnapTargetMask = 2 | 4 | 8 | 16 | 32;
// Steps of this size or smaller, in scene units, send no signal. That includes the zero a held
// snap returns.
constexpr double kDragThreshold = 0.001;

bool showsHandles(const Object* object)
{
    return object && (object->cornerPointsVisible() || object->resizePointsVisible());
}

Assembly* withPlaneHandles(Object* object)
{
    auto* assembly = qobject_cast<Assembly*>(object);
    return assembly && assembly->getPlaneResizePointsVisible() ? assembly : nullptr;
}

// Returns a copy, so loops over it aren't disturbed if a called slot changes the selection. An
// object with two selected entries appears twice.
std::vector<Object*> selectedObjects()
{
    std::vector<Object*> objects;
    if (const SelectionManager* selection = SelectionManager::instance())
        for (const SelectionManager::Selection& entry : selection->getSelections(selection->selectionBuffer()))
            if (entry.object)
                objects.push_back(entry.object);
    return objects;
}

// The object's frame: angles about Y, X and Z applied in that order.
Ogre::Quaternion objectRotation(const Object* object)
{
    const Ogre::Vector3 a = object->getOrientation();
    Ogre::Matrix3 m;
    // The parts of the orientation aren't in axis order: x is the angle about Y, y the angle about
    // X and z the angle about Z.
    m.FromEulerAnglesYXZ(Ogre::Radian(a.x), Ogre::Radian(a.y), Ogre::Radian(a.z));
    return Ogre::Quaternion(m);
}

} // namespace

// Pairs each selected object that shows handles with the handle the ray hits. The ray test covers
// the whole scene, so the handle may belong to another object. With A and B selected and a handle
// of B hit, both (A, handle) and (B, handle) come back; callers ask each object whether it knows
// the handle and go on if not.
std::vector<std::pair<Object*, const Ogre::Entity*>> OgreView::handlesUnder(const Ogre::Ray& ray) const
{
    std::vector<std::pair<Object*, const Ogre::Entity*>> found;
    OgreEngine* engine = OgreEngine::instance();
    if (!engine)
        return found;
    for (Object* object : selectedObjects()) {
        if (!showsHandles(object) && !withPlaneHandles(object))
            continue;
        // Has to run before the ray test, because the scales are set for this view's viewport.
        object->updateScales(getViewport());
        if (const Ogre::Entity* handle = engine->intersectSceneRay(ray, kHandleMask, nullptr, nullptr, nullptr, nullptr))
            found.emplace_back(object, handle);
    }
    return found;
}

// Leaves mResizeDir, mPlaneDir and the snap flags as they are; callers clear the snap flags
// themselves.
void OgreView::resetDrag()
{
    mDragObject = nullptr;
    mResizing = mMovingCorner = mRotating = mPlaneResizing = false;
    mCornerIndex = -1;
}

bool OgreView::startHandleDrag(const Ogre::Ray& ray, Qt::KeyboardModifiers modifiers)
{
    resetDrag();
    for (const auto& [object, handle] : handlesUnder(ray)) {
        // Shift prefers a corner, but over a resize handle the code falls through to a normal
        // resize, where Shift then means snapping.
        if (modifiers & Qt::ShiftModifier) {
            mCornerIndex = object->findCornerPoint(handle);
            if (mCornerIndex >= 0) {
                mDragObject = object;
                mMovingCorner = true;
                emit startMove();
                return true;
            }
        }
        // Plane handles are tried only after the ordinary resize handles. If neither lookup knows
        // the handle, it belongs to another object and the loop moves on.
        if (!object->findResizeDirection(handle, mResizeDir)) {
            Assembly* assembly = withPlaneHandles(object);
            if (assembly && assembly->findPlaneResizeDirection(handle, mPlaneDir)) {
                mDragObject = object;
                mPlaneResizing = true;
                return true;
            }
            continue;
        }
        mDragObject = object;
        if (!mRHeld) {
            mResizing = true;
            emit startResize(mResizeDir);
            return true;
        }
        mRotating = true;
        const Ogre::Vector3 angles = object->getOrientation();
        const Ogre::Vector3 point = object->getResizePointPosition(mResizeDir);
        // Unit vector from the grabbed resize point towards the one on the opposite side.
        const Ogre::Vector3 axis = (object->getResizePointPosition(-mResizeDir) - point).normalisedCopy();
        // The angles are sent in degrees, in reverse order and with two signs flipped: an
        // orientation of (π/2, 0, 0) radians goes out as (0, 0, -90).
        emit startRotate(object->getPosition(),
                         Ogre::Vector3(Ogre::Radian(angles.z).valueDegrees(), -Ogre::Radian(angles.y).valueDegrees(),
                                       -Ogre::Radian(angles.x).valueDegrees()),
                         ray, mViewType == VT_PERSPECTIVE, mResizeDir, point, axis);
        return true;
    }
    return false;
}

void OgreView::continueHandleDrag(const QPoint& p, Qt::KeyboardModifiers modifiers)
{
    const Ogre::Ray ray = rayAt(p.x(), p.y());
    if (mRotating) {
        emit rotateSelectedObject(ray);
        return;
    }
    // Read afresh from the object on each call, so the move below is the gap still left between
    // handle and pointer, not the whole way since the press.
    const Ogre::Vector3 grabbed = grabbedPoint();
    // Nearest point to the handle on the pointer ray. The dot product gives the distance along the
    // ray only if the direction has unit length.
    const Ogre::Vector3 closest =
        ray.getOrigin() + ray.getDirection() * (grabbed - ray.getOrigin()).dotProduct(ray.getDirection());
    Ogre::Vector3 move = closest - grabbed;
    if (mMovingCorner) {
        if (modifiers & Qt::ControlModifier)
            move = snapMoveToClosestCornerPoint(grabbed, move);
        else
            mMoveSnapped = false;
        if (move.length() > kDragThreshold)
            emit moveSelectedObject(move);
        return;
    }
    // The handle direction is in the object's own frame and must be turned into the scene before
    // it is compared with the move.
    Ogre::Vector3 axis = objectRotation(mDragObject) * (mPlaneResizing ? mPlaneDir : mResizeDir);
    if (axis.length() > 0)
        axis.normalise();
    // Only the part of the move along the axis counts: a move of (3, 4, 0) on the axis (1, 0, 0)
    // gives 3.
    double amount = move.dotProduct(axis);
    if (modifiers & Qt::ShiftModifier)
        amount = snapResizeToClosestObject(Ogre::Ray(grabbed, axis), amount);
    else
        mResizeSnapped = false;
    if (std::abs(amount) <= kDragThreshold)
        return;
    if (mPlaneResizing)
        emit resizeSelectedObjectPlane(mPlaneDir, amount);
    else
        emit resizeSelectedObject(amount);
}

Ogre::Vector3 OgreView::grabbedPoint() const
{
    if (mMovingCorner) {
        // The points are created again before the position is read, here and in the two cases
        // below.
        mDragObject->createCornerPoints();
        return mDragObject->getCornerPointPosition(mCornerIndex);
    }
    if (mPlaneResizing) {
        // The cast holds because startHandleDrag sets mPlaneResizing only for an object that
        // withPlaneHandles accepted as an assembly.
        auto* assembly = static_cast<Assembly*>(mDragObject);
        assembly->createPlaneResizePoints();
        return assembly->getPlaneResizePointPosition(mPlaneDir);
    }
    mDragObject->createResizePoints();
    return mDragObject->getResizePointPosition(mResizeDir);
}

// The state is reset before the finish signal goes out, so a slot that asks isDragging gets false.
// A plane resize ends without a signal.
void OgreView::finishHandleDrag(const QPoint& p)
{
    if (mPlaneResizing) {
        resetDrag();
    } else if (mResizing) {
        resetDrag();
        mResizeSnapped = false;
        emit finishResize();
    } else if (mMovingCorner) {
        resetDrag();
        mMoveSnapped = false;
        emit finishMove();
    } else if (mRotating) {
        resetDrag();
        const Ogre::Ray ray = rayAt(p.x(), p.y());
        // Remembered because a slot of finishRotate may leave rotate mode and clear mRHeld. The
        // coloured handles and the axes are off during the signal and come back only if mRHeld is
        // still set.
        const bool held = mRHeld;
        if (held) {
            updateMulticolorResizePoints(false);
            emit showCoordinateSystem(false);
        }
        emit finishRotate(ray);
        if (mRHeld && held) {
            updateMulticolorResizePoints(true);
            emit showCoordinateSystem(true);
        }
    }
}

// Drops an ordinary resize without finishResize; corner, plane and rotation drags go on.
void OgreView::exitResizeMode()
{
    if (!mResizing)
        return;
    resetDrag();
    mResizeSnapped = false;
}

// Also leaves the rotation handles that R shows, so that the next drag resizes again.
void OgreView::exitRotateMode()
{
    // The rotation is dropped without finishRotate. resetDrag doesn't touch mRHeld, so that is
    // handled below.
    if (mRotating)
        resetDrag();
    if (!mRHeld)
        return;
    mRHeld = false;
    updateMulticolorResizePoints(false);
    emit showCoordinateSystem(false);
}

bool OgreView::isDragging() const
{
    return mResizing || mMovingCorner || mRotating || mPlaneResizing;
}

bool OgreView::updateHoveredPoint(int x, int y, Object* object, bool requireHandles)
{
    OgreEngine* engine = OgreEngine::instance();
    if (!object || !engine || (requireHandles && !showsHandles(object)))
        return false;
    object->updateScales(getViewport());
    const Ogre::Entity* handle =
        engine->intersectSceneRay(rayAt(x, y), kHandleMask, nullptr, nullptr, nullptr, nullptr);
    // A miss is passed on as well, as -1 and a null handle, so the hover setters run whether or
    // not something was hit.
    mCornerIndex = handle ? object->findCornerPoint(handle) : -1;
    object->setHoveredCornerPoint(mCornerIndex);
    bool found = object->findAndSetHoveredResizePoint(handle);
    if (auto* assembly = qobject_cast<Assembly*>(object))
        found = assembly->findAndSetHoveredPlaneResizePoint(handle) || found;
    return mCornerIndex >= 0 || found;
}

void OgreView::hoverHandles(const QPoint& p)
{
    // Needed for the case where no object is examined, which would leave the index of an earlier
    // hover in place.
    mCornerIndex = -1;
    for (Object* object : selectedObjects())
        if (updateHoveredPoint(p.x(), p.y(), object, true))
            return;
    for (Object* object : MeasurementTape::instance()->getHighlightedObjects())
        if (updateHoveredPoint(p.x(), p.y(), object, false))
            return;
}

// Leaves the handle in mCornerIndex or in mResizeFlag and mResizeDir, where contextMenuEvent picks
// it up to open an editor in place of the menu.
void OgreView::findHandleForMenu(const QPoint& p)
{
    mCornerIndex = -1;
    const Ogre::Ray ray = rayAt(p.x(), p.y());
    for (const auto& [object, handle] : handlesUnder(ray)) {
        mCornerIndex = object->findCornerPoint(handle);
        mResizeFlag = object->findResizeDirection(handle, mResizeDir);
        if (mCornerIndex >= 0 || mResizeFlag)
            return;
    }
}

void OgreView::updateMulticolorResizePoints(bool on)
{
    const std::vector<Object*> objects = selectedObjects();
    for (Object* object : objects)
        if (object->resizePointsVisible())
            object->setMulticolorResizePoints(on);
    if (!objects.empty())
        requestUpdate();
}

// Gives the scene length of a fixed screen distance at the depth of the point, so snapping feels
// the same at any zoom.
double OgreView::calculateSnapDistance(const Ogre::Vector3& point) const
{
    const Ogre::Viewport* viewport = getViewport();
    if (!mCamera || !viewport || viewport->getActualWidth() <= 0)
        return 0.0;
    const Ogre::Matrix4 toScreen = mCamera->getProjectionMatrix() * mCamera->getViewMatrix();
    Ogre::Vector3 screen = toScreen * point;
    // Normalized screen x runs from -1 to 1, so 20 / width is 10 pixels: at a width of 1000 the
    // shift is 0.02 of a range of 2.
    screen.x += 20.0f / viewport->getActualWidth();
    return (toScreen.inverse() * screen).distance(point);
}

double OgreView::snapResizeToClosestObject(const Ogre::Ray& ray, double amount)
{
    const double d = calculateSnapDistance(ray.getOrigin());
    // A snapped resize holds until the pull reaches the snap distance. With d = 5, an amount of 3
    // returns 0, while 6 releases the snap and is returned unchanged.
    if (mResizeSnapped) {
        if (d > std::abs(amount))
            return 0.0;
        mResizeSnapped = false;
        return amount;
    }
    OgreEngine* engine = OgreEngine::instance();
    Ogre::Vector3 hit;
    if (!engine || !engine->intersectSceneRay(ray, kSnapTargetMask, &hit, nullptr, nullptr, nullptr))
        return amount;
    const double distance = hit.distance(ray.getOrigin());
    if (distance > d)
        return amount;
    mResizeSnapped = true;
    // Returns the full distance to the surface hit, not the pointer's amount, so the handle lands
    // on it. With d = 5, a surface 4 away gives 4 and one 6 away is ignored.
    return distance;
}

Ogre::Vector3 OgreView::snapMoveToClosestCornerPoint(const Ogre::Vector3& point, const Ogre::Vector3& move)
{
    double best = calculateSnapDistance(point);
    if (mMoveSnapped) {
        // Holding is twice as strong as catching: with a snap distance of 5, a move of 8 is
        // swallowed and one of 10 lets go.
        if (2.0 * best > move.length())
            return Ogre::Vector3::ZERO;
        mMoveSnapped = false;
        return move;
    }
    Ogre::Vector3 answer = move;
    std::deque<Object*> queue;
    if (mTarget)
        queue.push_back(mTarget);
    while (!queue.empty()) {
        Object* object = queue.front();
        queue.pop_front();
        // Skips the children too, since they aren't queued yet; otherwise the dragged object could
        // snap to its own parts.
        if (object == mDragObject)
            continue;
        for (Object* child : object->getChildren())
            queue.push_back(child);
        // The target's own corners don't count, but its children are already queued.
        if (object == mTarget)
            continue;
        object->createCornerPoints();
        for (size_t i = 0; i < object->cornerPointCount(); ++i) {
            const Ogre::Vector3 corner = object->getCornerPointPosition(static_cast<int>(i));
            const double distance = corner.distance(point);
            if (distance <= best) {
                // Lowering the limit with each hit leaves the nearest corner as the answer; at
                // equal distance the later one wins.
                best = distance;
                answer = corner - point;
                mMoveSnapped = true;
            }
        }
    }
    return answer;
}

} // namespace render
