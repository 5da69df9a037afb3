#pragma once

#include <OgreRenderOperation.h>
#include <OgreRenderable.h>
#include <OgreVertexIndexData.h>

namespace Ogre {
class SubEntity;
}

namespace render {

class WindowVertexData;

// A sub-mesh drawn from the shared buffers: its own index range there, and everything else
// (material, technique, place, lights, depth) taken from the sub-entity it stands for this frame.
class SharedSubMesh : public Ogre::Renderable
{
public:
    explicit SharedSubMesh(WindowVertexData& vertices);

    void setIndices(const Ogre::HardwareIndexBufferSharedPtr& buffer, std::size_t start, std::size_t count,
                    Ogre::RenderOperation::OperationType operation);
    void setIndexBuffer(const Ogre::HardwareIndexBufferSharedPtr& buffer);
    std::size_t indexCount() const { return mIndices.indexCount; }

    // The sub-entity drawn in the next frame through this one.
    void standFor(Ogre::SubEntity& source);
    Ogre::SubEntity* source() const { return mSource; }

    const Ogre::MaterialPtr& getMaterial() const override;
    Ogre::Technique* getTechnique() const override;
    void getRenderOperation(Ogre::RenderOperation& op) override;
    void getWorldTransforms(Ogre::Matrix4* xform) const override;
    unsigned short getNumWorldTransforms() const override;
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override;
    const Ogre::LightList& getLights() const override;
    bool getCastsShadows() const override;
    void _updateCustomGpuParameter(const Ogre::GpuProgramParameters::AutoConstantEntry& constant,
                                   Ogre::GpuProgramParameters* parameters) const override;

private:
    WindowVertexData& mVertices;
    Ogre::IndexData mIndices;
    Ogre::RenderOperation::OperationType mOperation = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    Ogre::SubEntity* mSource = nullptr;
};

} // namespace render
