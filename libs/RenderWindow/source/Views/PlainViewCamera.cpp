// The orthographic camera of the plain views: direction per view type, zoom toward the
// cursor, framing by the view-space box of the target.
#include "Views/PlainViewCamera.h"

#include "Object.h"
#include "Views/TargetBounds.h"

#include <OgreCamera.h>
#include <OgreMeshManager.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>

// Ogre 1.12 still places a camera that hangs on no node through the camera's own position and
// orientation; the views keep their cameras that way.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace render {

namespace {

constexpr float kInitialWidth = 100.0f;
// The camera stands this many window heights away from its target.
constexpr float kDistancePerHeight = 10.0f;
// Both clip distances are fractions of twice the camera's distance; setType() works them out.
constexpr float kNearPerDistance = 0.001f;
constexpr float kFarPerDistance = 100.0f;
constexpr float kMoveScale = 1.25f;
constexpr float kZoomShare = 0.25f;
// Room around a framed target.
constexpr float kFitMargin = 1.3f;
// Where checkVisibility puts the camera, as a multiple of the box's near side.
constexpr float kOutside = 1.1f;

// Converts between world points and the camera's own coordinates, which lie on opposite sides of z
// = 0 because of the reflection set in apply(). The same flip works in both directions.
Ogre::Vector3 flippedZ(const Ogre::Vector3& v)
{
    return {v.x, v.y, -v.z};
}

} // namespace

PlainViewCamera::PlainViewCamera(Ogre::Camera* camera)
    : ViewCamera(camera)
{
}

void PlainViewCamera::reset()
{
    resetTarget();
    mCamera->setOrthoWindowWidth(kInitialWidth);
}

void PlainViewCamera::apply()
{
    // Forces the update() below to run, even if nothing has changed since the last one.
    mDirty = true;
    mCamera->enableReflection(Ogre::Plane(Ogre::Vector3::UNIT_Z, 0.0f));
    mCamera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
    mCamera->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    update();
}

// Index of the axis the camera looks along: 0 for x, 1 for y, 2 for z. In an orthographic view,
// moving along it does not change the size of what is seen, so update() and zoom() treat that
// coordinate apart from the other two.
int PlainViewCamera::viewingAxis() const
{
    switch (mPlainType) {
    case VT_LEFT:
    case VT_RIGHT:
        return 0;
    case VT_BACK:
    case VT_FRONT:
        return 2;
    default:
        return 1;
    }
}

void PlainViewCamera::setType(ViewType type)
{
    // Taken before the window is reset to its initial width further down, so the distance follows
    // the window height from before the call. A height of 50 gives d = 500, a near clip of 0.001 *
    // 1000 = 1 and a far clip of 100 * 1000 = 100000.
    const float d = kDistancePerHeight * mCamera->getOrthoWindowHeight();
    const Ogre::Vector3 t = mTargetPoint;
    const auto look = [this](const Ogre::Vector3& direction, const Ogre::Vector3& position) {
        mCamera->setDirection(direction);
        mCamera->setPosition(position);
    };
    // Straight up or down is parallel to the fixed yaw axis, from which setDirection could not
    // derive a sideways axis. The camera is pitched a quarter turn from the identity orientation
    // instead.
    const auto lookVertically = [this](float pitch, const Ogre::Vector3& position) {
        mCamera->setOrientation(Ogre::Quaternion::IDENTITY);
        mCamera->pitch(Ogre::Radian(pitch));
        mCamera->setPosition(position);
    };
    switch (type) {
    case VT_BACK:
        look(Ogre::Vector3::UNIT_Z, {t.x, t.y, -d});
        break;
    case VT_FRONT:
        look(Ogre::Vector3::NEGATIVE_UNIT_Z, {t.x, t.y, d});
        break;
    case VT_TOP:
        lookVertically(-Ogre::Math::HALF_PI, {t.x, d, t.z});
        break;
    case VT_BOTTOM:
        lookVertically(Ogre::Math::HALF_PI, {t.x, -d, t.z});
        break;
    case VT_LEFT:
        look(Ogre::Vector3::UNIT_X, {-d, t.y, t.z});
        break;
    case VT_RIGHT:
        look(Ogre::Vector3::NEGATIVE_UNIT_X, {d, t.y, t.z});
        break;
    default:
        break;
    }
    // The framing code picks its axes from mPlainType, so it must change before retarget() sets
    // the target again.
    mPlainType = type;
    mCamera->setOrthoWindowWidth(kInitialWidth);
    mCamera->setNearClipDistance(kNearPerDistance * 2 * d);
    mCamera->setFarClipDistance(kFarPerDistance * 2 * d);
    retarget();
}

// Sets an object or entity target again after a change of direction. Other kinds of target are
// left alone.
void PlainViewCamera::retarget()
{
    if (mTargetType == TT_OBJECT)
        setTarget(mTargetObject, true);
    else if (mTargetType == TT_ENTITY)
        setTarget(mTargetEntity);
}

// The second argument is ignored, since the direction follows from the view type. The size is the
// window height, the same quantity getFocalLength() returns.
void PlainViewCamera::set(const Ogre::Vector3& position, const Ogre::Vector3&, float size)
{
    mTargetPoint = position;
    mCamera->setPosition(position);
    mCamera->setOrthoWindowHeight(size);
    mDirty = true;
    update();
    setTarget(mCamera->getPosition());
}

void PlainViewCamera::move(const Ogre::Vector3& offset)
{
    mCamera->move(kMoveScale * offset);
    // The target follows the camera; otherwise a later update() would pull the camera back over
    // the old one.
    setTarget(mCamera->getPosition());
}

void PlainViewCamera::moveRelative(const Ogre::Vector3& offset)
{
    mCamera->moveRelative(kMoveScale * offset);
    setTarget(mCamera->getPosition());
}

float PlainViewCamera::getFocalLength() const
{
    return mCamera->getOrthoWindowHeight();
}

// Lines the camera up with its target without changing its distance. In a front view, a target at
// (10, 20, 0) and a camera at (0, 0, 1000) give (10, 20, 1000).
void PlainViewCamera::update()
{
    if (!mDirty)
        return;
    mDirty = false;
    Ogre::Vector3 p = mCamera->getPosition();
    const Ogre::Vector3 t = getTarget();
    const int axis = viewingAxis();
    for (int i = 0; i < 3; ++i) {
        if (i != axis)
            p[i] = t[i];
    }
    mCamera->setPosition(p);
}

void PlainViewCamera::zoom(float factor, const Ogre::Ray& ray, float limit)
{
    // The limit stops zooming out only; zooming in is still possible from beyond it.
    if (factor > 1.0f && mCamera->getOrthoWindowHeight() >= limit)
        return;
    Ogre::Vector3 p = flippedZ(mCamera->getPosition());
    Ogre::Vector3 o = ray.getOrigin();
    const int axis = viewingAxis();
    // Dropping the depth keeps the move within the view plane.
    p[axis] = 0.0f;
    o[axis] = 0.0f;
    // A quarter of the way from the view's centre to the cursor, whatever the factor. With the
    // cursor 100 units off centre and a factor of 0.75, the camera moves 25 and the remaining 75
    // is the same share of the narrower window, so the point stays under the cursor.
    const Ogre::Vector3 v = kZoomShare * (o - p);
    mCamera->move(factor < 1.0f ? flippedZ(v) : -flippedZ(v));
    mCamera->setOrthoWindowWidth(mCamera->getOrthoWindowWidth() * factor);
    setTarget(mCamera->getPosition());
}

// Moves the camera outside the box if it stands short of the side it looks at, changing the depth
// coordinate alone. In a right view with the box ending at x = 200, a camera at 150 goes to 220,
// while one at 500 stays.
void PlainViewCamera::checkVisibility(const Ogre::AxisAlignedBox& box)
{
    Ogre::Vector3 p = mCamera->getPosition();
    const Ogre::Vector3& lo = box.getMinimum();
    const Ogre::Vector3& hi = box.getMaximum();
    switch (mPlainType) {
    case VT_BACK:
        if (p.z > lo.z)
            p.z = kOutside * lo.z;
        break;
    case VT_FRONT:
        if (p.z < hi.z)
            p.z = kOutside * hi.z;
        break;
    case VT_TOP:
        if (p.y < hi.y)
            p.y = kOutside * hi.y;
        break;
    case VT_BOTTOM:
        if (p.y > lo.y)
            p.y = kOutside * lo.y;
        break;
    case VT_LEFT:
        if (p.x > lo.x)
            p.x = kOutside * lo.x;
        break;
    case VT_RIGHT:
        if (p.x < hi.x)
            p.x = kOutside * hi.x;
        break;
    default:
        return;
    }
    mCamera->setPosition(p);
}

void PlainViewCamera::fitTo(const void* target, TargetType type)
{
    const TargetBounds bounds = TargetBounds::of(target, type);
    if (!bounds.usable)
        return;
    const Ogre::Matrix4& view = mCamera->getViewMatrix();
    Ogre::AxisAlignedBox viewBox;
    // In view space the box's x and y sizes are the width and height on screen, whichever side is
    // being viewed.
    for (const Ogre::Vector3& corner : bounds.corners)
        viewBox.merge(view * corner);
    float w = viewBox.getSize().x;
    float h = viewBox.getSize().y;
    if (type == TT_ENTITY) {
        // Ogre enlarges mesh bounds by the padding factor on both sides, hence the 2. A factor of
        // 0.01 makes 100 units measure 102, and dividing by 1.02 gives 100 again.
        const float padding = 1.0f + 2.0f * Ogre::MeshManager::getSingleton().getBoundsPaddingFactor();
        w /= padding;
        h /= padding;
    }
    // Only the width is set, and the height follows from the aspect ratio, so the height needed is
    // converted to a width first. A 100 by 100 target at aspect ratio 2 gives 1.3 * 200 = 260 wide
    // and 130 high.
    mCamera->setOrthoWindowWidth(kFitMargin * std::max(w, mCamera->getAspectRatio() * h));
    // The centre is the box's minimum corner plus half the measured size, with z negated for the
    // reflection. In a left view, b.z = 10 and w = 40 give z = -30.
    const Ogre::Vector3& b = bounds.untransformed.getMinimum();
    Ogre::Vector3 point;
    switch (mPlainType) {
    case VT_BACK:
    case VT_FRONT:
        point = {b.x + w / 2, b.y + h / 2, 0.0f};
        break;
    case VT_LEFT:
    case VT_RIGHT:
        point = {0.0f, b.y + h / 2, -b.z - w / 2};
        break;
    default:
        point = {b.x + w / 2, 0.0f, -b.z - h / 2};
        break;
    }
    setTarget(point);
    // This changes depth only, so the centring just done is kept.
    checkVisibility(bounds.untransformed);
}

// Frames a rectangle given by two opposite corners in any order, either in viewport pixels or in
// the view's own plane coordinates. The two lists are not used.
void PlainViewCamera::fitTo(float x1, float y1, float x2, float y2, std::vector<Object*>&, std::vector<Ogre::Ray>&,
                            bool pixels)
{
    const float left = std::min(x1, x2), right = std::max(x1, x2);
    const float top = std::min(y1, y2), bottom = std::max(y1, y2);
    // A rectangle flat in one direction still counts as having an area, since the other side sets
    // the window size.
    const bool noArea = left == right && top == bottom;
    float w = 0.0f;
    float h = 0.0f;
    if (pixels) {
        const Ogre::Viewport* viewport = mCamera->getViewport();
        if (!viewport)
            return;
        const float vw = static_cast<float>(viewport->getActualWidth());
        const float vh = static_cast<float>(viewport->getActualHeight());
        const auto origin = [&](float x, float y) {
            return flippedZ(mCamera->getCameraToViewportRay(x / vw, y / vh).getOrigin());
        };
        // A single clicked point only recentres the view and leaves the zoom as it is. The corners
        // are cast after this, which does no harm because only the size of their box is used.
        setTarget(origin((left + right) / 2, (top + bottom) / 2));
        if (noArea)
            return;
        const Ogre::Matrix4& view = mCamera->getViewMatrix();
        Ogre::AxisAlignedBox box;
        for (const Ogre::Vector3& corner :
             {origin(left, top), origin(right, top), origin(left, bottom), origin(right, bottom)})
            box.merge(view * corner);
        w = box.getSize().x;
        h = box.getSize().y;
    } else {
        if (noArea)
            return;
        switch (mPlainType) {
        case VT_BACK:
        case VT_FRONT:
            setTarget(Ogre::Vector3((left + right) / 2, (top + bottom) / 2, 0.0f));
            break;
        case VT_TOP:
        case VT_BOTTOM:
            // Vertical coordinates run along z here, and horizontal ones do so in the side views
            // below; both are negated for the reflection.
            setTarget(Ogre::Vector3((left + right) / 2, 0.0f, -(top + bottom) / 2));
            break;
        default:
            setTarget(Ogre::Vector3(0.0f, (top + bottom) / 2, -(left + right) / 2));
            break;
        }
        w = std::abs(right - left);
        h = std::abs(bottom - top);
    }
    mCamera->setOrthoWindowWidth(std::max(w, mCamera->getAspectRatio() * h));
}

} // namespace render
