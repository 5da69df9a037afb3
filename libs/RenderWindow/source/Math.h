#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace render {

// Single-precision forms of the geometry library's queries.
class Math
{
public:
    // Writes the (possibly rejected) intersection point to out, as the library does.
    static bool intersectsSegmentSegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                         const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                         Ogre::Vector2& out);

    // The line, ray and segment forms; a ray starts at its first point and runs through its
    // second. Parallel lines give false with out = a1.
    static bool intersectsLineLine(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                   const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                   Ogre::Vector2& out);
    static bool intersectsLineSegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                      const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                      Ogre::Vector2& out);
    static bool intersectsLineRay(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                  const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                  Ogre::Vector2& out);
    static bool intersectsRayRay(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                 const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                 Ogre::Vector2& out);
    static bool intersectsRaySegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                     const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                     Ogre::Vector2& out);
    static bool intersectsSegmentRay(const Ogre::Vector2& s1, const Ogre::Vector2& s2,
                                     const Ogre::Vector2& r1, const Ogre::Vector2& r2,
                                     Ogre::Vector2& out);

    // Rotation about Y taking (1, 0, 0) to (d.x, 0, d.y) for a unit d; unchecked.
    static Ogre::Quaternion toQuaternion(const Ogre::Vector2& d);
};

} // namespace render
