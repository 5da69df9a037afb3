/*
 * Lets callers get the engine without including any Ogre header.
 */
#include "Application/RenderEngineFactory.h"

#include "Application/OgreRenderEngine.h"

std::unique_ptr<IRenderEngine> createRenderEngine()
{
    return std::make_unique<OgreRenderEngine>();
}
