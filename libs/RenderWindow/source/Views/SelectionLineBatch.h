#pragma once

#include "Overlay/OgreDimensionOverlayRenderable.h"

#include <OgreVector.h>
#include <Overlay/OgreOverlayContainer.h>

#include <vector>

namespace render {

// The lines and arrowheads of the selection dimensions of one frame as triangles in one draw
// call: their panels only hold the layout, since hundreds of panels drawn one by one cost more
// than the rest of the frame. Points are overlay pixels from the top left.
class SelectionLineBatch : public Ogre::OverlayContainer
{
public:
    static const Ogre::String msTypeName;

    explicit SelectionLineBatch(const Ogre::String& name);

    void initialise() override;
    const Ogre::String& getTypeName() const override { return msTypeName; }
    void getRenderOperation(Ogre::RenderOperation& op) override { mRenderable.getRenderOperation(op); }
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;

    void clearTriangles();
    void addRectangle(float left, float top, float width, float height);
    void addTriangle(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c);
    // Hands the frame's triangles to the renderable; its buffers are written only when the
    // triangles differ from the last ones written.
    void commit(float viewportWidth, float viewportHeight);
    std::size_t triangleCount() const { return mPoints.size() / 3; }

protected:
    void updatePositionGeometry() override {}
    void updateTextureGeometry() override {}

private:
    OgreDimensionOverlayRenderable mRenderable;
    std::vector<Ogre::Vector2> mPoints;
    std::vector<Ogre::Vector2> mWritten;
    bool mColoured = false;
};

} // namespace render
