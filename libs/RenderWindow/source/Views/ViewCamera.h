#pragma once

#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre {
class Camera;
class Entity;
class Ray;
} // namespace Ogre

namespace render {

class Object;

// Drives one engine camera for a view: where it stands, what it looks at (a point, an
// entity or a render object), how it zooms and frames. Both kinds render the scene mirrored
// in Z. The camera is not owned; every move sets the dirty flag that update consumes.
class ViewCamera
{
public:
    enum TargetType : std::int32_t { TT_POINT = 0, TT_ENTITY, TT_OBJECT };
    // The plain directions, numbered as the view types minus one.
    enum ViewType : std::int32_t { VT_PERSPECTIVE = 0, VT_BACK, VT_FRONT, VT_TOP, VT_BOTTOM, VT_LEFT, VT_RIGHT };

    // What a view remembers of a controller and hands back through set.
    struct State
    {
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        Ogre::Vector3 orientation = Ogre::Vector3::ZERO;
        float focalLength = 0.0f;
    };

    explicit ViewCamera(Ogre::Camera* camera);
    // Copies the camera, the point, the type and the fit target; entity and object targets
    // are not taken.
    ViewCamera(const ViewCamera& other);
    ViewCamera& operator=(const ViewCamera&) = delete;
    virtual ~ViewCamera();

    virtual void reset() = 0;
    virtual void apply() = 0;
    virtual void setType(ViewType type);
    virtual void move(const Ogre::Vector3& offset) = 0;
    virtual void moveRelative(const Ogre::Vector3& offset) = 0;
    virtual void rotate(float yaw, float pitch, float roll);
    // factor < 1 zooms in; limit is the largest size that zooming out reaches.
    virtual void zoom(float factor, const Ogre::Ray& ray, float limit) = 0;
    virtual void setFocalLength(float focalLength);
    virtual void fitTo(const Ogre::Entity* entity);
    virtual void fitTo(const Object* object);
    // A null target changes nothing; so does one without a node or with an empty, infinite
    // or not finite box.
    virtual void fitTo(const void* target, TargetType type) = 0;
    virtual void fitTo(float x1, float y1, float x2, float y2, std::vector<Object*>& objects,
                       std::vector<Ogre::Ray>& rays, bool pixels) = 0;
    virtual void update() = 0;
    virtual void set(const Ogre::Vector3& position, const Ogre::Vector3& angles, float size) = 0;
    virtual float getFocalLength() const;
    virtual Ogre::Vector3 getTarget() const;
    virtual Ogre::Vector3 getOrientation() const;
    virtual Ogre::Vector3 getPosition() const;

    void setTarget(const Ogre::Vector3& point);
    void setTarget(const Ogre::Entity* entity);
    void setTarget(const Object* object, bool fit);

    State state() const { return {getPosition(), getOrientation(), getFocalLength()}; }
    Ogre::Camera* camera() const { return mCamera; }
    void setCamera(Ogre::Camera* camera) { mCamera = camera; }
    TargetType targetType() const { return mTargetType; }
    bool isDirty() const { return mDirty; }

protected:
    // The resetting part common to both kinds.
    void resetTarget();

    Ogre::Camera* mCamera;
    bool mDirty = true;
    Ogre::Vector3 mTargetPoint = Ogre::Vector3::ZERO;
    TargetType mTargetType = TT_POINT;
    const void* mFitTarget = nullptr;
    const Ogre::Entity* mTargetEntity = nullptr;
    const Object* mTargetObject = nullptr;
};

} // namespace render
