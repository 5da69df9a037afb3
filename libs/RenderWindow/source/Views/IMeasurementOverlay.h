#pragma once

#include "Engine/OgreEngine.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <string>

namespace render {

class OgreView;

// The dimension target under the pointer, render frame: a hovered edge gives its two ends
// (isSegment), a hovered point gives isPoint with first equal to second.
struct DimensionHoveringData
{
    Ogre::Vector3 first = Ogre::Vector3::ZERO;
    Ogre::Vector3 second = Ogre::Vector3::ZERO;
    bool isSegment = true;
    bool isValid = false;
    bool isPoint = false;

    // Exact: a coordinate that is NaN makes a record unequal to every record, itself too.
    bool operator==(const DimensionHoveringData& other) const
    {
        return first.x == other.first.x && first.y == other.first.y && first.z == other.first.z &&
               second.x == other.second.x && second.y == other.second.y && second.z == other.second.z &&
               isSegment == other.isSegment && isValid == other.isValid && isPoint == other.isPoint;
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
