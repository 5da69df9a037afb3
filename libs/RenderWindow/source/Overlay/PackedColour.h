#pragma once

#include <OgreColourValue.h>
#include <OgreVertexIndexData.h>

namespace render {

// A colour in the render system's vertex colour format (VET_COLOUR).
inline Ogre::uint32 packedColour(const Ogre::ColourValue& colour)
{
    return Ogre::VertexElement::convertColourValue(colour, Ogre::VertexElement::getBestColourVertexElementType());
}

} // namespace render
