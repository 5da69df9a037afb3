// The perspective orbit camera: placement, zoom toward the cursor and framing by stepping the
// focal length until the target fits.
#include "Views/ModelViewCamera.h"

#include "Object.h"
#include "Views/TargetBounds.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>

// Ogre 1.12 still places a camera that hangs on no node through the camera's own position and
// orientation; the views keep their cameras that way.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace render {

float ModelViewCamera::msPreviousFactor = 1.0f;

namespace {

constexpr float kInitialFocalLength = 100.0f;
// Near and far clip distances follow the focal length, never below these.
constexpr float kMinClipBase = 100.0f;
constexpr float kNearPerBase = 0.01f;
constexpr float kFarPerBase = 10.0f;
// How much of the cursor direction the zoom blends into the viewing direction.
constexpr float kZoomBlend = 0.25f;
constexpr float kClipMargin = 0.1f;
constexpr float kMinStep = 0.1f;
// The target fits when it spans at most the central 90 % of the view.
constexpr float kFitSpan = 1.1f;
constexpr float kFitEdge = 0.9f;
constexpr float kOversize = 100.0f;
// A look with less horizontal part than this is straight up or down: its yaw is left as it was.
constexpr float kVerticalLook = 1e-5f;

Ogre::Vector3 project(const Ogre::Matrix4& m, const Ogre::Vector3& p)
{
    const Ogre::Vector4 h = m * Ogre::Vector4(p.x, p.y, p.z, 1.0f);
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

} // namespace

ModelViewCamera::ModelViewCamera(Ogre::Camera* camera)
    : ViewCamera(camera)
{
}

ModelViewCamera::ModelViewCamera(const ModelViewCamera& other)
    : ViewCamera(other)
    , mYaw(other.mYaw)
    , mPitch(other.mPitch)
    , mRoll(other.mRoll)
    , mFocalLength(other.mFocalLength)
    , mFly(other.mFly)
{
    mDirty = true;
}

void ModelViewCamera::reset()
{
    resetTarget();
    mYaw = mPitch = mRoll = 0.0f;
    mFocalLength = kInitialFocalLength;
}

void ModelViewCamera::apply()
{
    mDirty = true;
    mCamera->disableReflection();
    mCamera->setProjectionType(Ogre::PT_PERSPECTIVE);
    mCamera->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    update();
}

void ModelViewCamera::orient()
{
    mCamera->setOrientation(Ogre::Quaternion::IDENTITY);
    mCamera->yaw(Ogre::Radian(mYaw));
    mCamera->pitch(Ogre::Radian(mPitch));
    mCamera->roll(Ogre::Radian(mRoll));
}

Ogre::Vector3 ModelViewCamera::uprightAngles(const Ogre::Vector3& look, float keptYaw)
{
    // orient() turns the camera's -Z by the yaw about Y, then by the pitch about its own X, to
    // (-sin yaw cos pitch, sin pitch, -cos yaw cos pitch).
    const float pitch = std::asin(std::clamp(look.y, -1.0f, 1.0f));
    const bool vertical = Ogre::Vector2(look.x, look.z).length() < kVerticalLook;
    const float yaw = vertical ? keptYaw : std::atan2(-look.x, -look.z);
    return {yaw, pitch, 0.0f};
}

void ModelViewCamera::set(const Ogre::Vector3& position, const Ogre::Vector3& angles, float focalLength)
{
    mYaw = angles.x;
    mPitch = angles.y;
    mRoll = angles.z;
    mFocalLength = focalLength;
    orient();
    mCamera->setPosition(position);
    setTarget(position + mCamera->getRealDirection() * focalLength);
    update();
}

void ModelViewCamera::move(const Ogre::Vector3& offset)
{
    setTarget(getTarget() + offset);
}

void ModelViewCamera::moveRelative(const Ogre::Vector3& offset)
{
    const Ogre::Vector3 u = mCamera->getRealOrientation() * offset;
    setTarget(getTarget() + Ogre::Vector3(u.x, u.y, -u.z));
}

void ModelViewCamera::rotate(float yaw, float pitch, float roll)
{
    mYaw += yaw;
    mPitch += pitch;
    mRoll += roll;
    mDirty = true;
}

void ModelViewCamera::setFocalLength(float focalLength)
{
    mFocalLength = focalLength;
    mDirty = true;
}

Ogre::Vector3 ModelViewCamera::getTarget() const
{
    switch (mTargetType) {
    case TT_ENTITY: {
        const auto* entity = mFitTarget ? static_cast<const Ogre::Entity*>(mFitTarget) : mTargetEntity;
        if (!entity || !entity->getParentNode())
            return Ogre::Vector3::ZERO;
        return entity->getParentNode()->_getDerivedPosition() + entity->getBoundingBox().getCenter();
    }
    case TT_OBJECT: {
        const auto* object = mFitTarget ? static_cast<const Object*>(mFitTarget) : mTargetObject;
        const Ogre::Entity* entity = object ? object->getEntity() : nullptr;
        return entity ? entity->getWorldBoundingBox(true).getCenter() : Ogre::Vector3::ZERO;
    }
    default:
        return mTargetPoint;
    }
}

void ModelViewCamera::update()
{
    if (!mDirty)
        return;
    mDirty = false;
    mCamera->disableReflection();
    orient();
    const Ogre::Vector3 target = getTarget();
    mCamera->setPosition(target - mCamera->getRealDirection() * mFocalLength);
    mCamera->enableReflection(Ogre::Plane(Ogre::Vector3::UNIT_Z, target));
    if (mClipObject && mClipObject->getSceneNode()) {
        // Zooming through a board would put the camera inside it: step back out.
        Ogre::AxisAlignedBox box = const_cast<Ogre::SceneNode*>(mClipObject->getSceneNode())->_getWorldAABB();
        if (box.isFinite()) {
            box.setExtents(box.getMinimum() - kClipMargin, box.getMaximum() + kClipMargin);
            if (box.contains(mCamera->getDerivedPosition()))
                mFocalLength += std::max(mFocalLength / 100.0f, kMinStep);
        }
    }
    mClipObject = nullptr;
    const float base = std::max(kMinClipBase, mFocalLength);
    mCamera->setNearClipDistance(kNearPerBase * base);
    mCamera->setFarClipDistance(kFarPerBase * base);
}

void ModelViewCamera::zoom(float factor, const Ogre::Ray& ray, float limit)
{
    const float distance = mFocalLength;
    const Ogre::Vector3 c = mCamera->getDerivedDirection();
    const Ogre::Vector3 r = ray.getDirection();
    Ogre::Vector3 n;
    float reference;
    if (factor < 1.0f) {
        n = (c + kZoomBlend * r).normalisedCopy();
        reference = msPreviousFactor >= 1.0f ? distance / msPreviousFactor : distance;
    } else {
        if (distance >= limit)
            return;
        const Ogre::Vector3 m = (-r + 2.0f * r.dotProduct(c) * c).normalisedCopy();
        n = (c + kZoomBlend * m).normalisedCopy();
        reference = distance / std::min(msPreviousFactor, 1.0f);
    }
    const Ogre::Vector3 target = getTarget();
    const Ogre::Vector3 from = target - c * reference;
    mClipObject = OgreEngine::instance()->intersectSceneRay(ray, OgreEngine::OT_BOARD);
    const std::pair<bool, Ogre::Real> hit = Ogre::Ray(from, n).intersects(Ogre::Plane(-c, target));
    setTarget(from + n * (hit.first ? hit.second : 0.0f));
    mFocalLength = distance * factor;
    msPreviousFactor = factor;
}

Ogre::Matrix4 ModelViewCamera::viewProjection() const
{
    return mCamera->getProjectionMatrixWithRSDepth() * mCamera->getViewMatrix();
}

void ModelViewCamera::fitTo(const void* target, TargetType type)
{
    const TargetBounds bounds = TargetBounds::of(target, type);
    if (!bounds.usable)
        return;
    const TargetType keptType = mTargetType;
    const void* keptFit = mFitTarget;
    mTargetType = type;
    mFitTarget = target;
    const FitInputs inputs{mCamera,
                           target,
                           bounds.world,
                           bounds.corners,
                           getTarget(),
                           {mYaw, mPitch, mRoll},
                           mCamera->getAspectRatio(),
                           mCamera->getFOVy()};
    // The clip object may push the camera back at the first step: such a framing is neither
    // taken from the last one nor kept.
    const bool clipped = mClipObject != nullptr;
    if (!clipped && mLastFit && mLastFit->first == inputs) {
        mFocalLength = mLastFit->second;
        mDirty = true;
        update();
    } else {
        stepToFit(bounds);
        if (clipped)
            mLastFit.reset();
        else
            mLastFit.emplace(inputs, mFocalLength);
    }
    mTargetType = keptType;
    mFitTarget = keptFit;
}

bool ModelViewCamera::FitInputs::operator==(const FitInputs& other) const
{
    return camera == other.camera && target == other.target && world == other.world && corners == other.corners &&
           centre == other.centre && angles == other.angles && aspect == other.aspect && fovy == other.fovy;
}

void ModelViewCamera::stepToFit(const TargetBounds& bounds)
{
    mFocalLength = 0.0f;
    const Ogre::Vector3 size = bounds.world.getSize();
    const float step = std::max(std::max({size.x, size.y, size.z}) / 15.0f, kMinStep);
    for (int i = 0; i < kMaxFitSteps; ++i) {
        mFocalLength += step;
        mDirty = true;
        update();
        if (bounds.world.contains(mCamera->getDerivedPosition()))
            continue;
        const Ogre::Matrix4 m = viewProjection();
        Ogre::AxisAlignedBox projected;
        for (const Ogre::Vector3& corner : bounds.corners)
            projected.merge(project(m, corner));
        const Ogre::Vector3& lo = projected.getMinimum();
        const Ogre::Vector3& hi = projected.getMaximum();
        const bool pastEdge = hi.x > kFitEdge || hi.y > kFitEdge || lo.x < -kFitEdge || lo.y < -kFitEdge;
        const float width = pastEdge ? kOversize : hi.x - lo.x;
        const float height = pastEdge ? 0.0f : hi.y - lo.y;
        if (kFitSpan * height <= 2.0f && kFitSpan * width <= 2.0f)
            break;
    }
}

float ModelViewCamera::nearestHitOn(const std::vector<Object*>& objects, const std::vector<Ogre::Ray>& rays,
                                    bool& found) const
{
    Ogre::SceneManager* scene = mCamera->getSceneManager();
    Ogre::RaySceneQuery* query = scene->createRayQuery(Ogre::Ray(), 0xFFFFFFFF);
    query->setSortByDistance(true);
    float nearest = 0.0f;
    found = false;
    for (size_t i = 0; i < objects.size() && i < rays.size(); ++i) {
        query->setRay(rays[i]);
        const Ogre::Entity* wanted = objects[i] ? objects[i]->getEntity() : nullptr;
        for (const Ogre::RaySceneQueryResultEntry& entry : query->execute()) {
            if (entry.movable != wanted)
                continue;
            if (!found || entry.distance < nearest)
                nearest = entry.distance;
            found = true;
            break;
        }
    }
    scene->destroyQuery(query);
    return nearest;
}

void ModelViewCamera::fitTo(float x1, float y1, float x2, float y2, std::vector<Object*>& objects,
                            std::vector<Ogre::Ray>& rays, bool)
{
    const Ogre::Viewport* viewport = mCamera->getViewport();
    if (!viewport)
        return;
    const float left = std::min(x1, x2), right = std::max(x1, x2);
    const float top = std::min(y1, y2), bottom = std::max(y1, y2);
    const float w = static_cast<float>(viewport->getActualWidth());
    const float h = static_cast<float>(viewport->getActualHeight());
    const Ogre::Ray centre = mCamera->getCameraToViewportRay((left + right) / 2 / w, (top + bottom) / 2 / h);
    Ogre::Plane plane(centre.getDirection(), getTarget());
    if (objects.empty() || rays.empty()) {
        const std::pair<bool, Ogre::Real> hit = centre.intersects(plane);
        if (!hit.first)
            return;
        setTarget(centre.getPoint(hit.second));
    } else {
        bool found = false;
        const float distance = nearestHitOn(objects, rays, found);
        if (found) {
            setTarget(centre.getPoint(distance));
            plane = Ogre::Plane(centre.getDirection(), mTargetPoint);
        }
    }
    const float xs[4] = {left, right, left, right};
    const float ys[4] = {top, top, bottom, bottom};
    Ogre::Vector3 points[4];
    for (int i = 0; i < 4; ++i) {
        const Ogre::Ray ray = mCamera->getCameraToViewportRay(xs[i] / w, ys[i] / h);
        const std::pair<bool, Ogre::Real> hit = ray.intersects(plane);
        points[i] = ray.getPoint(hit.first ? hit.second : 0.0f);
    }
    mFocalLength = 0.0f;
    for (int i = 0; i < kMaxFitSteps; ++i) {
        mFocalLength += std::max(mFocalLength / 100.0f, kMinStep);
        mDirty = true;
        update();
        const Ogre::Matrix4 m = viewProjection();
        Ogre::AxisAlignedBox projected;
        bool outside = false;
        for (const Ogre::Vector3& point : points) {
            const Ogre::Vector3 p = project(m, point);
            outside |= p.x < -1.0f || p.x > 1.0f || p.y < -1.0f || p.y > 1.0f;
            projected.merge(p);
        }
        const Ogre::Vector3 span = projected.getSize();
        const float width = outside ? kOversize : span.x;
        const float height = outside ? 0.0f : span.y;
        if (width <= 2.0f && height <= 2.0f)
            break;
    }
}

} // namespace render
