#pragma once

#include <OgreVector.h>

// The values of one straight edge as the shape panels show them, kept consistent when one of
// them is edited: delta = second - first, length = |delta|, angle = the direction of delta in
// degrees (-180 to 180). A typed length or angle stays exactly as typed. Floats throughout,
// nothing rounded.
class LineProperties
{
public:
    LineProperties() = default;
    LineProperties(const Ogre::Vector2& first, const Ogre::Vector2& second);

    void set(const Ogre::Vector2& first, const Ogre::Vector2& second);
    // The second point moves along the stored angle; a negative length is taken as it is.
    void updateLengthChanged(float length);
    void updateAngleChanged(float degrees);
    void updateFirstChanged(const Ogre::Vector2& first);
    void updateSecondChanged(const Ogre::Vector2& second);
    void updateDeltaChanged(const Ogre::Vector2& delta);

    float length = 0.0f;
    float angle = 0.0f;
    Ogre::Vector2 first{0.0f, 0.0f};
    Ogre::Vector2 second{0.0f, 0.0f};
    Ogre::Vector2 delta{0.0f, 0.0f};

private:
    void followPoints();
    void followPolar();
};
