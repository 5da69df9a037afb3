#include "Shell/RenderEngineFactory.h"

#include "Shell/IRenderEngine.h"

std::unique_ptr<IRenderEngine> createRenderEngine()
{
    return nullptr;
}
