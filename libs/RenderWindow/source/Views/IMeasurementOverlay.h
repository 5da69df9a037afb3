#pragma once

#include "Engine/OgreEngine.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <string>

namespace render {

class OgreView;

// The dimension target under the pointer: two points of a dimension line or edge.
struct DimensionHoveringData
{
    bool valid = false;
    Ogre::Vector3 first = Ogre::Vector3::ZERO;
    Ogre::Vector3 second = Ogre::Vector3::ZERO;

    bool operator==(const DimensionHoveringData& other) const
    {
        return valid == other.valid && first == other.first && second == other.second;
    }
    bool operator!=(const DimensionHoveringData& other) const { return !(*this == other); }
};

// The shared 2D overlay the tape measure draws its lines in, and the dimension targets it
// can snap to. Screen points are viewport pixels, y from the bottom.
class IMeasurementOverlay
{
public:
    virtual ~IMeasurementOverlay() = default;
    virtual void setVisible(bool on) = 0;
    virtual void clearDimensionLines() = 0;
    virtual void setCharHeight(float height) = 0;
    virtual void addDimensionLine(const Ogre::Vector2& lineStart, const Ogre::Vector2& lineEnd,
                                  const Ogre::Vector2& anchorStart, const Ogre::Vector2& anchorEnd,
                                  const std::string& label, bool hovered) = 0;
    // Fills the data with the target under the ray and the point found on it; false when the
    // search could not run.
    virtual bool getDimensioningHoveringData(OgreView* view, const Ogre::Ray& ray, OgreEngine::ObjectType type,
                                             DimensionHoveringData& data, Ogre::Vector3& point) = 0;
};

} // namespace render
