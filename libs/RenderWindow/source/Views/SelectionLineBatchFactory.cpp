/*
 * Creates SelectionLineBatch elements for Ogre's overlay system and reports the same type name as
 * the elements themselves.
 */
#include "Views/SelectionLineBatchFactory.h"

#include "Views/SelectionLineBatch.h"

namespace render {

Ogre::OverlayElement* SelectionLineBatchFactory::createOverlayElement(const Ogre::String& instanceName)
{
    return new SelectionLineBatch(instanceName);
}

const Ogre::String& SelectionLineBatchFactory::getTypeName() const
{
    return SelectionLineBatch::msTypeName;
}

} // namespace render
