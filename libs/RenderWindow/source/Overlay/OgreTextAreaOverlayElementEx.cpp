/*
 * Lays out a text area's caption turned by an angle about the element's position. Changing the
 * angle marks the geometry stale, and the next update converts the pixel sizes to viewport
 * fractions, has TurnedTextLayout write the vertices into the locked buffer and widens the element
 * if the text needs it. Without a font the update does nothing.
 */
#include "Overlay/OgreTextAreaOverlayElementEx.h"

#include "Overlay/TurnedTextLayout.h"

#include <OgreHardwareBufferManager.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// The text area's binding of positions and texture coordinates.
constexpr unsigned short kPositionBinding = 0;

} // namespace

const Ogre::String OgreTextAreaOverlayElementEx::msTypeName = "TextAreaEx";

OgreTextAreaOverlayElementEx::OgreTextAreaOverlayElementEx(const Ogre::String& name)
    : Ogre::TextAreaOverlayElement(name)
{
}

OgreTextAreaOverlayElementEx::~OgreTextAreaOverlayElementEx() = default;

void OgreTextAreaOverlayElementEx::setRotate(const Ogre::Radian& angle)
{
    mAngle = angle;
    mGeomPositionsOutOfDate = true;
    mGeomUVsOutOfDate = true;
}

void OgreTextAreaOverlayElementEx::rotate(const Ogre::Radian& angle)
{
    setRotate(mAngle + angle);
}

// Turns the point (x, y) about the centre by the current angle, without changing that angle. A
// quarter turn about (0, 0) takes (1, 0) to (0, 1).
Ogre::Vector2 OgreTextAreaOverlayElementEx::rotate(float centreX, float centreY, float x, float y) const
{
    const float c = Ogre::Math::Cos(mAngle);
    const float s = Ogre::Math::Sin(mAngle);
    const float dx = x - centreX;
    const float dy = y - centreY;
    return {centreX + c * dx - s * dy, centreY + s * dx + c * dy};
}

void OgreTextAreaOverlayElementEx::updatePositionGeometry()
{
    if (!mFont)
        return;
    const Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float width = float(std::max(1, overlays.getViewportWidth()));
    const float height = float(std::max(1, overlays.getViewportHeight()));
    // On its side a glyph's height runs along the viewport's width.
    const bool onSide = TurnedTextLayout::liesOnItsSide(mAngle.valueRadians());
    // In a viewport of 800 by 600, a height of 30 pixels becomes 30 / 600 = 0.05 upright and 30 /
    // 800 = 0.0375 on its side.
    const float reference = onSide ? width : height;
    mViewportAspectCoef = onSide ? width / height : height / width;
    mCharHeight = float(mPixelCharHeight) / reference;
    mSpaceWidth = float(mPixelSpaceWidth) / reference;

    const Ogre::UTFString::utf32string text = mCaption.asUTF32();
    // This may replace the vertex buffer, so it must run before the buffer is fetched and locked.
    checkMemoryAllocation(text.size());
    TurnedTextLayout::Params params;
    params.charHeight = mCharHeight;
    params.spaceWidth = mSpaceWidthOverridden ? mSpaceWidth : 0.0f;
    params.aspectCoefficient = mViewportAspectCoef;
    // The cast goes by number, so both enumerations must keep the same values.
    params.alignment = TurnedTextLayout::Alignment(mAlignment);
    // Moves the position from 0 to 1 with y down to -1 to 1 with y up: left 0.25 and top 0.25 give
    // (-0.5, 0.5).
    params.pivot = {_getDerivedLeft() * 2.0f - 1.0f, -(_getDerivedTop() * 2.0f - 1.0f)};
    params.angle = mAngle.valueRadians();
    Ogre::HardwareVertexBufferSharedPtr buffer = mRenderOp.vertexData->vertexBufferBinding->getBuffer(kPositionBinding);
    auto* out = static_cast<float*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    const TurnedTextLayout::Result result =
            TurnedTextLayout::layout(GlyphTable(mFont.get()), text.data(), text.size(), params, out);
    buffer->unlock();
    mRenderOp.vertexData->vertexCount = result.vertices;

    float largest = result.largestWidth;
    if (mMetricsMode == Ogre::GMM_PIXELS)
        largest *= width;
    // The width only grows here; a shorter caption keeps the earlier, larger width.
    if (getWidth() < largest)
        setWidth(largest);
}

} // namespace render
