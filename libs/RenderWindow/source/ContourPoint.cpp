#include "ContourPoint.h"

namespace render {

ContourPoint::ContourPoint(const Ogre::Vector2& at)
    : location(at)
{
}

ContourPoint::ContourPoint(const ContourPoint& other)
    : location(other.location)
    , tangent1(other.tangent1)
    , tangent2(other.tangent2)
    , flags(other.flags)
    , first(other.first)
    , end(other.end)
    , profileStart(other.profileStart)
    , profileEnd(other.profileEnd)
    , skippedCount(other.skippedCount)
{
}

bool ContourPoint::operator==(const ContourPoint& other) const
{
    if (location.x != other.location.x || location.y != other.location.y || flags != other.flags)
        return false;
    if (leavesCurved() && (tangent2.x != other.tangent2.x || tangent2.y != other.tangent2.y))
        return false;
    if (arrivesCurved() && (tangent1.x != other.tangent1.x || tangent1.y != other.tangent1.y))
        return false;
    return true;
}

} // namespace render
