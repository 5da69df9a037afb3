/*
 * Works out the box a camera frames and its eight placed corners from an untyped target pointer.
 * The world boxes are refreshed first, so that transforms still pending count, and the result
 * becomes usable only after each check has passed. Every early return therefore leaves usable
 * false, whatever the other fields hold by then.
 */
#include "Views/TargetBounds.h"

#include "Object.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace render {

namespace {

// Ogre's isFinite only tells a finite box from a null or infinite one; the coordinates can still
// be NaN or infinity, hence the check of each of them.
bool finiteBox(const Ogre::AxisAlignedBox& box)
{
    if (!box.isFinite())
        return false;
    const Ogre::Vector3& a = box.getMinimum();
    const Ogre::Vector3& b = box.getMaximum();
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(a[i]) || !std::isfinite(b[i]))
            return false;
    }
    return true;
}

void mergeVisible(const Ogre::SceneNode* node, Ogre::AxisAlignedBox& box)
{
    for (const Ogre::MovableObject* object : node->getAttachedObjects()) {
        if (object->isVisible())
            box.merge(object->getWorldBoundingBox(true));
    }
    // Children are visited even when nothing on this node is visible, since visibility is tested
    // per attached object. The children of a scene node are scene nodes, which the cast relies on.
    for (const Ogre::Node* child : node->getChildren())
        mergeVisible(static_cast<const Ogre::SceneNode*>(child), box);
}

// The node's world box after its pending transforms were applied, of what is drawn only:
// the hidden handles of an object would otherwise widen the frame far beyond it.
Ogre::AxisAlignedBox currentWorldBox(const Ogre::SceneNode* node)
{
    const_cast<Ogre::SceneNode*>(node)->_update(true, false);
    Ogre::AxisAlignedBox box;
    mergeVisible(node, box);
    return box;
}

} // namespace

// The type must match what the pointer really points to, as the casts from void are unchecked.
TargetBounds TargetBounds::of(const void* target, ViewCamera::TargetType type)
{
    TargetBounds bounds;
    Ogre::Matrix4 placing = Ogre::Matrix4::IDENTITY;
    if (type == ViewCamera::TT_ENTITY && target) {
        const auto* entity = static_cast<const Ogre::Entity*>(target);
        const Ogre::Node* node = entity->getParentNode();
        if (!node)
            return bounds;
        placing = const_cast<Ogre::Node*>(node)->_getFullTransform();
        bounds.untransformed = entity->getBoundingBox();
        bounds.world = entity->getWorldBoundingBox(true);
    } else if (type == ViewCamera::TT_OBJECT && target) {
        const Ogre::SceneNode* node = static_cast<const Object*>(target)->getSceneNode();
        if (!node)
            return bounds;
        bounds.world = currentWorldBox(node);
        // This box is already in world space, so placing stays the identity and the corners are
        // simply those of the world box.
        bounds.untransformed = bounds.world;
    } else {
        return bounds;
    }
    if (!finiteBox(bounds.world) || !finiteBox(bounds.untransformed))
        return bounds;
    // An entity's corners turn with its node: a box from -1 to 1 turned 45 degrees about z keeps
    // its size here, while its world box grows to about 1.41 each way in x and y. The check above
    // has to come first, because a null or infinite box has no corners.
    const Ogre::AxisAlignedBox::Corners corners = bounds.untransformed.getAllCorners();
    for (size_t i = 0; i < 8; ++i)
        bounds.corners[i] = placing * corners[i];
    bounds.usable = true;
    return bounds;
}

} // namespace render
