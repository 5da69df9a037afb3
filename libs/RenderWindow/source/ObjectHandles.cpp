// The editing handles of render objects: origin point, coordinate-system arrows, corner
// points, resize points and rotation arrows.
#include "Object.h"

#include "Engine/OgreEngine.h"
#include "HandleEntity.h"
#include "MeshArrow.h"
#include "MeshRotatedArrow.h"
#include "MeshSphere.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <array>

namespace render {

namespace {

// Unscaled size of a sphere handle. scaleHandles resizes the spheres through their nodes, and its
// factor 2/9 is tuned to this radius, so changing it changes the size on screen too.
constexpr float kHandleRadius = 3.0f;
constexpr int kHandleRings = 6;
constexpr int kHandleSegments = 12;
constexpr size_t kCorners = 8;
constexpr int kResizePoints = 6;

// Indexed by ResizeDirection and by position in mResizePoints: the negative end of an axis at 2 *
// axis, the positive end at 2 * axis + 1. The enum, this table and the places in showResizePoints
// must keep the same order.
const std::array<Ogre::Vector3, kResizePoints> kResizeDirections{
    Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_Y,
    Ogre::Vector3::UNIT_Y,          Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_Z};

// Indexed by render axis. Blue comes second because the render Y axis is the vertical one, which
// carries the third coordinate of the interface.
const std::array<Ogre::ColourValue, 3> kAxisColours{Ogre::ColourValue::Red, Ogre::ColourValue::Blue,
                                                    Ogre::ColourValue::Green};
const std::array<Ogre::Vector3, 3> kAxes{Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z};

// Corner k of the box from the origin to d, in the engine's corner order.
Ogre::Vector3 corner(size_t k, const Ogre::Vector3& d)
{
    // For d = (600, 18, 400), corner 0 is the origin, corner 5 is (0, 18, 400) and corner 4 is the
    // far end (600, 18, 400). The lookup below is unchecked, so callers keep k under kCorners.
    const std::array<Ogre::Vector3, kCorners> corners{
        Ogre::Vector3(0, 0, 0),   Ogre::Vector3(0, d.y, 0),   Ogre::Vector3(d.x, d.y, 0), Ogre::Vector3(d.x, 0, 0),
        Ogre::Vector3(d.x, d.y, d.z), Ogre::Vector3(0, d.y, d.z), Ogre::Vector3(0, 0, d.z), Ogre::Vector3(d.x, 0, d.z)};
    return corners[k];
}

template <class T>
bool inRange(const std::vector<T>& list, int index)
{
    // A negative index is rejected before the cast, so the -1 that stands for "none" is out of
    // range in any list, empty ones included.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

template <class Handle>
int indexOf(const std::vector<Handle*>& handles, const Ogre::Entity* entity)
{
    for (size_t i = 0; i < handles.size(); ++i) {
        // A null entity matches nothing, so picking empty space yields -1.
        if (entity && handles[i]->getEntity() == entity)
            return static_cast<int>(i);
    }
    return -1;
}

// An arrow handle (pointing along +Y) on a node turned from +Y to the axis, not yet shown.
template <class Arrow>
void addArrowHandle(Ogre::SceneNode* parent, const std::string& name, const std::string& nodeName,
                    const Ogre::ColourValue& colour, const Ogre::Vector3& axis, std::vector<Arrow*>& arrows,
                    std::vector<Ogre::SceneNode*>& nodes)
{
    // The mesh itself points along +Y whatever the axis; only the node turns it. That is why a
    // length can later be set by scaling the node's local Y, for all three axes alike.
    auto* arrow = new Arrow(name, colour, Ogre::Vector3::UNIT_Y);
    Ogre::SceneNode* node =
        parent->createChildSceneNode(nodeName, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Y.getRotationTo(axis));
    node->attachObject(arrow->getEntity());
    HandleEntity::putOnTop(arrow->getEntity());
    // Arrow and node are pushed together: the two lists run in parallel, and callers use one index
    // for both.
    arrows.push_back(arrow);
    nodes.push_back(node);
}

} // namespace

void Object::showHandle(Ogre::SceneNode* node, Ogre::Entity* entity, bool visible)
{
    // The entity leaves its node rather than the node its parent: the frame visits no hidden
    // handle, and the nodes keep their order, which decides what is drawn on top.
    entity->setVisible(visible);
    // This reaches only what is attached to the node, so the entity's own flag is set separately
    // above. The isAttached tests below matter because Ogre throws on attaching an object twice
    // and on detaching one that is not there.
    node->setVisible(visible, true);
    if (visible && !entity->isAttached())
        node->attachObject(entity);
    else if (!visible && entity->isAttached())
        node->detachObject(entity);
}

Ogre::Vector3 Object::directionVector(int direction)
{
    return direction >= 0 && direction < kResizePoints ? kResizeDirections[direction] : Ogre::Vector3::ZERO;
}

void Object::addSphereHandle(const std::string& sphereName, const std::string& nodeName,
                             const Ogre::ColourValue& colour, bool visible, std::vector<MeshSphere*>& spheres,
                             std::vector<Ogre::SceneNode*>& nodes)
{
    auto* sphere = new MeshSphere(kHandleRadius, sphereName, colour, kHandleRings, kHandleSegments);
    Ogre::SceneNode* node =
        mSceneNode->createChildSceneNode(nodeName, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    // The entity is attached first and showHandle then decides: with visible false it is detached
    // again, which leaves a new hidden handle in the same state as one hidden later.
    node->attachObject(sphere->getEntity());
    HandleEntity::putOnTop(sphere->getEntity());
    showHandle(node, sphere->getEntity(), visible);
    spheres.push_back(sphere);
    nodes.push_back(node);
}

void Object::createOriginPoint()
{
    // Calling again is harmless. Without a scene node nothing is made, and a later call can still
    // create the handle.
    if (mOriginPoint || !mSceneNode)
        return;
    const std::string id = std::to_string(mId);
    // addSphereHandle appends to lists, while the origin point is a single handle, so temporary
    // lists receive it and their only elements are kept.
    std::vector<MeshSphere*> spheres;
    std::vector<Ogre::SceneNode*> nodes;
    addSphereHandle("OriginPointSphere_" + id, "originPoint_" + id, Ogre::ColourValue::Blue, mOriginPointVisible,
                    spheres, nodes);
    mOriginPoint = spheres.front();
    mOriginPointNode = nodes.front();
}

void Object::noteScaledHandles()
{
    // Reports the state as it is now, so the visibility flags must be changed before this is
    // called. Without an engine there is nobody to tell.
    if (OgreEngine* engine = OgreEngine::instance())
        engine->showsScaledHandles(this, scalesHandles());
}

void Object::setOriginPointVisible(bool visible)
{
    // The flag is set first because both noteScaledHandles and createOriginPoint read it. Hiding a
    // point that was never made creates nothing.
    mOriginPointVisible = visible;
    noteScaledHandles();
    if (visible)
        createOriginPoint();
    if (mOriginPoint)
        showHandle(mOriginPointNode, mOriginPoint->getEntity(), visible);
    markDirty(Geometry);
}

void Object::createCoordinateSystemArrows()
{
    if (!mCoordinateArrows.empty() || !mSceneNode)
        return;
    const std::string id = std::to_string(mId);
    const std::array<const char*, 3> names{"CoordinateSystemXArrow", "CoordinateSystemYArrow",
                                           "CoordinateSystemZArrow"};
    const std::array<const char*, 3> nodes{"CoordinateSystemXNode_", "CoordinateSystemYNode_",
                                           "CoordinateSystemZNode_"};
    // Arrow entity names carry the id too: every object has its own three.
    for (size_t i = 0; i < 3; ++i) {
        // The parentheses make "_" + id a std::string first; names[i] + "_" would try to add two
        // character pointers and not compile.
        addArrowHandle(mSceneNode, names[i] + ("_" + id), nodes[i] + id, kAxisColours[i], kAxes[i],
                       mCoordinateArrows, mCoordinateArrowNodes);
        showHandle(mCoordinateArrowNodes.back(), mCoordinateArrows.back()->getEntity(), mCoordinateSystemVisible);
    }
}

void Object::setCoordinateSystemVisible(bool visible)
{
    mCoordinateSystemVisible = visible;
    if (visible)
        createCoordinateSystemArrows();
    for (size_t i = 0; i < mCoordinateArrows.size(); ++i) {
        showHandle(mCoordinateArrowNodes[i], mCoordinateArrows[i]->getEntity(), visible);
        // Stretches the arrow to the object's extent along its axis: a dimension twice the mesh
        // height gives a scale of 2. Scaling acts before the node's rotation, so local Y is the
        // arrow's length on every axis, and mDimensions is already in render order, matching
        // kAxes.
        mCoordinateArrowNodes[i]->setScale(1, mDimensions[i] / MeshArrow::getMeshHeigth(), 1);
    }
    markDirty(Geometry);
}

void Object::addCornerPoints(size_t count)
{
    const std::string id = std::to_string(mId);
    for (size_t n = 0; n < count; ++n) {
        // Numbering continues from the current list size: with 8 points present, the next two are
        // 8 and 9. Since deleteCornerPoints removes from the back, node names stay unique, as Ogre
        // requires within a scene.
        const std::string k = std::to_string(mCornerPoints.size()) + "_" + id;
        addSphereHandle("CornerPointSphere_" + k, "CornerPoint_" + k, Ogre::ColourValue::Blue, mCornerPointsVisible,
                        mCornerPoints, mCornerPointNodes);
    }
}

void Object::createCornerPoints()
{
    if (!mCornerPoints.empty() || !mSceneNode)
        return;
    addCornerPoints(kCorners);
    // showCornerPoints calls back here when the list is empty; the points added just above end
    // that mutual call. This call also places the new handles, which start at the node's origin.
    showCornerPoints(mCornerPointsVisible);
}

void Object::showCornerPoints(bool on)
{
    mCornerPointsVisible = on;
    noteScaledHandles();
    if (on && mCornerPoints.empty())
        createCornerPoints();
    for (size_t k = 0; k < mCornerPointNodes.size(); ++k) {
        showHandle(mCornerPointNodes[k], mCornerPoints[k]->getEntity(), on);
        // Only the first eight points are box corners; further ones keep the position they were
        // given.
        if (k < kCorners)
            mCornerPointNodes[k]->setPosition(corner(k, mDimensions));
        mCornerPointNodes[k]->needUpdate();
    }
}

void Object::rebuildMadeHandles()
{
    // The create functions return early for handles that exist. For corner points the base version
    // does so too, so a recount can only come from an override of that virtual call.
    if (mOriginPointVisible)
        createOriginPoint();
    if (mCoordinateSystemVisible)
        createCoordinateSystemArrows();
    // Corner points follow the joinery of the edges, so those made are counted again.
    if (mCornerPointsVisible || !mCornerPoints.empty())
        createCornerPoints();
    if (mResizePointsVisible)
        createResizePoints();
}

void Object::showCornerPoint(int index, bool on)
{
    if (!inRange(mCornerPoints, index))
        return;
    showHandle(mCornerPointNodes[index], mCornerPoints[index]->getEntity(), on);
    mCornerPointsVisible = true;
    noteScaledHandles();
}

Ogre::Vector3 Object::getCornerPointPosition(int index) const
{
    // Works for a hidden handle as well, since hiding detaches the entity but leaves the node in
    // place.
    if (inRange(mCornerPointNodes, index))
        return handlePosition(mCornerPointNodes[index]);
    // A box corner whose handle was never shown stands where the handle would.
    if (index >= 0 && static_cast<size_t>(index) < kCorners && mSceneNode)
        return mSceneNode->_getFullTransform() * corner(static_cast<size_t>(index), mDimensions);
    return Ogre::Vector3::ZERO;
}

int Object::findCornerPoint(const Ogre::Entity* entity) const
{
    return indexOf(mCornerPoints, entity);
}

void Object::deleteCornerPoints(size_t count)
{
    // Stops early when count exceeds the number of points. Each node is destroyed before its
    // sphere, while the entity that may hang on it still exists.
    for (size_t n = 0; n < count && !mCornerPoints.empty(); ++n) {
        destroyHandleNode(mCornerPointNodes.back());
        mCornerPointNodes.pop_back();
        delete mCornerPoints.back();
        mCornerPoints.pop_back();
    }
}

void Object::createResizePoints()
{
    if (!mSceneNode)
        return;
    const std::string id = std::to_string(mId);
    bool reapplyMulticolour = false;
    if (mResizePoints.empty()) {
        for (int i = 0; i < kResizePoints; ++i) {
            const std::string index = std::to_string(i) + "_" + id;
            addSphereHandle("ResizePointSphere_" + index, "ResizePoint_" + index, Ogre::ColourValue::Red,
                            mResizePointsVisible, mResizePoints, mResizePointNodes);
        }
        // New spheres are red, yet the flag may still be set from earlier ones. It is cleared
        // because setMulticolorResizePoints returns at once when the flag already has the
        // requested value; the call at the end then recolours the spheres and shows the arrows,
        // which are created hidden in between.
        reapplyMulticolour = mMulticolorResizePoints;
        mMulticolorResizePoints = false;
    }
    if (mRotationArrows.empty()) {
        const std::array<const char*, 3> names{"RotatedXArrow", "RotatedYArrow", "RotatedZArrow"};
        const std::array<const char*, 3> nodes{"RotatedXNode_", "RotatedYNode_", "RotatedSystemZNode_"};
        const bool visible = mResizePointsVisible && mMulticolorResizePoints;
        for (size_t i = 0; i < 3; ++i) {
            addArrowHandle(mSceneNode, names[i] + ("_" + id), nodes[i] + id, kAxisColours[i], kAxes[i],
                           mRotationArrows, mRotationArrowNodes);
            showHandle(mRotationArrowNodes.back(), mRotationArrows.back()->getEntity(), visible);
        }
    }
    if (reapplyMulticolour)
        setMulticolorResizePoints(true);
}

void Object::showResizePoints(bool on)
{
    mResizePointsVisible = on;
    noteScaledHandles();
    if (on)
        createResizePoints();
    Ogre::Entity* entity = getEntity();
    if (!entity)
        return;
    // The entity's local box, not the world one, because the handle nodes are children of the
    // object's node and take positions in its space.
    const Ogre::AxisAlignedBox& box = entity->getBoundingBox();
    const Ogre::Vector3 m = box.getMinimum();
    const Ogre::Vector3 M = box.getMaximum();
    const Ogre::Vector3 c = box.getCenter();
    for (size_t i = 0; i < mResizePoints.size(); ++i)
        showHandle(mResizePointNodes[i], mResizePoints[i]->getEntity(), on);
    if (on) {
        // The loops below index six nodes and three arrows without further checks, so an
        // incomplete set, for instance without a scene node, ends here.
        if (mResizePointNodes.size() != kResizePoints || mRotationArrowNodes.size() != 3)
            return;
        // Centres of the six faces in ResizeDirection order. A box from the origin to (600, 18,
        // 400) puts PositiveX at (600, 9, 200) and PositiveY at (300, 18, 200).
        const std::array<Ogre::Vector3, kResizePoints> places{
            Ogre::Vector3(m.x, c.y, c.z), Ogre::Vector3(M.x, c.y, c.z), Ogre::Vector3(c.x, m.y, c.z),
            Ogre::Vector3(c.x, M.y, c.z), Ogre::Vector3(c.x, c.y, m.z), Ogre::Vector3(c.x, c.y, M.z)};
        for (int i = 0; i < kResizePoints; ++i) {
            mResizePointNodes[i]->setPosition(places[i]);
            mResizePointNodes[i]->needUpdate();
        }
        for (size_t axis = 0; axis < 3; ++axis) {
            // 2 * axis + 1 picks places 1, 3 and 5, the positive faces, so each arrow shares its
            // position with that face's sphere.
            mRotationArrowNodes[axis]->setPosition(places[2 * axis + 1]);
            mRotationArrowNodes[axis]->needUpdate();
        }
    } else if (mMulticolorResizePoints) {
        // Also hides the rotation arrows and clears the flag, so the handles are red when next
        // shown.
        setMulticolorResizePoints(false);
    }
}

void Object::showResizePoint(int index, bool on)
{
    if (!inRange(mResizePoints, index))
        return;
    showHandle(mResizePointNodes[index], mResizePoints[index]->getEntity(), on);
    mResizePointsVisible = true;
    noteScaledHandles();
}

void Object::setMulticolorResizePoint(bool on, ResizeDirection direction)
{
    if (!inRange(mResizePoints, direction))
        return;
    MeshSphere* sphere = mResizePoints[direction];
    // Halving the direction gives the axis: PositiveY is 3, 3 / 2 is 1, hence blue. Both ends of
    // an axis share one colour.
    sphere->setColor(on ? kAxisColours[direction / 2] : Ogre::ColourValue::Red);
    HandleEntity::putOnTop(sphere->getEntity());
}

void Object::setMulticolorResizePoints(bool on)
{
    // With no spheres made the request is dropped, not remembered.
    if (mResizePoints.empty() || mMulticolorResizePoints == on)
        return;
    mMulticolorResizePoints = on;
    for (int d = 0; d < kResizePoints; ++d)
        setMulticolorResizePoint(on, static_cast<ResizeDirection>(d));
    for (size_t i = 0; i < mRotationArrows.size(); ++i)
        showHandle(mRotationArrowNodes[i], mRotationArrows[i]->getEntity(), on);
}

bool Object::findResizeDirection(const Ogre::Entity* entity, Ogre::Vector3& direction) const
{
    // Cleared first, so that a miss hands back zero rather than the caller's old value.
    direction = Ogre::Vector3::ZERO;
    const int index = indexOf(mResizePoints, entity);
    if (index < 0)
        return false;
    direction = directionVector(index);
    return true;
}

Ogre::Vector3 Object::getResizePointPosition(const Ogre::Vector3& direction) const
{
    for (int i = 0; i < kResizePoints; ++i) {
        // Exact comparison: pass a vector from directionVector or findResizeDirection. One
        // slightly off unit length, such as (0.999, 0, 0), matches nothing and gives zero.
        if (directionVector(i) == direction)
            return getResizePointPosition(i);
    }
    return Ogre::Vector3::ZERO;
}

Ogre::Vector3 Object::getResizePointPosition(int index) const
{
    return inRange(mResizePointNodes, index) ? handlePosition(mResizePointNodes[index]) : Ogre::Vector3::ZERO;
}

bool Object::findAndSetHoveredResizePoint(const Ogre::Entity* entity)
{
    // A miss stores -1 and so also ends the previous hover.
    mHoveredResizePoint = indexOf(mResizePoints, entity);
    return mHoveredResizePoint >= 0;
}

float Object::screenConstantLength(const Ogre::Vector3& position, const Ogre::Matrix4& viewProjection,
                                   const Ogre::Matrix4& inverse, float width)
{
    Ogre::Vector4 projected = viewProjection * Ogre::Vector4(position.x, position.y, position.z, 1);
    if (projected.w == 0)
        return 1;
    projected /= projected.w;
    // Normalised x spans 2 across the viewport, so 10 / width is five pixels: at width 1000 it is
    // 0.01 of 2. Depth is left unchanged, so the way back through inverse measures that step at
    // the handle's own distance. Width must not be zero.
    projected.x += 10.0f / width;
    Ogre::Vector4 back = inverse * projected;
    if (back.w == 0)
        return 1;
    back /= back.w;
    return position.distance(Ogre::Vector3(back.x, back.y, back.z));
}

Ogre::Vector3 Object::handlePosition(const Ogre::SceneNode* node) const
{
    return node->_getDerivedPosition();
}

void Object::scaleHandles(const std::vector<Ogre::SceneNode*>& nodes, int hovered,
                          const Ogre::Matrix4& viewProjection, const Ogre::Matrix4& inverse, float width)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        const double l = screenConstantLength(handlePosition(nodes[i]), viewProjection, inverse, width);
        // With l = 9 the scale is 2 and the radius 3 becomes 6, or 12 when hovered. As l spans
        // about five pixels, a handle's radius is roughly 3.3 pixels under an unscaled parent. A
        // hovered value of -1 equals no index, so no handle is enlarged.
        const auto s = static_cast<float>(2.0 * l / 9.0 * (static_cast<int>(i) == hovered ? 2.0 : 1.0));
        nodes[i]->setScale(s, s, s);
    }
}

} // namespace render
