#include "CachedContour.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// The engine's box refuses NaN; such a coordinate counts as 0, as in the triangulation.
float finite(float value)
{
    return std::isnan(value) ? 0.0f : value;
}

} // namespace

Ogre::AxisAlignedBox CachedContour::getBound() const
{
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector2& p : points) {
        box.merge(Ogre::Vector3(finite(p.x), finite(bottom), finite(p.y)));
        box.merge(Ogre::Vector3(finite(p.x), finite(top), finite(p.y)));
    }
    return box;
}

void CachedContour::tesselate() {}

bool CachedContour::getSide()
{
    return true;
}

void CachedContour::insert(unsigned long i, const Ogre::Vector2& p)
{
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(i, points.size())), p);
}

int CachedContour::getType() const
{
    return 1;
}

} // namespace render
