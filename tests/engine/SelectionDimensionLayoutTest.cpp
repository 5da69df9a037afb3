// What the selection dimensions of one object say and where their lines run, per view pair.
#include "Utilities/FractionEntry.h"
#include "View.h"
#include "Views/SelectionDimensionLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using render::DimensionInfo;
using render::View;
namespace Layout = render::SelectionDimensionLayout;

// A box 100 across, 30 up and 40 deep from its parent's origin, 600 × 200 × 18 large.
Layout::Placement box()
{
    // The size is not stored but follows from the two corners: 700 - 100 = 600, 230 - 30 = 200 and
    // 58 - 40 = 18, the W, H and D that the labels must show.
    Layout::Placement placement;
    placement.nearCorner = Ogre::Vector3(100, 30, 40);
    placement.farCorner = Ogre::Vector3(700, 230, 58);
    return placement;
}

// Flattens a label row by row, so three stacked rows and one row of three items give the same kind
// of list; the row counts are checked apart from the texts.
std::vector<std::string> texts(const DimensionInfo& info)
{
    std::vector<std::string> all;
    for (const auto& row : info.label.rows())
        for (const auto& item : row)
            all.push_back(item.text);
    return all;
}

TEST(SelectionDimensionText, NumbersKeepThreeDecimalsOrBecomeFractions)
{
    EXPECT_EQ(render::dimFormat(false, 600.0f), "600.000");
    EXPECT_EQ(render::dimFormat(false, 12.5f), "12.500");
    EXPECT_EQ(render::dimFormat(false, -3.25f), "-3.250");
    // 12.5 is 12 and 32/64, so it lies on the grid of 64ths and is reduced to 1/2. The next value,
    // 18 / 25.4, is about 45.35 sixty-fourths and has no such fraction.
    EXPECT_EQ(render::dimFormat(true, 12.5f), "12 1/2");
    // 18 mm in inches is off the 1/64 grid: its decimals, as the panels write it.
    EXPECT_EQ(render::dimFormat(true, static_cast<float>(18 / 25.4)), "0.708661");
    // A float a few steps off a grid length is that length.
    EXPECT_EQ(render::dimFormat(true, 24.0f + 4 * std::numeric_limits<float>::epsilon() * 24), "24");
}

TEST(SelectionDimensionLayout, EachViewPairShowsItsAxesVerticalFirst)
{
    struct Case
    {
        View::ViewType type;
        std::vector<std::string> vertical, horizontal;
        Ogre::ColourValue verticalSize, horizontalSize;
    };
    const std::vector<std::string> across{"L = 100.000", "W = 600.000", "R = 700.000"};
    const std::vector<std::string> up{"T = 230.000", "H = 200.000", "B = 30.000"};
    // In `up` the far side comes first and in `depth` the near side. The letter B is in both
    // lists: the near y of 30 there, the far z of 58 here.
    const std::vector<std::string> depth{"F = 40.000", "D = 18.000", "B = 58.000"};
    const auto red = Ogre::ColourValue::Red;
    const auto blue = Ogre::ColourValue::Blue;
    for (const Case& c : {Case{View::VT_FRONT, up, across, red, red}, Case{View::VT_BACK, up, across, red, red},
                          Case{View::VT_TOP, depth, across, blue, red}, Case{View::VT_BOTTOM, depth, across, blue, red},
                          Case{View::VT_LEFT, up, depth, red, blue}, Case{View::VT_RIGHT, up, depth, red, blue}}) {
        const std::vector<DimensionInfo> dims = Layout::build(c.type, box(), false);
        // Asserted, because the checks below index both entries and would read past the end of a
        // shorter list.
        ASSERT_EQ(dims.size(), 2u) << c.type;
        EXPECT_TRUE(dims[0].vertical);
        EXPECT_FALSE(dims[1].vertical);
        EXPECT_EQ(texts(dims[0]), c.vertical) << c.type;
        EXPECT_EQ(texts(dims[1]), c.horizontal) << c.type;
        EXPECT_EQ(dims[0].label.rows().size(), 3u) << "stacked rows";
        EXPECT_EQ(dims[1].label.rows().size(), 1u) << "one row";
        // The size is the middle item of either label: the second row of the stacked one, the
        // second item of the single row. It is blue where the axis is the depth and red otherwise.
        EXPECT_EQ(dims[0].label.rows()[1][0].colour, c.verticalSize);
        EXPECT_EQ(dims[1].label.rows()[0][1].colour, c.horizontalSize);
        EXPECT_EQ(dims[1].label.rows()[0][0].colour, Ogre::ColourValue::Black);
        EXPECT_EQ(dims[0].points.size(), 4u);
    }
    EXPECT_TRUE(Layout::build(View::VT_PERSPECTIVE, box(), false).empty());
}

TEST(SelectionDimensionLayout, FrontLinesRunFromTheParentsOriginToTheNearAndFarSides)
{
    const std::vector<DimensionInfo> dims = Layout::build(View::VT_FRONT, box(), false);
    // Points come in pairs, two lines per dimension. Here y runs from 0 to the near side at 30,
    // then again from 0 to the far side at 230, while x and z stay at the near corner.
    const std::vector<Ogre::Vector3> vertical{{100, 0, 40}, {100, 30, 40}, {100, 0, 40}, {100, 230, 40}};
    // Measured along x, the lines lie at the far y of 230, not at the near one.
    const std::vector<Ogre::Vector3> horizontal{{0, 230, 40}, {100, 230, 40}, {0, 230, 40}, {700, 230, 40}};
    EXPECT_EQ(dims[0].points, vertical);
    EXPECT_EQ(dims[1].points, horizontal);
    // Seen from the top, the depth lines lie at y = 0 and not at the box's own near y of 30.
    const std::vector<Ogre::Vector3> top{{100, 0, 0}, {100, 0, 40}, {100, 0, 0}, {100, 0, 58}};
    EXPECT_EQ(Layout::build(View::VT_TOP, box(), false)[0].points, top);
    const std::vector<Ogre::Vector3> side{{0, 230, 0}, {0, 230, 40}, {0, 230, 0}, {0, 230, 58}};
    EXPECT_EQ(Layout::build(View::VT_RIGHT, box(), false)[1].points, side);
}

TEST(SelectionDimensionLayout, AbsoluteShiftMovesCoordinatesAndKeepsSizes)
{
    Layout::Placement shifted = box();
    // A different shift on each axis shows up a mixed-up axis: L is 100 + 1000 = 1100 and R is 700
    // + 1000 = 1700, and their difference is still W = 600.
    shifted.absoluteShift = Ogre::Vector3(1000, 2000, 3000);
    EXPECT_EQ(texts(Layout::build(View::VT_FRONT, shifted, false)[1]),
              (std::vector<std::string>{"L = 1100.000", "W = 600.000", "R = 1700.000"}));
    EXPECT_EQ(texts(Layout::build(View::VT_FRONT, shifted, false)[0]),
              (std::vector<std::string>{"T = 2230.000", "H = 200.000", "B = 2030.000"}));
    EXPECT_EQ(texts(Layout::build(View::VT_TOP, shifted, false)[0]),
              (std::vector<std::string>{"F = 3040.000", "D = 18.000", "B = 3058.000"}));
}

TEST(SelectionDimensionLayout, ARotatedObjectGetsOneLinePerAxisAndNoText)
{
    Layout::Placement turned = box();
    turned.rotated = true;
    for (const DimensionInfo& info : Layout::build(View::VT_FRONT, turned, false)) {
        EXPECT_EQ(info.points.size(), 2u);
        EXPECT_TRUE(info.label.empty());
    }
}

TEST(SelectionDimensionLayout, TheSecondLineStandsTwentyPixelsOffOnTheViewsOwnSide)
{
    struct Case
    {
        View::ViewType type;
        bool vertical;
        Ogre::Vector3 shift;
    };
    for (const Case& c : {Case{View::VT_FRONT, true, {-20, 0, 0}}, Case{View::VT_RIGHT, true, {-20, 0, 0}},
                          Case{View::VT_BACK, true, {20, 0, 0}}, Case{View::VT_LEFT, true, {20, 0, 0}},
                          Case{View::VT_FRONT, false, {0, 20, 0}}, Case{View::VT_BOTTOM, false, {0, 20, 0}},
                          Case{View::VT_TOP, false, {0, -20, 0}}}) {
        DimensionInfo info;
        info.vertical = c.vertical;
        // Both lines start at the same point, so after the call the start at index 2 differs from
        // the one at index 0 by just the shift.
        info.points = {{10, 10, 0}, {10, 50, 0}, {10, 10, 0}, {10, 90, 0}};
        Layout::shiftSecondLine(info, c.type);
        EXPECT_EQ(info.points[1], Ogre::Vector3(10, 50, 0)) << "first line stays";
        EXPECT_EQ(info.points[2], Ogre::Vector3(10, 10, 0) + c.shift) << c.type << " " << c.vertical;
        EXPECT_EQ(info.points[3], Ogre::Vector3(10, 90, 0) + c.shift);
    }
    DimensionInfo single;
    // With one line there are no points 2 and 3 to move. The box must still span exactly the two
    // points given.
    single.points = {{10, 10, 0}, {10, 50, 0}};
    Layout::shiftSecondLine(single, View::VT_FRONT);
    EXPECT_EQ(Layout::labelBox(single).getMinimum(), Ogre::Vector3(10, 10, 0));
    EXPECT_EQ(Layout::labelBox(single).getMaximum(), Ogre::Vector3(10, 50, 0));
}

} // namespace
