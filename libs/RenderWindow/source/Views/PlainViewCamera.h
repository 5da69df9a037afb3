#pragma once

#include "Views/ViewCamera.h"

namespace Ogre {
class AxisAlignedBox;
}

namespace render {

// The orthographic camera of the six plain views: it looks along one axis at its target,
// mirrored about z = 0, and keeps outside what it frames.
class PlainViewCamera : public ViewCamera
{
public:
    explicit PlainViewCamera(Ogre::Camera* camera);
    PlainViewCamera(const PlainViewCamera& other) = default;

    void reset() override;
    void apply() override;
    void setType(ViewType type) override;
    void move(const Ogre::Vector3& offset) override;
    void moveRelative(const Ogre::Vector3& offset) override;
    void zoom(float factor, const Ogre::Ray& ray, float limit) override;
    using ViewCamera::fitTo;
    void fitTo(const void* target, TargetType type) override;
    void fitTo(float x1, float y1, float x2, float y2, std::vector<Object*>& objects, std::vector<Ogre::Ray>& rays,
               bool pixels) override;
    void update() override;
    void set(const Ogre::Vector3& position, const Ogre::Vector3& angles, float size) override;
    float getFocalLength() const override;
    Ogre::Vector3 getTarget() const override { return mTargetPoint; }

    // Moves the camera out of the box on the side it looks from.
    void checkVisibility(const Ogre::AxisAlignedBox& box);
    ViewType plainType() const { return mPlainType; }

private:
    // The coordinate along the viewing axis: 0 x, 1 y, 2 z.
    int viewingAxis() const;
    void retarget();

    ViewType mPlainType = VT_PERSPECTIVE;
};

} // namespace render
