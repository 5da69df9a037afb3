#pragma once

#include "Views/ViewCamera.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix4.h>
#include <OgreRay.h>

#include <array>
#include <optional>
#include <utility>

namespace render {

struct TargetBounds;

// The orbiting perspective camera: it stands at the focal length from its target, turned by
// yaw, pitch and roll, and mirrors the world about the plane z = target.z.
class ModelViewCamera : public ViewCamera
{
public:
    explicit ModelViewCamera(Ogre::Camera* camera);
    // Takes the angles and the focal length; the clip object and the last framing are not taken.
    ModelViewCamera(const ModelViewCamera& other);

    void reset() override;
    void apply() override;
    void move(const Ogre::Vector3& offset) override;
    void moveRelative(const Ogre::Vector3& offset) override;
    void rotate(float yaw, float pitch, float roll) override;
    void zoom(float factor, const Ogre::Ray& ray, float limit) override;
    void setFocalLength(float focalLength) override;
    using ViewCamera::fitTo;
    void fitTo(const void* target, TargetType type) override;
    void fitTo(float x1, float y1, float x2, float y2, std::vector<Object*>& objects, std::vector<Ogre::Ray>& rays,
               bool pixels) override;
    void update() override;
    void set(const Ogre::Vector3& position, const Ogre::Vector3& angles, float focalLength) override;
    float getFocalLength() const override { return mFocalLength; }
    Ogre::Vector3 getTarget() const override;
    Ogre::Vector3 getOrientation() const override { return {mYaw, mPitch, mRoll}; }

    // The yaw, pitch and roll (radians, as set takes them) that look along the unit vector given,
    // upright: no roll, the camera's up above the horizon. Straight up or down, where any yaw
    // looks the same way, the yaw given is kept.
    static Ogre::Vector3 uprightAngles(const Ogre::Vector3& look, float keptYaw);

    bool flyMode() const { return mFly; }
    void setFlyMode(bool on) { mFly = on; }
    // The factor of the last zoom step of any perspective view in the process.
    static float previousZoomFactor() { return msPreviousFactor; }
    static void setPreviousZoomFactor(float factor) { msPreviousFactor = factor; }

    // Framing gives up after this many steps and keeps the camera where the last one left it.
    static constexpr int kMaxFitSteps = 100000;

private:
    // What a framing depends on: the same bounds seen from the same angles through the same lens
    // frame at the same focal length, which the last framing keeps for the next.
    struct FitInputs
    {
        const Ogre::Camera* camera;
        const void* target;
        Ogre::AxisAlignedBox world;
        std::array<Ogre::Vector3, 8> corners;
        Ogre::Vector3 centre;
        Ogre::Vector3 angles;
        Ogre::Real aspect;
        Ogre::Radian fovy;

        bool operator==(const FitInputs& other) const;
    };

    // Steps the focal length out from the target until the bounds fit.
    void stepToFit(const TargetBounds& bounds);
    void orient();
    Ogre::Matrix4 viewProjection() const;
    float nearestHitOn(const std::vector<Object*>& objects, const std::vector<Ogre::Ray>& rays, bool& found) const;

    float mYaw = 0.0f;
    float mPitch = 0.0f;
    float mRoll = 0.0f;
    float mFocalLength = 100.0f;
    Object* mClipObject = nullptr;
    bool mFly = false;
    std::optional<std::pair<FitInputs, float>> mLastFit;

    static float msPreviousFactor;
};

} // namespace render
