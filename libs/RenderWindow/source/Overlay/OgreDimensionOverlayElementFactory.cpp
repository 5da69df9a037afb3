/*
 * Creates dimension elements for Ogre and reports the element class's own type name, so the name
 * requested and the name an element reports cannot differ.
 */
#include "Overlay/OgreDimensionOverlayElementFactory.h"

#include "Overlay/OgreDimensionOverlayElement.h"

namespace render {

Ogre::OverlayElement* OgreDimensionOverlayElementFactory::createOverlayElement(const Ogre::String& instanceName)
{
    return new OgreDimensionOverlayElement(instanceName);
}

const Ogre::String& OgreDimensionOverlayElementFactory::getTypeName() const
{
    return OgreDimensionOverlayElement::msTypeName;
}

} // namespace render
