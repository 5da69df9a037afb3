/*
 * Collects triangles in overlay pixels and draws them with a single renderable. A frame calls
 * clearTriangles, then addRectangle and addTriangle, then commit, which compares the new points
 * with those last written and refills the vertex buffer only on a difference. What is queued for
 * drawing follows the committed points, so clearing alone does not change the picture.
 */
#include "Views/SelectionLineBatch.h"

#include "Overlay/PackedColour.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreRenderQueue.h>

#include <algorithm>

namespace render {

namespace {

// The colour of the dimension lines' material.
const Ogre::ColourValue kLineColour(0.7f, 0.0f, 0.0f, 1.0f);

} // namespace

const Ogre::String SelectionLineBatch::msTypeName = "SelectionLineBatch";

SelectionLineBatch::SelectionLineBatch(const Ogre::String& name) : OverlayContainer(name) {}

void SelectionLineBatch::initialise()
{
    mRenderable.initialise();
    mInitialised = true;
}

void SelectionLineBatch::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    // The base version is not called, so children of this container would not be queued from here.
    if (mVisible && !mWritten.empty())
        queue->addRenderable(&mRenderable, Ogre::RENDER_QUEUE_OVERLAY, mZOrder);
}

void SelectionLineBatch::clearTriangles()
{
    mPoints.clear();
}

void SelectionLineBatch::addRectangle(float left, float top, float width, float height)
{
    // The corners run clockwise on screen from the top left, and both triangles share the diagonal
    // a to c and the same winding.
    const Ogre::Vector2 a(left, top), b(left + width, top), c(left + width, top + height), d(left, top + height);
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void SelectionLineBatch::addTriangle(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c)
{
    mPoints.insert(mPoints.end(), {a, b, c});
}

void SelectionLineBatch::commit(float viewportWidth, float viewportHeight)
{
    const float w = std::max(1.0f, viewportWidth);
    const float h = std::max(1.0f, viewportHeight);
    // Maps pixels to clip space with y flipped: at a width of 800, x = 0, 400 and 800 become -1, 0
    // and 1. It is set before the comparison below because the viewport can change size while the
    // points stay the same.
    mRenderable.setTransform(Ogre::Matrix4(2.0f / w, 0, 0, -1, 0, -2.0f / h, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1));
    if (mPoints == mWritten)
        return;
    mWritten = mPoints;
    const std::size_t triangles = triangleCount();
    // Colours are the same for every vertex, so they are written only the first time and when
    // checkMemoryAllocation returns true.
    if (mRenderable.checkMemoryAllocation(triangles) || !mColoured)
        mRenderable.updateColours(packedColour(kLineColour));
    mColoured = true;
    if (triangles == 0)
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer =
        mRenderable.vertexData()->vertexBufferBinding->getBuffer(OgreDimensionOverlayRenderable::kPositionSource);
    // Discarding drops the old contents, so every point has to be written again, not just the
    // changed ones.
    auto* out = static_cast<float*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    for (const Ogre::Vector2& p : mPoints) {
        *out++ = p.x;
        *out++ = p.y;
        *out++ = 0.0f;
    }
    buffer->unlock();
}

} // namespace render
