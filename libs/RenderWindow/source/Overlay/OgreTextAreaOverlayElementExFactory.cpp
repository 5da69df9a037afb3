#include "Overlay/OgreTextAreaOverlayElementExFactory.h"

#include "Overlay/OgreTextAreaOverlayElementEx.h"

namespace render {

Ogre::OverlayElement* OgreTextAreaOverlayElementExFactory::createOverlayElement(const Ogre::String& instanceName)
{
    return new OgreTextAreaOverlayElementEx(instanceName);
}

const Ogre::String& OgreTextAreaOverlayElementExFactory::getTypeName() const
{
    return OgreTextAreaOverlayElementEx::msTypeName;
}

} // namespace render
