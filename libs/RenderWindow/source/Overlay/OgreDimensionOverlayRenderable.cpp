/*
 * Sizes and draws the line triangles that the dimension element writes. initialise must come
 * first, as it makes the vertex data and declaration from which the buffers are sized. After that
 * the room in triangles only grows, while the vertex count follows each request and decides how
 * much is drawn.
 */
#include "Overlay/OgreDimensionOverlayRenderable.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <algorithm>

namespace render {

namespace {

const char* const kMaterialName = "SystemDimensionMaterial";
constexpr std::size_t kInitialTriangles = 12;

Ogre::MaterialPtr sharedMaterial()
{
    auto created = Ogre::MaterialManager::getSingleton().createOrRetrieve(kMaterialName, Ogre::RGN_DEFAULT);
    Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(created.first);
    // Only the call that creates the material sets it up; later elements share it as they find it.
    // With lighting off and diffuse tracking on, the vertex colours decide what is seen, and with
    // culling off the winding of a triangle does not matter.
    if (created.second) {
        material->setLightingEnabled(false);
        material->setDepthCheckEnabled(false);
        material->setCullingMode(Ogre::CULL_NONE);
        material->setManualCullingMode(Ogre::MANUAL_CULL_NONE);
        material->getTechnique(0)->getPass(0)->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    }
    return material;
}

} // namespace

OgreDimensionOverlayRenderable::OgreDimensionOverlayRenderable()
{
    // With identity view and projection, the transform set by the element alone takes pixels to
    // the screen, whatever the camera does.
    mUseIdentityProjection = true;
    mUseIdentityView = true;
    mRenderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.useIndexes = false;
}

OgreDimensionOverlayRenderable::~OgreDimensionOverlayRenderable()
{
    delete mRenderOp.vertexData;
}

const Ogre::LightList& OgreDimensionOverlayRenderable::getLights() const
{
    // The list is static because a reference to it is returned.
    static const Ogre::LightList none;
    return none;
}

void OgreDimensionOverlayRenderable::initialise()
{
    if (mInitialised)
        return;
    mMaterial = sharedMaterial();
    mRenderOp.vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
    declaration->addElement(kPositionSource, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(kColourSource, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
    mRenderOp.vertexData->vertexStart = 0;
    mRenderOp.vertexData->vertexCount = 0;
    mInitialised = true;
    checkMemoryAllocation(kInitialTriangles);
    // The allocation has just set the count to 36, but those vertices hold nothing yet, so it goes
    // back to 0 until the element asks for its own number.
    mRenderOp.vertexData->vertexCount = 0;
}

bool OgreDimensionOverlayRenderable::checkMemoryAllocation(std::size_t triangles)
{
    // From a room of 12, a request for 18 makes buffers of 54 vertices and returns true; a
    // following request for 4 keeps them, sets the count to 12 and returns false. After true, the
    // caller must fill positions and colours again.
    const bool grow = mRoom < triangles;
    if (grow) {
        makeBuffers(3 * triangles);
        mRoom = triangles;
    }
    mRenderOp.vertexData->vertexCount = 3 * triangles;
    return grow;
}

void OgreDimensionOverlayRenderable::makeBuffers(std::size_t vertices)
{
    Ogre::HardwareBufferManager& manager = Ogre::HardwareBufferManager::getSingleton();
    Ogre::VertexBufferBinding* binding = mRenderOp.vertexData->vertexBufferBinding;
    const Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
    for (unsigned short source : {kPositionSource, kColourSource})
        binding->setBinding(source, manager.createVertexBuffer(declaration->getVertexSize(source), vertices,
                                                               Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
}

void OgreDimensionOverlayRenderable::updateColours(Ogre::uint32 packedColour)
{
    if (mRoom == 0)
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer = mRenderOp.vertexData->vertexBufferBinding->getBuffer(kColourSource);
    auto* colours = static_cast<Ogre::uint32*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    std::fill(colours, colours + 3 * mRoom, packedColour);
    buffer->unlock();
}

} // namespace render
