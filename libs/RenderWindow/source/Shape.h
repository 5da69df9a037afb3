/*
 * Declares the interface through which collision shapes are tested against each other, moved and
 * bounded, whatever their concrete kind.
 */
#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace render {

// A collision shape in a board's frame.
class Shape
{
public:
    // Virtual, so deleting through a Shape pointer also runs the derived destructor.
    virtual ~Shape();

    virtual bool intersects(const Shape* other, float tolerance) const = 0;
    virtual bool intersects1(const Shape* other) const = 0;
    virtual void transform(const Ogre::Matrix4& matrix) = 0;
    virtual void transform(const Ogre::Vector3& position, const Ogre::Quaternion& rotation) = 0;
    virtual const Ogre::AxisAlignedBox& getBound() const = 0;
    virtual int getType() const = 0;

    // The pointer is stored as given and never deleted here; its setter keeps ownership.
    void setUserData(void* data) { mUserData = data; }
    void* getUserData() const { return mUserData; }

protected:
    Shape() = default;

private:
    void* mUserData = nullptr;
};

} // namespace render
