/*
 * Builds the OgreRenderEngine and gives the caller sole ownership through the IRenderEngine
 * interface.
 */
#include "Shell/Startup/RenderEngineFactory.h"

#include "Shell/Startup/OgreRenderEngine.h"

std::unique_ptr<IRenderEngine> createRenderEngine()
{
    return std::make_unique<OgreRenderEngine>();
}
