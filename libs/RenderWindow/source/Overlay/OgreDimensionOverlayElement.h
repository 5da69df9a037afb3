#pragma once

#include "Overlay/DimensionGeometry.h"
#include "Overlay/OgreDimensionOverlayRenderable.h"

#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreUTFString.h>

#include <vector>

namespace render {

// Draws any number of plain lines and dimension lines (two extension lines, the line, two
// arrowheads and a centred label) in view pixels, origin bottom left: all line geometry in one
// draw call, all label text in another. Callers redraw by clearDimentions and adding everything
// again; buffers only grow, so a redraw of the same content makes no new buffer. Without a font
// nothing is drawn, lines included. Created through its factory as type "DimensionOverlay".
class OgreDimensionOverlayElement : public Ogre::OverlayContainer
{
public:
    struct Line
    {
        Ogre::Vector2 start;
        Ogre::Vector2 end;
    };

    struct LineDimension
    {
        Ogre::Vector2 firstMeasured;
        Ogre::Vector2 secondMeasured;
        Ogre::Vector2 firstEnd;
        Ogre::Vector2 secondEnd;
        Ogre::UTFString label;
        bool selected = false;
    };

    static const Ogre::String msTypeName;

    explicit OgreDimensionOverlayElement(const Ogre::String& name);
    ~OgreDimensionOverlayElement() override;

    void initialise() override;
    void getWorldTransforms(Ogre::Matrix4* xform) const override { *xform = mTransform; }
    void _update() override;
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    const Ogre::String& getTypeName() const override { return msTypeName; }
    // Both the lines and the text colour.
    void setColour(const Ogre::ColourValue& colour) override;
    const Ogre::ColourValue& getColour() const override { return mLinesColour; }
    void getRenderOperation(Ogre::RenderOperation& op) override { op = mTextRenderOp; }
    virtual void updateColours();

    // Throws Ogre::Exception (item not found, "Could not find font " + name) for an unknown font
    // and then keeps no font.
    void setFontName(const Ogre::String& name);
    const Ogre::String& getFontName() const;
    void setCharHeight(float height);
    float getCharHeight() const { return mStyle.charHeight; }
    // 0: the width of the glyph "0" at the character height, fixed at the next rebuild.
    void setSpaceWidth(float width);
    float getSpaceWidth() const { return mStyle.spaceWidth; }
    void setTextColour(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& getTextColour() const { return mTextColour; }
    void setLinesColour(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& getLinesColour() const { return mLinesColour; }
    // These four take effect at the next rebuild of the geometry.
    void setExtendBeyondDimLine(int pixels) { mStyle.extension = float(pixels); }
    void setTextOffset(int pixels) { mStyle.textOffset = float(pixels); }
    void setArrowSize(int pixels) { mStyle.arrowSize = float(pixels); }
    void setLineWidth(int pixels) { mStyle.lineWidth = float(pixels); }
    int getExtendBeyondDimLine() const { return int(mStyle.extension); }
    int getTextOffset() const { return int(mStyle.textOffset); }
    int getArrowSize() const { return int(mStyle.arrowSize); }
    int getLineWidth() const { return int(mStyle.lineWidth); }
    void setMaterialName(const Ogre::String& name);
    // Off: labels keep their place but take no glyph, for a caller that writes them itself.
    void setLabelsDrawn(bool drawn);
    bool labelsDrawn() const { return mLabelsDrawn; }
    const DimensionGeometry::Style& style() const { return mStyle; }

    void addLine(const Ogre::Vector2& start, const Ogre::Vector2& end);
    void addDimensionLine(const Ogre::Vector2& firstMeasured, const Ogre::Vector2& secondMeasured,
                          const Ogre::Vector2& firstEnd, const Ogre::Vector2& secondEnd, const Ogre::UTFString& label,
                          bool selected);
    void clearDimentions();
    // Sizes the buffers for the current lists.
    void checkMemoryAllocation();

    const std::vector<Line>& lines() const { return mLines; }
    const std::vector<LineDimension>& dimensionLines() const { return mDimensionLines; }
    // Characters the text buffers hold; vertex buffers made so far (they are made only to grow).
    std::size_t textRoom() const { return mTextRoom; }
    int buffersMade() const { return mBuffersMade; }
    bool geometryOutOfDate() const { return mGeomPositionsOutOfDate; }
    bool coloursChanged() const { return mColoursChanged; }
    const OgreDimensionOverlayRenderable& lineRenderable() const { return mLineRenderable; }
    Ogre::VertexData* textVertexData() const { return mTextRenderOp.vertexData; }

    // Per vertex of the line room: the lines colour, the selection colour over the 24 vertices
    // of every selected dimension line (they follow the 6 of each plain line).
    static void fillLineColours(Ogre::uint32* out, std::size_t roomVertices, std::size_t plainLines,
                                const std::vector<LineDimension>& dimensions, Ogre::uint32 lines,
                                Ogre::uint32 selection);

protected:
    void updatePositionGeometry() override;
    void updateTextureGeometry() override {}

private:
    void makeTextBuffers(std::size_t characters);
    void updateTransform();
    void fillLines();
    void fillText();

    std::vector<Line> mLines;
    std::vector<LineDimension> mDimensionLines;
    Ogre::FontPtr mFont;
    DimensionGeometry::Style mStyle;
    Ogre::ColourValue mTextColour = Ogre::ColourValue::White;
    Ogre::ColourValue mLinesColour = Ogre::ColourValue::White;
    Ogre::ColourValue mSelectionColour{0.0f, 0.7f, 0.0f, 1.0f};
    std::size_t mTextRoom = 0;
    bool mColoursChanged = true;
    bool mLabelsDrawn = true;
    int mBuffersMade = 0;
    Ogre::Matrix4 mTransform = Ogre::Matrix4::IDENTITY;
    Ogre::RenderOperation mTextRenderOp;
    OgreDimensionOverlayRenderable mLineRenderable;
};

} // namespace render
