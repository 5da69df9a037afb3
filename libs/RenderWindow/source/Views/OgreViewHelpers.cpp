/*
 * Projects scene points to viewport pixels: the camera's matrices are chained with the transform
 * of the target's node, the point is first turned into outline axes where the target is a board,
 * and the divided result is stretched over the viewport.
 */
#include "Views/OgreViewHelpers.h"

#include "Board.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

namespace render {

namespace OgreViewHelpers {

namespace {

// With an outline height of 600, a ThicknessAlongX board takes (10, 200, 5) to (200, 590, 5); a
// target that is no board keeps the point unchanged.
Ogre::Vector3 inOutlineFrame(const Ogre::Vector3& p, const Object* target)
{
    const auto* board = dynamic_cast<const Board*>(target);
    if (!board || target->getType() != OgreEngine::OT_BOARD)
        return p;
    const float height = board->outline().getHeight();
    switch (board->getBoardOrientation()) {
    case Board::ThicknessAlongX:
        return {p.y, height - p.x, p.z};
    case Board::ThicknessAlongY:
        return {p.x, height - p.z, p.y};
    default:
        return p;
    }
}

} // namespace

Ogre::Matrix4 getMVP(const OgreView* view)
{
    const Ogre::Camera* camera = view->getCamera();
    if (!camera)
        return Ogre::Matrix4::IDENTITY;
    Ogre::Matrix4 mvp = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix();
    const Object* target = view->getViewTarget();
    if (target && target->getSceneNode())
        mvp = mvp * const_cast<Ogre::SceneNode*>(target->getSceneNode())->_getFullTransform();
    return mvp;
}

Ogre::Vector2 projectToScreen(const Ogre::Vector3& point, const OgreView* view)
{
    // Builds the matrix anew on each call; a caller with many points can fetch it once and pass it
    // in.
    return projectToScreen(point, view, getMVP(view));
}

Ogre::Vector2 projectToScreen(const Ogre::Vector3& point, const OgreView* view, const Ogre::Matrix4& mvp)
{
    const Ogre::Vector3 p = inOutlineFrame(point, view->getViewTarget());
    const Ogre::Vector4 h = mvp * Ogre::Vector4(p.x, p.y, p.z, 1.0f);
    const Ogre::Viewport* viewport = view->getViewport();
    if (!viewport)
        return Ogre::Vector2::ZERO;
    // After the divide, -1 to 1 spans the viewport: 0.5 on a width of 800 lands at 600.
    return {(h.x / h.w + 1.0f) / 2.0f * static_cast<float>(viewport->getActualWidth()),
            (h.y / h.w + 1.0f) / 2.0f * static_cast<float>(viewport->getActualHeight())};
}

} // namespace OgreViewHelpers

} // namespace render
