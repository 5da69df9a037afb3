// Where a dimension item's line is drawn and what its label says.
#include "Views/DimensionLineLayout.h"

#include <gtest/gtest.h>

namespace {

using render::DimensionItem;
using render::View;
namespace Layout = render::DimensionLineLayout;

// Checks which length a dimension item shows in each view, how that length is written, and where
// layOut() puts the line. Lengths are measured between the item's two points in space, while
// layOut() takes screen points in pixels, a scale in pixels a unit for each axis and an offset in
// units.
DimensionItem itemBetween(const Ogre::Vector3& first, const Ogre::Vector3& second)
{
    DimensionItem item;
    item.points = {first, second};
    return item;
}

TEST(DimensionLineLength, EachViewPairMeasuresItsOwnTwoAxes)
{
    struct Case
    {
        View::ViewType type;
        float horizontal, vertical, aligned;
    };
    // Deltas 3, 4, 12 along the width, depth and height axes.
    const DimensionItem item = itemBetween({1, 1, 1}, {4, 5, 13});
    // Front, back and perspective pair width with height (9 + 144 = 153), top and bottom width
    // with depth (9 + 16 = 25), left and right depth with height (16 + 144 = 160).
    for (const Case& c : {Case{View::VT_FRONT, 3, 12, std::sqrt(153.0f)}, Case{View::VT_BACK, 3, 12, std::sqrt(153.0f)},
                          Case{View::VT_TOP, 3, 4, 5}, Case{View::VT_BOTTOM, 3, 4, 5},
                          Case{View::VT_LEFT, 4, 12, std::sqrt(160.0f)}, Case{View::VT_RIGHT, 4, 12, std::sqrt(160.0f)},
                          Case{View::VT_PERSPECTIVE, 3, 12, std::sqrt(153.0f)}}) {
        EXPECT_FLOAT_EQ(Layout::findProjectedLength(item, DimensionItem::LO_HORIZONTAL, c.type), c.horizontal) << c.type;
        EXPECT_FLOAT_EQ(Layout::findProjectedLength(item, DimensionItem::LO_VERTICAL, c.type), c.vertical) << c.type;
        EXPECT_FLOAT_EQ(Layout::findProjectedLength(item, DimensionItem::LO_ALIGNED, c.type), c.aligned) << c.type;
    }
}

TEST(DimensionLineLabel, DecimalsLoseTrailingZerosAndFractionsFollowTheSwitch)
{
    struct Case
    {
        float length;
        bool fractions;
        const char* text;
    };
    // Zeros are cut only behind the decimal point: 12.0 becomes 12, but 1200 keeps both of its
    // zeros.
    for (const Case& c : {Case{12.5f, false, "12.5"}, Case{12.0f, false, "12"}, Case{1200.0f, false, "1200"},
                          Case{12.05f, false, "12.05"}, Case{0.0f, false, "0"}, Case{12.5f, true, "12 1/2"}})
        EXPECT_EQ(Layout::lengthLabel(c.length, c.fractions), c.text) << c.length;
}

TEST(DimensionLineLayout, AZeroOffsetIsDrawnAtATenthOfAPercentOnThePositiveSide)
{
    const Layout::Drawn drawn = Layout::layOut({0, 0}, {1000, 0}, {2, 2}, DimensionItem::LO_HORIZONTAL, 0);
    EXPECT_EQ(drawn.orientation, DimensionItem::LO_HORIZONTAL);
    // 1000 px at 2 px a unit: 500 units long, offset 0.5 units, 1 px up.
    EXPECT_FLOAT_EQ(drawn.firstEnd.y, 1.0f);
    EXPECT_FLOAT_EQ(drawn.secondEnd.y, 1.0f);
    EXPECT_FLOAT_EQ(drawn.secondEnd.x, 1000.0f);
}

TEST(DimensionLineLayout, AHorizontalItemOnOneScreenVerticalIsDrawnVerticalAndTheReverse)
{
    // The points lie half a pixel apart across the screen, so a horizontal line would have next to
    // no length. The vertical one stands at their middle, 100.25, plus the offset of 5.
    Layout::Drawn drawn = Layout::layOut({100, 10}, {100.5f, 90}, {1, 1}, DimensionItem::LO_HORIZONTAL, 5);
    EXPECT_EQ(drawn.orientation, DimensionItem::LO_VERTICAL);
    EXPECT_FLOAT_EQ(drawn.firstEnd.x, 105.25f) << "shifted across by the offset";
    drawn = Layout::layOut({10, 50}, {90, 50.5f}, {1, 1}, DimensionItem::LO_VERTICAL, 5);
    EXPECT_EQ(drawn.orientation, DimensionItem::LO_HORIZONTAL);
    drawn = Layout::layOut({10, 50}, {90, 50}, {1, 1}, DimensionItem::LineOrientation(7), 5);
    EXPECT_EQ(drawn.orientation, DimensionItem::LO_ALIGNED) << "an unknown orientation is drawn aligned";
    // The way runs to the right, so its left is up: 50 + 5 = 55.
    EXPECT_FLOAT_EQ(drawn.firstEnd.y, 55.0f) << "perpendicular, to the left of the way from first to second";
    // A unit vector, so the distance comes from the offset alone.
    EXPECT_FLOAT_EQ(drawn.offsetDirection.length(), 1.0f);
}

} // namespace
