#include "Math.h"

#include "GeometryBridge.h"

#include <cmath>

namespace render {

bool Math::intersectsSegmentSegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                    const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                    Ogre::Vector2& out)
{
    geometry::Vec2 point;
    const bool hit = geometry::intersectSegmentSegment(toVec2(a1), toVec2(a2), toVec2(b1),
                                                       toVec2(b2), point);
    out = toVector2(point);
    return hit;
}

Ogre::Quaternion Math::toQuaternion(const Ogre::Vector2& d)
{
    float angle = std::acos(d.x);
    if (d.y > 0.0f)
        angle = -angle;
    return Ogre::Quaternion(Ogre::Radian(angle), Ogre::Vector3::UNIT_Y);
}

} // namespace render
