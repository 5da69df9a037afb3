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

namespace {

using Query = bool (*)(const geometry::Vec2&, const geometry::Vec2&, const geometry::Vec2&,
                       const geometry::Vec2&, geometry::Vec2&);

bool forward(Query query, const Ogre::Vector2& a1, const Ogre::Vector2& a2,
             const Ogre::Vector2& b1, const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    geometry::Vec2 point;
    const bool hit = query(toVec2(a1), toVec2(a2), toVec2(b1), toVec2(b2), point);
    out = toVector2(point);
    return hit;
}

} // namespace

bool Math::intersectsLineLine(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                              const Ogre::Vector2& b1, const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    return forward(geometry::intersectLineLine, a1, a2, b1, b2, out);
}

bool Math::intersectsLineSegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                 const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                 Ogre::Vector2& out)
{
    return forward(geometry::intersectLineSegment, a1, a2, b1, b2, out);
}

bool Math::intersectsLineRay(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                             const Ogre::Vector2& b1, const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    return forward(geometry::intersectLineRay, a1, a2, b1, b2, out);
}

bool Math::intersectsRayRay(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                            const Ogre::Vector2& b1, const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    return forward(geometry::intersectRayRay, a1, a2, b1, b2, out);
}

bool Math::intersectsRaySegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2,
                                const Ogre::Vector2& b1, const Ogre::Vector2& b2,
                                Ogre::Vector2& out)
{
    return forward(geometry::intersectRaySegment, a1, a2, b1, b2, out);
}

bool Math::intersectsSegmentRay(const Ogre::Vector2& s1, const Ogre::Vector2& s2,
                                const Ogre::Vector2& r1, const Ogre::Vector2& r2,
                                Ogre::Vector2& out)
{
    return intersectsRaySegment(r1, r2, s1, s2, out);
}

Ogre::Quaternion Math::toQuaternion(const Ogre::Vector2& d)
{
    float angle = std::acos(d.x);
    if (d.y > 0.0f)
        angle = -angle;
    return Ogre::Quaternion(Ogre::Radian(angle), Ogre::Vector3::UNIT_Y);
}

} // namespace render
