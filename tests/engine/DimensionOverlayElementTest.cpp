// The dimension element's geometry and buffers, laid out over a made-up glyph table: no font can
// be loaded without a render system.
#include "EngineFixtures.h"

#include "Overlay/DimensionGeometry.h"
#include "Overlay/GlyphTable.h"
#include "Overlay/OgreDimensionOverlayElement.h"
#include "Overlay/PackedColour.h"
#include "Overlay/TurnedTextLayout.h"

#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <vector>

namespace {

using render::DimensionGeometry::Style;
using render::GlyphTable;
using render::OgreDimensionOverlayElement;
namespace Geometry = render::DimensionGeometry;

// Digits half as wide as high, "M" as wide as high; every glyph's rectangle says which it is.
GlyphTable glyphs()
{
    // Digits lie in the upper half of the texture, each a tenth wide, so that 3 covers 0.3 to 0.4;
    // the letters lie in the lower half, and no two rectangles meet. Characters other than the
    // digits, M and A have no glyph, which the tests on spaces and missing glyphs rely on.
    std::map<GlyphTable::CodePoint, GlyphTable::Glyph> table;
    for (char c = '0'; c <= '9'; ++c)
        table[GlyphTable::CodePoint(c)] = {0.5f, Ogre::FloatRect(0.1f * (c - '0'), 0.0f, 0.1f * (c - '0') + 0.1f, 0.5f)};
    table['M'] = {1.0f, Ogre::FloatRect(0.0f, 0.5f, 0.2f, 1.0f)};
    table['A'] = {0.75f, Ogre::FloatRect(0.2f, 0.5f, 0.4f, 1.0f)};
    return GlyphTable(std::move(table));
}

std::vector<GlyphTable::CodePoint> codes(const std::string& text)
{
    return GlyphTable::codePoints(text);
}

Style style(float arrowSize = 15.0f)
{
    // The expected numbers further down are worked out from these values. With a text offset of 0
    // the label's cells stand directly on the line, and a digit is 8 px wide at the height of 16.
    Style s;
    s.extension = 5;
    s.textOffset = 0;
    s.arrowSize = arrowSize;
    s.lineWidth = 2;
    s.charHeight = 16;
    s.spaceWidth = 8;
    return s;
}

struct Box
{
    // Starts inside out, so the first point added sets all four bounds. The y axis points up: top
    // is the larger y.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    void add(float x, float y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

// The bounding boxes of a label's glyph cells, one per glyph.
std::vector<Box> glyphBoxes(const std::string& text, const Ogre::Vector2& e1, const Ogre::Vector2& e2)
{
    const std::vector<GlyphTable::CodePoint> c = codes(text);
    // Room for six vertices of five floats for each code point. Spaces and line breaks draw
    // nothing, so the number of boxes is taken from the vertex count returned and not from the
    // text's length.
    std::vector<float> out(c.size() * 6 * 5);
    const std::size_t written = Geometry::label(glyphs(), c.data(), c.size(), e1, e2, style(), out.data());
    std::vector<Box> boxes(written / 6);
    for (std::size_t v = 0; v < written; ++v)
        boxes[v / 6].add(out[v * 5], out[v * 5 + 1]);
    return boxes;
}

float spanOf(const std::vector<Ogre::Vector3>& vertices, std::size_t from, std::size_t count, int axis)
{
    // A result of 0 means the vertices have collapsed on that axis, which is how the tests
    // recognise a part that is not drawn. The run must not be empty, or the result is about -2e9.
    float lo = 1e9f, hi = -1e9f;
    for (std::size_t i = from; i < from + count; ++i) {
        lo = std::min(lo, vertices[i][axis]);
        hi = std::max(hi, vertices[i][axis]);
    }
    return hi - lo;
}

TEST(DimensionLineGeometry, ArrowheadsOnlyOnLinesLongerThanTwoAndAHalfArrowSizes)
{
    struct Case
    {
        const char* name;
        float length;
        bool arrows;
    };
    for (const Case& c : {Case{"exactly 2.5 sizes", 37.5f, false}, Case{"just above", 37.6f, true},
                          Case{"short", 10.0f, false}}) {
        // The 24 vertices lie in a fixed order that the tests index into: 0 to 5 the first
        // extension line, 6 to 11 the second, 12 to 17 the dimension line, 18 to 23 the two
        // arrowheads.
        std::vector<Ogre::Vector3> v(Geometry::kDimensionLineVertices);
        const Ogre::Vector2 e1(100, 50), e2(100 + c.length, 50);
        Geometry::dimensionLine({100, 0}, {100 + c.length, 0}, e1, e2, style(), v.data());
        // Width times height of the first head's triangle; it is 0 as soon as either has
        // collapsed.
        const float headArea = spanOf(v, 18, 3, 0) * spanOf(v, 18, 3, 1);
        EXPECT_EQ(headArea > 0, c.arrows) << c.name;
        // The dimension line stops half an arrow short of each end only with arrowheads.
        EXPECT_NEAR(spanOf(v, 12, 6, 0), c.arrows ? c.length - 15.0f : c.length, 1e-3f) << c.name;
        if (c.arrows) {
            EXPECT_NEAR(spanOf(v, 18, 3, 0), 15.0f, 1e-3f) << "arrow length";
            EXPECT_NEAR(spanOf(v, 18, 3, 1), 7.5f, 1e-3f) << "base half the size";
        }
    }
}

TEST(DimensionLineGeometry, ASecondEndOnItsMeasuredPointLeavesOnlyTheFirstExtensionLine)
{
    std::vector<Ogre::Vector3> v(Geometry::kDimensionLineVertices);
    const Ogre::Vector2 m1(100, 0), e1(100, 50), e2(300, 50);
    Geometry::dimensionLine(m1, e2, e1, e2, style(), v.data());
    // From the measured point at y 0 up to the line at 50, and 5 beyond it.
    EXPECT_NEAR(spanOf(v, 0, 6, 1), 55.0f, 1e-3f) << "first extension line to 5 px beyond the line";
    EXPECT_NEAR(spanOf(v, 6, 6, 1), 0.0f, 1e-3f) << "second has no length";
    EXPECT_NEAR(spanOf(v, 12, 6, 1), 0.0f, 1e-3f) << "dimension line without width";
    EXPECT_NEAR(spanOf(v, 18, 6, 1), 0.0f, 1e-3f) << "arrowheads without width";
}

TEST(DimensionLineGeometry, APlainLineIsAQuadOfTheLineWidthAndAZeroLineCollapses)
{
    std::vector<Ogre::Vector3> v(Geometry::kPlainLineVertices);
    Geometry::plainLine({10, 20}, {110, 20}, 3, v.data());
    EXPECT_NEAR(spanOf(v, 0, 6, 0), 100.0f, 1e-4f);
    EXPECT_NEAR(spanOf(v, 0, 6, 1), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(v[0].z, -1.0f);
    // Two equal ends give no direction to lay the width across, so the quad must shrink to a
    // point.
    Geometry::plainLine({10, 20}, {10, 20}, 3, v.data());
    EXPECT_NEAR(spanOf(v, 0, 6, 0) + spanOf(v, 0, 6, 1), 0.0f, 1e-6f);
}

TEST(DimensionLabel, AOneRowLabelIsCentredOnTheLineWithItsCellsAboveIt)
{
    // Two digits of 8 px make a row of 16 px, which runs from 192 to 208 about the line's middle
    // at 200.
    const std::vector<Box> boxes = glyphBoxes("12", {100, 50}, {300, 50});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ((boxes[0].left + boxes[1].right) / 2, 200.0f);
    EXPECT_FLOAT_EQ(boxes[0].right - boxes[0].left, 8.0f) << "aspect 0.5 at height 16";
    for (const Box& b : boxes) {
        EXPECT_FLOAT_EQ(b.bottom, 50.0f);
        EXPECT_FLOAT_EQ(b.top, 66.0f);
    }
    EXPECT_EQ(glyphBoxes("1 2", {100, 50}, {300, 50}).size(), 2u) << "12 vertices: the space takes no glyph";
}

TEST(DimensionLabel, RowsStackOneCharacterHeightLowerEachCentredAndCarriageReturnLineFeedIsOneBreak)
{
    for (const std::string& text : {std::string("M\nAA"), std::string("M\r\nAA")}) {
        const std::vector<Box> boxes = glyphBoxes(text, {100, 50}, {300, 50});
        ASSERT_EQ(boxes.size(), 3u) << "breaks take no glyph";
        EXPECT_FLOAT_EQ(boxes[0].bottom, 50.0f);
        EXPECT_FLOAT_EQ(boxes[1].bottom, 34.0f) << "second row one height lower";
        // Each row is centred by its own width: M is 16 px wide and covers 192 to 208, while AA is
        // 24 px wide and covers 188 to 212.
        EXPECT_FLOAT_EQ((boxes[0].left + boxes[0].right) / 2, 200.0f);
        EXPECT_FLOAT_EQ((boxes[1].left + boxes[2].right) / 2, 200.0f);
    }
}

TEST(DimensionLabel, AVerticalLineGivenBottomToTopReadsUpwardsOnItsLeft)
{
    const std::vector<Box> boxes = glyphBoxes("12", {100, 50}, {100, 250});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_LT(boxes[0].bottom, boxes[1].bottom) << "reads upwards";
    // The text is turned a quarter, so its height of 16 runs to the left of the line, from 100 to
    // 84.
    EXPECT_FLOAT_EQ(boxes[0].right, 100.0f) << "left of the line";
    EXPECT_FLOAT_EQ(boxes[0].left, 84.0f);
}

TEST(DimensionLabel, EachRowsMiddleAndDirectionAreWhereItsGlyphsLie)
{
    // One glyph to a row makes the glyph's middle the row's middle: (200, 58) for the first row
    // and (200, 42) for the second. labelRow() and label() must agree on this, so a change to one
    // needs the same change in the other.
    const std::vector<Box> horizontal = glyphBoxes("M\nM", {100, 50}, {300, 50});
    for (int row = 0; row < 2; ++row) {
        const Geometry::LabelRow at = Geometry::labelRow({100, 50}, {300, 50}, style(), row);
        const Box& glyph = horizontal[std::size_t(row)];
        EXPECT_FLOAT_EQ(at.centre.x, (glyph.left + glyph.right) / 2) << row;
        EXPECT_FLOAT_EQ(at.centre.y, (glyph.bottom + glyph.top) / 2) << row;
        EXPECT_EQ(at.direction, Ogre::Vector2(1, 0));
    }
    const std::vector<Box> vertical = glyphBoxes("M", {100, 50}, {100, 250});
    const Geometry::LabelRow upwards = Geometry::labelRow({100, 50}, {100, 250}, style(), 0);
    EXPECT_FLOAT_EQ(upwards.centre.x, (vertical[0].left + vertical[0].right) / 2);
    EXPECT_FLOAT_EQ(upwards.centre.y, (vertical[0].bottom + vertical[0].top) / 2);
    EXPECT_EQ(upwards.direction, Ogre::Vector2(0, 1)) << "reads upwards";
}

TEST(DimensionLabel, TextWidthWalksCodePointsAndCountsASpaceAsAZero)
{
    const GlyphTable table = glyphs();
    // Three cells of 8 px each, as the space takes the width of a 0.
    EXPECT_FLOAT_EQ(table.textWidth(16, "1 2"), 24.0f);
    EXPECT_FLOAT_EQ(table.textWidth(16, "M"), 16.0f);
    // The two bytes are one code point in UTF-8. It has no glyph here and counts as being as wide
    // as it is high, so the width is 10 and not 20.
    EXPECT_FLOAT_EQ(table.textWidth(10, "\xC3\xA4"), 10.0f) << "one missing glyph, not two bytes";
    EXPECT_FLOAT_EQ(table.textWidth(10, ""), 0.0f);
}

TEST(TurnedText, AQuarterTurnKeepsTheGlyphsPixelSize)
{
    // A 400 x 200 viewport: one pixel is 2/400 clip units across and 2/200 up.
    const float width = 400, height = 200, pixels = 20;
    for (float angle : {0.0f, Ogre::Math::HALF_PI, -Ogre::Math::HALF_PI}) {
        const bool side = render::TurnedTextLayout::liesOnItsSide(angle);
        render::TurnedTextLayout::Params params;
        // The height is a fraction of the viewport along the direction in which the glyph stands:
        // 20 / 200 = 0.1 upright, but 20 / 400 = 0.05 on its side. The aspect coefficient is
        // turned over as well, 0.5 against 2, to even out the viewport's unequal sides.
        params.charHeight = pixels / (side ? width : height);
        params.aspectCoefficient = side ? width / height : height / width;
        params.angle = angle;
        const std::vector<GlyphTable::CodePoint> text = codes("M");
        std::vector<float> out(30);
        render::TurnedTextLayout::layout(glyphs(), text.data(), text.size(), params, out.data());
        Box box;
        for (int v = 0; v < 6; ++v)
            box.add(out[v * 5], out[v * 5 + 1]);
        // M is as wide as it is high, so both extents must come back as 20 px at each angle.
        EXPECT_NEAR((box.right - box.left) * width / 2, pixels, 1e-3f) << angle;
        EXPECT_NEAR((box.top - box.bottom) * height / 2, pixels, 1e-3f) << angle;
    }
}

class DimensionElement : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        // The type name selects the factory, and the manager returns a pointer to the base class,
        // hence the cast. The element goes back to the manager in TearDown, before the engine is
        // shut down, and is not deleted here.
        element = static_cast<OgreDimensionOverlayElement*>(
                Ogre::OverlayManager::getSingleton().createOverlayElement("DimensionOverlay", "DimensionProbe"));
        element->initialise();
    }
    void TearDown() override
    {
        Ogre::OverlayManager::getSingleton().destroyOverlayElement(element);
        HeadlessEngineTest::TearDown();
    }
    void add(const std::string& label, bool selected = false)
    {
        // All lines share one place, since the tests that use this look only at labels and
        // buffers.
        element->addDimensionLine({0, 0}, {100, 0}, {0, 20}, {100, 20}, label, selected);
    }

    OgreDimensionOverlayElement* element = nullptr;
};

TEST_F(DimensionElement, IsMadeByItsFactoryAndItsTextRoomStartsAtTwelveGrowsToTheLabelsAndNeverShrinks)
{
    EXPECT_EQ(element->getTypeName(), "DimensionOverlay");
    element->checkMemoryAllocation();
    EXPECT_EQ(element->textRoom(), 12u);
    add("1234567890");
    add("12345");
    element->checkMemoryAllocation();
    // The room is the sum over all labels, 10 + 5 characters, and not the length of the longest.
    EXPECT_EQ(element->textRoom(), 15u);
    element->clearDimentions();
    add("1");
    element->checkMemoryAllocation();
    EXPECT_EQ(element->textRoom(), 15u);
    // The room stays at 15, but only the one glyph's six vertices are drawn.
    EXPECT_EQ(element->textVertexData()->vertexCount, 6u);
}

TEST_F(DimensionElement, RedrawingTheSameLinesMakesNoNewBuffers)
{
    for (int frame = 0; frame < 3; ++frame) {
        element->clearDimentions();
        for (int i = 0; i < 100; ++i)
            add("123.5");
        element->checkMemoryAllocation();
        if (frame == 0)
            EXPECT_GT(element->buffersMade(), 0);
    }
    // Counted after three equal frames; a fourth one must fill the buffers already there.
    const int made = element->buffersMade();
    element->clearDimentions();
    for (int i = 0; i < 100; ++i)
        add("123.5");
    element->checkMemoryAllocation();
    EXPECT_EQ(element->buffersMade(), made);
    // 100 lines of 24 vertices are 2400 vertices, or 800 triangles.
    EXPECT_EQ(element->lineRenderable().roomInTriangles(), 800u);
}

TEST_F(DimensionElement, AnUnknownFontRaisesItsNameAndLeavesNoFont)
{
    // Caught by hand because the message is checked too, not just the exception's type.
    try {
        element->setFontName("NoSuchFont");
        FAIL() << "no exception";
    } catch (const Ogre::ItemIdentityException& error) {
        EXPECT_NE(error.getDescription().find("Could not find font NoSuchFont"), std::string::npos);
    }
    EXPECT_EQ(element->getFontName(), "");
}

TEST(DimensionColours, ASelectedLineTakesTheSelectionColourOverAllItsTwentyFourVertices)
{
    std::vector<OgreDimensionOverlayElement::LineDimension> dimensions(3);
    dimensions[1].selected = true;
    // Two plain lines of 6 vertices come first, then 24 for each of the three dimensions, then 6
    // more: 90 in all.
    std::vector<Ogre::uint32> colours(2 * 6 + 3 * 24 + 6, 0);
    OgreDimensionOverlayElement::fillLineColours(colours.data(), colours.size(), 2, dimensions, 1, 7);
    for (std::size_t v = 0; v < colours.size(); ++v) {
        // The selected dimension is the second, so its vertices are 36 to 59. All others, the last
        // six included, must get the ordinary colour 1.
        const bool selected = v >= 12 + 24 && v < 12 + 48;
        EXPECT_EQ(colours[v], selected ? 7u : 1u) << v;
    }
}

} // namespace
