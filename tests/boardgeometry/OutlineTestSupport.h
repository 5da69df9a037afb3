#pragma once

#include "OuterContour.h"

#include <OgreVector.h>

#include <vector>

namespace testing_support {

// An outline through the given corners, straight edges, thickness 10.
inline render::OuterContour outlineOf(const std::vector<Ogre::Vector2>& corners, float thickness = 10.0f)
{
    render::OuterContour outline;
    for (const Ogre::Vector2& p : corners)
        outline.addPoint(p);
    outline.setHeight(thickness);
    return outline;
}

// Gives edge i a banding profile of that width over its whole length.
inline void band(render::OuterContour& outline, int i, float width)
{
    float a[] = {width};
    float b[] = {10.0f};
    outline.setEdge(i, render::Edge::eBanding, a, 1, b, 1, nullptr, 0, false, false);
}

inline std::vector<Ogre::Vector2> locations(const render::OuterContour& outline)
{
    std::vector<Ogre::Vector2> out;
    for (const auto& p : outline.controlPoints)
        out.push_back(p->location);
    return out;
}

inline bool near(const Ogre::Vector2& a, const Ogre::Vector2& b, float tolerance = 1e-4f)
{
    return a.distance(b) <= tolerance;
}

} // namespace testing_support
