#pragma once

#include <OgreVector.h>

class QWidget;

namespace Ogre {
class Camera;
}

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
};

} // namespace render
