#include "Views/ViewCamera.h"

#include <OgreCamera.h>

// Ogre 1.12 still places a camera that hangs on no node through the camera's own position and
// orientation; the views keep their cameras that way.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace render {

ViewCamera::ViewCamera(Ogre::Camera* camera)
    : mCamera(camera)
{
}

ViewCamera::ViewCamera(const ViewCamera& other)
    : mCamera(other.mCamera)
    , mTargetPoint(other.mTargetPoint)
    , mTargetType(other.mTargetType)
    , mFitTarget(other.mFitTarget)
{
}

ViewCamera::~ViewCamera() = default;

void ViewCamera::resetTarget()
{
    mTargetPoint = Ogre::Vector3::ZERO;
    mTargetType = TT_POINT;
    mFitTarget = nullptr;
}

void ViewCamera::setType(ViewType) {}
void ViewCamera::rotate(float, float, float) {}
void ViewCamera::setFocalLength(float) {}

void ViewCamera::fitTo(const Ogre::Entity* entity)
{
    fitTo(entity, TT_ENTITY);
}

void ViewCamera::fitTo(const Object* object)
{
    fitTo(object, TT_OBJECT);
}

float ViewCamera::getFocalLength() const
{
    return 0.0f;
}

Ogre::Vector3 ViewCamera::getTarget() const
{
    return Ogre::Vector3::ZERO;
}

Ogre::Vector3 ViewCamera::getOrientation() const
{
    return Ogre::Vector3::ZERO;
}

Ogre::Vector3 ViewCamera::getPosition() const
{
    // Where the camera stands, not its mirror image.
    return mCamera->getPosition();
}

void ViewCamera::setTarget(const Ogre::Vector3& point)
{
    mTargetType = TT_POINT;
    mFitTarget = nullptr;
    mTargetPoint = point;
    mDirty = true;
}

void ViewCamera::setTarget(const Ogre::Entity* entity)
{
    mTargetType = TT_ENTITY;
    mTargetEntity = entity;
    fitTo(entity, TT_ENTITY);
    mDirty = true;
}

void ViewCamera::setTarget(const Object* object, bool fit)
{
    mTargetType = TT_OBJECT;
    mTargetObject = object;
    if (fit)
        fitTo(object, TT_OBJECT);
    mDirty = true;
}

} // namespace render
