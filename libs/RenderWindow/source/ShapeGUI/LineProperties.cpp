/*
 * Recomputes the dependent values of an edge after one of them is edited. Edits to points or delta
 * go through followPoints, edits to length or angle through followPolar, which keeps the first
 * point fixed.
 */
#include "ShapeGUI/LineProperties.h"

#include <OgreMath.h>

#include <cmath>

LineProperties::LineProperties(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    set(a, b);
}

void LineProperties::set(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    first = a;
    second = b;
    followPoints();
}

void LineProperties::updateLengthChanged(float value)
{
    length = value;
    followPolar();
}

void LineProperties::updateAngleChanged(float degrees)
{
    angle = degrees;
    followPolar();
}

void LineProperties::updateFirstChanged(const Ogre::Vector2& point)
{
    first = point;
    followPoints();
}

void LineProperties::updateSecondChanged(const Ogre::Vector2& point)
{
    second = point;
    followPoints();
}

void LineProperties::updateDeltaChanged(const Ogre::Vector2& d)
{
    second = first + d;
    followPoints();
    // followPoints has just derived delta by subtraction, which can differ in the last bits; this
    // restores the typed value.
    delta = d;
}

void LineProperties::followPoints()
{
    delta = second - first;
    length = delta.length();
    // A delta of (3, 4) gives length 5 and about 53.13 degrees. Coinciding points give length 0
    // and angle 0.
    angle = std::atan2(delta.y, delta.x) * Ogre::Math::fRad2Deg;
}

void LineProperties::followPolar()
{
    const float radians = angle * Ogre::Math::fDeg2Rad;
    // From (1, 1) with length 5 and angle 90, second lands at about (1, 6).
    second = first + Ogre::Vector2(std::cos(radians), std::sin(radians)) * length;
    delta = second - first;
}
