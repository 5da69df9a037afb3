#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreRay.h>
#include <OgreVector.h>

namespace Ogre {
class Camera;
class RenderTargetListener;
} // namespace Ogre

namespace render {

// The per-view dimension tool as the view uses it.
class IDimensioningCoordinator
{
public:
    virtual ~IDimensioningCoordinator() = default;
    virtual void setCamera(Ogre::Camera* camera) = 0;
    // The view's overlay layer; not owned (the view deletes it).
    virtual void setOgreViewTitle(Ogre::RenderTargetListener* title) = 0;
    virtual Ogre::RenderTargetListener* getOgreViewTitle() const = 0;
    // The box around the view's dimension lines; a null box when there are none.
    virtual Ogre::AxisAlignedBox getAABB() const = 0;
    // The character height of the dimension labels, in pixels.
    virtual float getCharHeight() const = 0;

    // Input while the view is in dimensioning mode; true: the view redraws. The screen
    // position is the pointer's share of the viewport's width and height.
    virtual bool notifyMouseClick(const Ogre::Ray& ray, const Ogre::Vector2& screenPosition) = 0;
    virtual bool notifyMouseMove(const Ogre::Ray& ray) = 0;
    virtual bool notifyMouseRelease() = 0;
    virtual bool notifyKeyPress(int key) = 0;
    virtual bool notifyKeyRelease(int key) = 0;
};

} // namespace render
