/*
 * Turns recorded lines and labels into vertex buffers in view pixels and hands them to Ogre's
 * overlay queue. Lines and labels are only stored as they are added; the base class's update later
 * calls updatePositionGeometry, which sizes the buffers, renews the pixel transform and writes the
 * vertices. Colours lie in buffers of their own and are written in a separate pass afterwards, so
 * a change of colour leaves the positions alone. Position and colour passes share one order, plain
 * lines before dimension lines. The buffers can be filled only once initialise has run.
 */
#include "Overlay/OgreDimensionOverlayElement.h"

#include "Overlay/PackedColour.h"

#include <OgreException.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterial.h>
#include <OgreRenderQueue.h>
#include <OgreRoot.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>

namespace render {

namespace {

constexpr unsigned short kTextPositionSource = 0;
constexpr unsigned short kTextColourSource = 1;
// The text room an element starts with before any label arrives.
constexpr std::size_t kInitialCharacters = 12;
// Three quads of two triangles and two arrowheads make 3 * 2 + 2 = 8. At three vertices each that
// is the 24 of kDimensionLineVertices; the two must agree, or fillLines would write past the room
// reserved here.
constexpr std::size_t kTrianglesPerDimension = 8;
constexpr std::size_t kTrianglesPerLine = 2;
constexpr GlyphTable::CodePoint kZero = '0';


} // namespace

const Ogre::String OgreDimensionOverlayElement::msTypeName = "DimensionOverlay";

OgreDimensionOverlayElement::OgreDimensionOverlayElement(const Ogre::String& name) : Ogre::OverlayContainer(name)
{
    mTextRenderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    mTextRenderOp.useIndexes = false;
}

OgreDimensionOverlayElement::~OgreDimensionOverlayElement()
{
    // getRenderOperation hands out copies that share this pointer, but the element alone owns the
    // vertex data. It is null if initialise never ran, which delete accepts.
    delete mTextRenderOp.vertexData;
}

void OgreDimensionOverlayElement::initialise()
{
    // A second run would replace the vertex data without freeing the first.
    if (mInitialised)
        return;
    mTextRenderOp.vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = mTextRenderOp.vertexData->vertexDeclaration;
    declaration->addElement(kTextPositionSource, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    // The offset of 12 bytes skips the three position floats. With the two texture floats this
    // makes the five floats a vertex that fillText steps by.
    declaration->addElement(kTextPositionSource, 12, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    declaration->addElement(kTextColourSource, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
    mTextRenderOp.vertexData->vertexStart = 0;
    mTextRenderOp.vertexData->vertexCount = 0;
    mLineRenderable.initialise();
    OverlayContainer::initialise();
    mInitialised = true;
}

void OgreDimensionOverlayElement::setFontName(const Ogre::String& name)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
    if (!font) {
        // The old font is dropped before the throw, so a caller that catches the exception has an
        // element that draws nothing.
        mFont.reset();
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + name,
                    "OgreDimensionOverlayElement::setFontName");
    }
    mFont = font;
    mFont->load();
    // This is the font's own material, not a copy, so the settings below also hold for whatever
    // else draws with that font.
    mMaterial = mFont->getMaterial();
    mMaterial->setDepthCheckEnabled(false);
    mMaterial->setLightingEnabled(false);
    mGeomPositionsOutOfDate = true;
    mGeomUVsOutOfDate = true;
}

const Ogre::String& OgreDimensionOverlayElement::getFontName() const
{
    static const Ogre::String none;
    return mFont ? mFont->getName() : none;
}

void OgreDimensionOverlayElement::setCharHeight(float height)
{
    mStyle.charHeight = height;
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::setLabelsDrawn(bool drawn)
{
    mLabelsDrawn = drawn;
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::setSpaceWidth(float width)
{
    mStyle.spaceWidth = width;
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::setColour(const Ogre::ColourValue& colour)
{
    mLinesColour = colour;
    mTextColour = colour;
    mColoursChanged = true;
}

void OgreDimensionOverlayElement::setTextColour(const Ogre::ColourValue& colour)
{
    mTextColour = colour;
    mColoursChanged = true;
}

void OgreDimensionOverlayElement::setLinesColour(const Ogre::ColourValue& colour)
{
    mLinesColour = colour;
    mColoursChanged = true;
}

void OgreDimensionOverlayElement::setMaterialName(const Ogre::String& name)
{
    OverlayElement::setMaterialName(name);
}

void OgreDimensionOverlayElement::addLine(const Ogre::Vector2& start, const Ogre::Vector2& end)
{
    mLines.push_back({start, end});
    mColoursChanged = true;
}

void OgreDimensionOverlayElement::addDimensionLine(const Ogre::Vector2& firstMeasured,
                                                   const Ogre::Vector2& secondMeasured, const Ogre::Vector2& firstEnd,
                                                   const Ogre::Vector2& secondEnd, const Ogre::UTFString& label,
                                                   bool selected)
{
    mDimensionLines.push_back({firstMeasured, secondMeasured, firstEnd, secondEnd, label, selected});
    mGeomPositionsOutOfDate = true;
    mGeomUVsOutOfDate = true;
    // Selected lines are coloured by their place in the list, so a new entry needs the colours
    // written again even when the buffers keep their size.
    mColoursChanged = true;
}

void OgreDimensionOverlayElement::clearDimentions()
{
    mLines.clear();
    mDimensionLines.clear();
    mGeomPositionsOutOfDate = true;
    mGeomUVsOutOfDate = true;
}

void OgreDimensionOverlayElement::checkMemoryAllocation()
{
    // The label size counts UTF-16 units, which is never less than the number of code points
    // fillText lays out. Room for six vertices per unit is therefore enough, whatever spaces or
    // surrogate pairs the labels hold.
    std::size_t characters = 0;
    for (const LineDimension& dimension : mDimensionLines)
        characters += dimension.label.size();
    // fillText locks the text buffer even when there is no label, so the first call must make one
    // of some size. Once room exists, an empty list wants 0 and changes nothing.
    const std::size_t wanted = mTextRoom == 0 && characters == 0 ? kInitialCharacters : characters;
    if (mTextRoom < wanted) {
        makeTextBuffers(wanted);
        mTextRoom = wanted;
        // New buffers replace the colour buffer as well as the positions, and its content is
        // undefined until updateColours fills it.
        mColoursChanged = true;
    }
    // This is an upper limit; fillText lowers it to the vertices really written.
    mTextRenderOp.vertexData->vertexCount = DimensionGeometry::kGlyphVertices * characters;
    // Two dimension lines and one plain line need 2 * 8 + 1 * 2 = 18 triangles, or 54 vertices.
    const std::size_t triangles =
            kTrianglesPerDimension * mDimensionLines.size() + kTrianglesPerLine * mLines.size();
    if (mLineRenderable.checkMemoryAllocation(triangles)) {
        ++mBuffersMade;
        mColoursChanged = true;
    }
}

void OgreDimensionOverlayElement::makeTextBuffers(std::size_t characters)
{
    Ogre::HardwareBufferManager& manager = Ogre::HardwareBufferManager::getSingleton();
    Ogre::VertexBufferBinding* binding = mTextRenderOp.vertexData->vertexBufferBinding;
    const Ogre::VertexDeclaration* declaration = mTextRenderOp.vertexData->vertexDeclaration;
    const std::size_t vertices = DimensionGeometry::kGlyphVertices * characters;
    // Both sources get the same number of vertices, since they are read side by side in one draw
    // call. Binding a new buffer releases the element's hold on the old one.
    for (unsigned short source : {kTextPositionSource, kTextColourSource})
        binding->setBinding(source, manager.createVertexBuffer(declaration->getVertexSize(source), vertices,
                                                               Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
    ++mBuffersMade;
}

void OgreDimensionOverlayElement::updatePositionGeometry()
{
    if (!mFont)
        return;
    // The order matters: the fill steps fetch their buffers from the bindings, which this call may
    // replace.
    checkMemoryAllocation();
    updateTransform();
    fillLines();
    fillText();
}

void OgreDimensionOverlayElement::updateTransform()
{
    const Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float width = float(std::max(1, overlays.getViewportWidth()));
    const float height = float(std::max(1, overlays.getViewportHeight()));
    // Maps pixels to the range -1 to 1 on both axes: at a width of 800, x = 0 gives -1, 400 gives
    // 0 and 800 gives 1. The sizes are held at 1 or more to keep the divisions defined when there
    // is no viewport yet. Depth passes through unchanged.
    mTransform = Ogre::Matrix4(2.0f / width, 0, 0, -1, 0, 2.0f / height, 0, -1, 0, 0, 1, 0, 0, 0, 0, 1);
    mLineRenderable.setTransform(mTransform);
}

void OgreDimensionOverlayElement::fillLines()
{
    if (mLineRenderable.roomInTriangles() == 0)
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer = mLineRenderable.vertexData()->vertexBufferBinding->getBuffer(
            OgreDimensionOverlayRenderable::kPositionSource);
    // Discarding the old content is possible because every vertex that will be drawn is written
    // again below. The cast relies on Ogre::Vector3 being three packed floats, as the declaration
    // says.
    auto* out = static_cast<Ogre::Vector3*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    // fillLineColours finds a dimension line by skipping six vertices for each plain line, so the
    // plain lines must stay first.
    for (const Line& line : mLines) {
        DimensionGeometry::plainLine(line.start, line.end, mStyle.lineWidth, out);
        out += DimensionGeometry::kPlainLineVertices;
    }
    for (const LineDimension& d : mDimensionLines) {
        DimensionGeometry::dimensionLine(d.firstMeasured, d.secondMeasured, d.firstEnd, d.secondEnd, mStyle, out);
        out += DimensionGeometry::kDimensionLineVertices;
    }
    buffer->unlock();
}

void OgreDimensionOverlayElement::fillText()
{
    const GlyphTable glyphs(mFont.get());
    // A width of exactly 0 asks for a derived one: a ratio of 0.5 at height 12 gives 6. The result
    // is stored in the style, so a later change of height leaves it as it is until
    // setSpaceWidth(0) asks again.
    if (mStyle.spaceWidth == 0.0f)
        mStyle.spaceWidth = glyphs.aspectRatio(kZero) * mStyle.charHeight;
    Ogre::HardwareVertexBufferSharedPtr buffer =
            mTextRenderOp.vertexData->vertexBufferBinding->getBuffer(kTextPositionSource);
    auto* out = static_cast<float*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    std::size_t written = 0;
    for (const LineDimension& d : mDimensionLines) {
        if (!mLabelsDrawn)
            break;
        const Ogre::UTFString::utf32string text = d.label.asUTF32();
        const std::size_t count = DimensionGeometry::label(glyphs, text.data(), text.size(), d.firstEnd, d.secondEnd,
                                                           mStyle, out);
        out += count * DimensionGeometry::kTextVertexFloats;
        written += count;
    }
    buffer->unlock();
    // Spaces and line breaks take no vertices, so "1 2" reserves 18 but draws 12. With labels
    // switched off the count is 0 and nothing of the old text is drawn.
    mTextRenderOp.vertexData->vertexCount = written;
}

void OgreDimensionOverlayElement::_update()
{
    // The base update comes first because it may rebuild the geometry, make new buffers and raise
    // mColoursChanged; the colours then follow in the same update. Before initialise the flag
    // stays raised, so no change is lost.
    OverlayContainer::_update();
    if (mColoursChanged && mInitialised) {
        updateColours();
        mColoursChanged = false;
    }
}

void OgreDimensionOverlayElement::updateColours()
{
    // The whole room is coloured, not just the part in use, because the discarding lock leaves the
    // rest undefined.
    const std::size_t lineVertices = 3 * mLineRenderable.roomInTriangles();
    if (lineVertices > 0) {
        Ogre::HardwareVertexBufferSharedPtr buffer = mLineRenderable.vertexData()->vertexBufferBinding->getBuffer(
                OgreDimensionOverlayRenderable::kColourSource);
        auto* colours = static_cast<Ogre::uint32*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        fillLineColours(colours, lineVertices, mLines.size(), mDimensionLines, packedColour(mLinesColour),
                        packedColour(mSelectionColour));
        buffer->unlock();
    }
    if (mTextRoom > 0) {
        Ogre::HardwareVertexBufferSharedPtr buffer =
                mTextRenderOp.vertexData->vertexBufferBinding->getBuffer(kTextColourSource);
        auto* colours = static_cast<Ogre::uint32*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        // All text has one colour, so filling the full room keeps it right when labels later
        // change length within that room.
        std::fill(colours, colours + DimensionGeometry::kGlyphVertices * mTextRoom, packedColour(mTextColour));
        buffer->unlock();
    }
}

void OgreDimensionOverlayElement::fillLineColours(Ogre::uint32* out, std::size_t roomVertices, std::size_t plainLines,
                                                  const std::vector<LineDimension>& dimensions, Ogre::uint32 lines,
                                                  Ogre::uint32 selection)
{
    std::fill(out, out + roomVertices, lines);
    std::size_t at = DimensionGeometry::kPlainLineVertices * plainLines;
    for (const LineDimension& d : dimensions) {
        // Without a font the room is not fitted to the lists, so the range is cut to the room.
        // With 36 vertices, one plain line and two dimension lines, the first takes 6 to 30 and
        // the second only 30 to 36. A third would start at 54, past its end, and the test below
        // skips it.
        const std::size_t end = std::min(roomVertices, at + DimensionGeometry::kDimensionLineVertices);
        if (d.selected && at < end)
            std::fill(out + at, out + end, selection);
        at += DimensionGeometry::kDimensionLineVertices;
    }
}

void OgreDimensionOverlayElement::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (!mVisible || !mFont)
        return;
    // The element itself stands for the text, and the line renderable goes in as a second entry at
    // the same depth order. The container's own version is not called, so child elements are not
    // queued here.
    queue->addRenderable(this, Ogre::RENDER_QUEUE_OVERLAY, mZOrder);
    queue->addRenderable(&mLineRenderable, Ogre::RENDER_QUEUE_OVERLAY, mZOrder);
}

} // namespace render
