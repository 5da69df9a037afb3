#pragma once

#include "SlantingActionData.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <functional>
#include <string>

class QWidget;

namespace Ogre {
class Camera;
class Viewport;
} // namespace Ogre

namespace render {

class OgreView;

// The slanting editor of one object as the view and its layout drive it.
class ISlantingEditor
{
public:
    virtual ~ISlantingEditor() = default;
    virtual void setOwnerView(OgreView* view) = 0;
    virtual void initSlantingWidget() = 0;
    virtual void setCamera(Ogre::Camera* camera) = 0;
    virtual QWidget* getSlantingWidget() const = 0;
    virtual void update(bool force, const Ogre::Vector3* point) = 0;
    // Picks a control point under the ray; true when the captured edge changed.
    virtual bool mousePress(const Ogre::Ray& ray, Ogre::Viewport* viewport) = 0;
    // Where each verified slant goes (the layout relays it); replaces the one before.
    virtual void setSlantingChangedListener(std::function<void(const SlantingActionData&)> listener) = 0;
    // The panel re-read from the board after a slant step was replayed on it.
    virtual void updateSlantingWidget() = 0;
    // Called by the listener, during the delivery, when the model refuses the slant: the board
    // takes the step back and the message is shown.
    virtual void refuseSlant(const std::string& message) = 0;
};

} // namespace render
