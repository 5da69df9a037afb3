#pragma once

#include <OgreVector.h>

#include <vector>

namespace geometry {

// Closed polygon of an axis-aligned ellipse whose chords stay within a tolerance of the curve.
// One quadrant is sampled, the others mirrored, so the result is symmetric about both axes.
class EllipseBuilder
{
public:
    struct AnglePoint
    {
        float angle = 0.0f;
        Ogre::Vector2 point = Ogre::Vector2::ZERO;
        bool operator<(const AnglePoint& other) const;
    };

    struct Interval
    {
        AnglePoint startPoint;
        AnglePoint endPoint;
    };

    // size is the bounding rectangle; the semi-axes are half of it.
    EllipseBuilder(const Ogre::Vector2& center, const Ogre::Vector2& size, float tolerance);

    Ogre::Vector2 getPoint(float angle) const;

    // Replaces mPoints with 4 * (k - 1) points, clockwise for y up, the top point last.
    // Refuses (false, mPoints empty) a tolerance that is not above 0 or any value that is not
    // finite: the subdivision would never end.
    bool build();

    Ogre::Vector2 mCenter;
    Ogre::Vector2 mRadii;
    float mTolerance;
    std::vector<Ogre::Vector2> mPoints;
};

} // namespace geometry
