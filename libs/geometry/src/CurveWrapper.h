#pragma once

#include "CubicBezier2.h"

#include <OgreVector.h>

#include <memory>

namespace geometry {

// Single-precision view of one cubic Bezier curve for the render side: adaptive sampling walk,
// nearest-parameter search and length. One walk per wrapper; not copied.
class CurveWrapper
{
public:
    CurveWrapper(const Ogre::Vector2& p0, const Ogre::Vector2& p1, const Ogre::Vector2& p2,
                 const Ogre::Vector2& p3);
    ~CurveWrapper();
    CurveWrapper(const CurveWrapper&) = delete;
    CurveWrapper& operator=(const CurveWrapper&) = delete;

    Ogre::Vector2 getPoint(float t) const;
    Ogre::Vector2 getTangent(float t) const;
    float getLength() const;

    // Writes the parameter of the sample nearest to point; true when it is near enough.
    bool pointOnCurve(const Ogre::Vector2& point, float& t) const;

    // Distance of c from the line through a and b, relative to |b - a| (NaN when a = b).
    static float getTolerance(const Vec2& a, const Vec2& b, const Vec2& c);

    // Next sample of the walk (start, adaptive points, end); false once the end was handed out.
    bool getNextPoint(Ogre::Vector2& point, Ogre::Vector2& normal, float tolerance, float& curvature);

    std::unique_ptr<CubicBezier2> curve;
    float current = -1.0f;
    float step = 0.0f;
};

} // namespace geometry
