#pragma once

#include "Views/IMeasurementOverlay.h"

namespace render {

// The tape measure's lines in its own overlay element, red with their lengths.
class MeasurementTapeOverlay : public IMeasurementOverlay
{
public:
    void setVisible(bool on) override;
    void clearDimensionLines() override;
    void setCharHeight(float height) override;
    void addDimensionLine(const Ogre::Vector2& lineStart, const Ogre::Vector2& lineEnd,
                          const Ogre::Vector2& anchorStart, const Ogre::Vector2& anchorEnd, const std::string& label,
                          bool hovered) override;
    bool getDimensioningHoveringData(OgreView* view, const Ogre::Ray& ray, OgreEngine::ObjectType type,
                                     DimensionHoveringData& data, Ogre::Vector3& point) override;
};

} // namespace render
