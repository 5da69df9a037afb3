#pragma once

#include <OgreRenderObjectListener.h>

#include <QString>

#include <cstdint>
#include <string>

namespace render {

// Remembers what the scene managers submitted last, so that a failure while a frame renders
// can say which material, pass and vertex layout were involved.
class RenderObjectTracker : public Ogre::RenderObjectListener
{
public:
    void notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass* pass,
                                  const Ogre::AutoParamDataSource* source,
                                  const Ogre::LightList* lights, bool suppressRenderStateChanges) override;

    // One line: the material, the pass and the vertex elements of the last renderable.
    QString describeLastRenderedObject() const;
    // Drops the renderable recorded last; called when the scene it belonged to goes away.
    void forget();

private:
    Ogre::Renderable* mRenderable = nullptr;
    std::string mMaterialName;
    std::uint16_t mPassIndex = 0;
};

// The process's one tracker, made on first use and kept until exit.
RenderObjectTracker& renderObjectTracker();

} // namespace render
