#pragma once

#include "View.h"
#include "Views/DimensionItem.h"

#include <OgreVector.h>

#include <string>

namespace render {

// Where a dimension item's line goes on screen and what its label says, from its two projected
// points (view pixels, y up) and the pixels one model unit makes along x and y.
namespace DimensionLineLayout {

struct Drawn
{
    DimensionItem::LineOrientation orientation = DimensionItem::LO_ALIGNED;
    // The line's ends, derived from the first and the second point.
    Ogre::Vector2 firstEnd;
    Ogre::Vector2 secondEnd;
    // Unit direction of the offset in pixels (zero when the points coincide).
    Ogre::Vector2 offsetDirection;
};

// The pick band reaches this far to each side of a drawn line, in pixels.
constexpr float kPickReach = 18.0f;

// A horizontal item whose ends share a screen x (within a pixel) is drawn vertical and the
// reverse; an orientation outside 0 to 2 is drawn aligned. An offset under 0.1 % of the length
// becomes that much, on the positive side.
Drawn layOut(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& pixelsPerUnit,
             DimensionItem::LineOrientation orientation, float offset);

// The length the label shows, in model units, for the view type; the perspective view measures
// as Back and Front.
float findProjectedLength(const DimensionItem& item, DimensionItem::LineOrientation orientation,
                          View::ViewType viewType);

// Three decimals with trailing zeros (and a bare point) removed, or the imperial fraction.
std::string lengthLabel(float length, bool fractions);

} // namespace DimensionLineLayout

} // namespace render
