#include "Engine/WindowVertexData.h"

#include "MeshBuffers.h"

#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreVertexIndexData.h>
#include <OgreViewport.h>

namespace render {

WindowVertexData::WindowVertexData()
    : mWritten(std::make_unique<Ogre::VertexData>())
    , mSystem(Ogre::Root::getSingleton().getRenderSystem())
{
    MeshBuffers::declareRenderLayout(*mWritten->vertexDeclaration);
}

WindowVertexData::~WindowVertexData() = default;

void WindowVertexData::rebind()
{
    for (auto& window : mWindows)
        bind(*window.second);
}

Ogre::VertexData& WindowVertexData::current()
{
    const Ogre::Viewport* viewport = mSystem ? mSystem->_getViewport() : nullptr;
    const Ogre::RenderTarget* target = viewport ? viewport->getTarget() : nullptr;
    if (!target)
        return *mWritten;
    if (target == mLastTarget)
        return *mLast;
    std::unique_ptr<Ogre::VertexData>& copy = mWindows[target];
    if (!copy) {
        copy = std::make_unique<Ogre::VertexData>();
        MeshBuffers::declareRenderLayout(*copy->vertexDeclaration);
        bind(*copy);
    }
    mLastTarget = target;
    mLast = copy.get();
    return *copy;
}

void WindowVertexData::bind(Ogre::VertexData& copy) const
{
    copy.vertexBufferBinding->unsetAllBindings();
    for (const auto& each : mWritten->vertexBufferBinding->getBindings())
        copy.vertexBufferBinding->setBinding(each.first, each.second);
    copy.vertexStart = mWritten->vertexStart;
    copy.vertexCount = mWritten->vertexCount;
}

} // namespace render
