#include "Shell/RenderEngineFactory.h"

#include "Shell/OgreRenderEngine.h"

std::unique_ptr<IRenderEngine> createRenderEngine()
{
    return std::make_unique<OgreRenderEngine>();
}
