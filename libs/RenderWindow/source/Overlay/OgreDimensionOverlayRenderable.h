#pragma once

#include <OgreMaterial.h>
#include <OgreMatrix4.h>
#include <OgreRenderOperation.h>
#include <OgreRenderable.h>

#include <cstddef>
#include <memory>

namespace render {

// The line geometry of a dimension element: position and packed colour in two buffers, three
// vertices a triangle, drawn in one call with the shared vertex-coloured material
// "SystemDimensionMaterial". The element fills the buffers; this object sizes and draws them.
class OgreDimensionOverlayRenderable : public Ogre::Renderable
{
public:
    static constexpr unsigned short kPositionSource = 0;
    static constexpr unsigned short kColourSource = 1;

    OgreDimensionOverlayRenderable();
    ~OgreDimensionOverlayRenderable() override;

    const Ogre::MaterialPtr& getMaterial() const override { return mMaterial; }
    void getRenderOperation(Ogre::RenderOperation& op) override { op = mRenderOp; }
    void getWorldTransforms(Ogre::Matrix4* xform) const override { *xform = mTransform; }
    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    const Ogre::LightList& getLights() const override;
    virtual void initialise();

    // Room for the triangles; true when the buffers were made anew (they only grow).
    bool checkMemoryAllocation(std::size_t triangles);
    // Every vertex of the room in the packed colour, old content discarded.
    void updateColours(Ogre::uint32 packedColour);

    void setTransform(const Ogre::Matrix4& transform) { mTransform = transform; }
    Ogre::VertexData* vertexData() const { return mRenderOp.vertexData; }
    std::size_t roomInTriangles() const { return mRoom; }

private:
    void makeBuffers(std::size_t vertices);

    Ogre::RenderOperation mRenderOp;
    Ogre::Matrix4 mTransform = Ogre::Matrix4::IDENTITY;
    Ogre::MaterialPtr mMaterial;
    bool mInitialised = false;
    std::size_t mRoom = 0;
};

} // namespace render
