#include "Engine/SharedSubMesh.h"

#include "Engine/WindowVertexData.h"

#include <OgreSubEntity.h>

namespace render {

SharedSubMesh::SharedSubMesh(WindowVertexData& vertices)
    : mVertices(vertices)
{
}

void SharedSubMesh::setIndices(const Ogre::HardwareIndexBufferSharedPtr& buffer, std::size_t start, std::size_t count,
                               Ogre::RenderOperation::OperationType operation)
{
    mIndices.indexBuffer = buffer;
    mIndices.indexStart = start;
    mIndices.indexCount = count;
    mOperation = operation;
}

void SharedSubMesh::setIndexBuffer(const Ogre::HardwareIndexBufferSharedPtr& buffer)
{
    mIndices.indexBuffer = buffer;
}

void SharedSubMesh::standFor(Ogre::SubEntity& source)
{
    mSource = &source;
    setPolygonModeOverrideable(source.getPolygonModeOverrideable());
}

const Ogre::MaterialPtr& SharedSubMesh::getMaterial() const
{
    return mSource->getMaterial();
}

Ogre::Technique* SharedSubMesh::getTechnique() const
{
    return mSource->getTechnique();
}

void SharedSubMesh::getRenderOperation(Ogre::RenderOperation& op)
{
    op.vertexData = &mVertices.current();
    op.indexData = &mIndices;
    op.useIndexes = true;
    op.operationType = mOperation;
    op.srcRenderable = this;
}

void SharedSubMesh::getWorldTransforms(Ogre::Matrix4* xform) const
{
    mSource->getWorldTransforms(xform);
}

unsigned short SharedSubMesh::getNumWorldTransforms() const
{
    return mSource->getNumWorldTransforms();
}

Ogre::Real SharedSubMesh::getSquaredViewDepth(const Ogre::Camera* camera) const
{
    return mSource->getSquaredViewDepth(camera);
}

const Ogre::LightList& SharedSubMesh::getLights() const
{
    return mSource->getLights();
}

bool SharedSubMesh::getCastsShadows() const
{
    return mSource->getCastsShadows();
}

void SharedSubMesh::_updateCustomGpuParameter(const Ogre::GpuProgramParameters::AutoConstantEntry& constant,
                                              Ogre::GpuProgramParameters* parameters) const
{
    mSource->_updateCustomGpuParameter(constant, parameters);
}

} // namespace render
