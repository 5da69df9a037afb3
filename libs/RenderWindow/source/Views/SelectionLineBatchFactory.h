#pragma once

#include <Overlay/OgreOverlayElementFactory.h>

namespace render {

// Makes the overlay element type "SelectionLineBatch"; the engine registers one at start-up.
class SelectionLineBatchFactory : public Ogre::OverlayElementFactory
{
public:
    Ogre::OverlayElement* createOverlayElement(const Ogre::String& instanceName) override;
    const Ogre::String& getTypeName() const override;
};

} // namespace render
