#include "Views/MeasurementTapeOverlay.h"

#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/MeasurementHelpers.h"

namespace render {

void MeasurementTapeOverlay::setVisible(bool on)
{
    if (on)
        MeasurementHelpers::measurementOverlay()->show();
    else
        MeasurementHelpers::measurementOverlay()->hide();
}

void MeasurementTapeOverlay::clearDimensionLines()
{
    OgreDimensionOverlayElement* element = MeasurementHelpers::measurementOverlay();
    // An empty element stays as it is: nothing to rebuild.
    if (!element->lines().empty() || !element->dimensionLines().empty())
        element->clearDimentions();
}

void MeasurementTapeOverlay::setCharHeight(float height)
{
    OgreDimensionOverlayElement* element = MeasurementHelpers::measurementOverlay();
    if (element->getCharHeight() != height)
        element->setCharHeight(height);
}

void MeasurementTapeOverlay::addDimensionLine(const Ogre::Vector2& lineStart, const Ogre::Vector2& lineEnd,
                                              const Ogre::Vector2& anchorStart, const Ogre::Vector2& anchorEnd,
                                              const std::string& label, bool hovered)
{
    MeasurementHelpers::measurementOverlay()->addDimensionLine(anchorStart, anchorEnd, lineStart, lineEnd,
                                                               Ogre::UTFString(label), hovered);
}

bool MeasurementTapeOverlay::getDimensioningHoveringData(OgreView* view, const Ogre::Ray& ray,
                                                         OgreEngine::ObjectType type, DimensionHoveringData& data,
                                                         Ogre::Vector3& point)
{
    return MeasurementHelpers::getDimensioningHoveringData(view, ray, type, data, point);
}

} // namespace render
