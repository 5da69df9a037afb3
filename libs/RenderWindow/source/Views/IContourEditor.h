#pragma once

class QWidget;

namespace Ogre {
class Camera;
}

namespace render {

class ContourPoint;
class OgreView;

// The outline editor of one board as the view and its layout drive it.
class IContourEditor
{
public:
    virtual ~IContourEditor() = default;
    virtual void setOwnerView(OgreView* view) = 0;
    virtual void setCamera(Ogre::Camera* camera) = 0;
    // Forgets the remembered point count, so that the next update rebuilds the meshes.
    virtual void resetPointCount() = 0;
    virtual void update() = 0;
    virtual void setFractionalInfo(bool on) = 0;
    virtual QWidget* getToolBar() const = 0;
    virtual void updateToolBar() = 0;
    // Whether the outline would cross itself with that point replaced.
    virtual bool checkIntersections(int index, const ContourPoint& point) = 0;
};

} // namespace render
