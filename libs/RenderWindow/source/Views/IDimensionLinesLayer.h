#pragma once

#include "Views/DimensionItem.h"
#include "Views/IMeasurementOverlay.h"

#include <OgreVector.h>

#include <vector>

namespace render {

// The overlay layer that draws a dimension tool's lines and hover, as the tool binds and asks it.
class IDimensionLinesLayer
{
public:
    virtual ~IDimensionLinesLayer() = default;
    // Not owned; read before every frame.
    virtual void setDimLines(std::vector<DimensionItem>* items, DimensionHoveringData* hovering) = 0;
    // The first line whose last drawn label band holds the projected render-frame point; -1 for none.
    virtual int getDimAtPoint(const Ogre::Vector3& point) const = 0;
};

} // namespace render
