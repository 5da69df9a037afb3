// The slanted outline and box of a board, recalculated on a render board of its own: the box on
// the 1/10000 grid, outlines of another point count refused, and mirrors and turns that come
// back to where they started.

#include "BoardInAssembly.h"

#include "Model/CNonslantedControlPoint.h"
#include "Model/CSlantingData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

constexpr int kEdgesNotTrimmed = 0x100;
constexpr int kOppositeTrim = 0x200;
constexpr int kArc = 0x400;

struct SlantRow
{
    const char* name;
    int packedSide;
    double vertical;
    double horizontal;
};

// A shelf 18 thick, 400 wide and 300 deep in a 720 x 600 x 560 assembly, slanted from its own
// outline as the slant command leaves it.
struct SlantedShelf : BoardInAssembly
{
    explicit SlantedShelf(const SlantRow& row)
        : BoardInAssembly(fixture::board("Shelf", eHeight, {18, 400, 300}, {0, 50, 10}), {720, 600, 560})
    {
        place();
        auto* slanting = new CSlantingData;
        slanting->setIndexSide(row.packedSide);
        slanting->setVerticalOffset(row.vertical);
        slanting->setHorizontalOffset(row.horizontal);
        slanting->setHeight(18);
        slanting->setWidth(400);
        slanting->setDepth(300);
        for (int i = 0; i < board->controlPoints().size(); ++i) {
            const CControlPoint* p = board->getContourPointByIndex(i);
            slanting->insertNonslantedControlPoint(
                new CNonslantedControlPoint(i, new CControlPoint(p->getLocationX(), p->getLocationY())));
        }
        board->setSlantingData(slanting);
    }

    std::string outline() const
    {
        std::string text;
        for (int i = 0; i < board->controlPoints().size(); ++i) {
            const CControlPoint* p = board->getContourPointByIndex(i);
            text += "(" + rounded(p->getLocationX()) + "," + rounded(p->getLocationY()) + ")";
        }
        return text;
    }

    std::string box() const
    {
        const CSlantingData& s = *board->getSlantingData();
        return vec(s.getBBoxMin()) + "-" + vec(s.getBBoxMax());
    }

    static std::string rounded(double v) { return std::to_string(std::lround(v * 1000.0)); }
    static std::string vec(const geometry::Vec3& v) { return rounded(v.x) + " " + rounded(v.y) + " " + rounded(v.z); }
};

bool onGrid(double t)
{
    const double scaled = t * 10000.0;
    return std::fabs(scaled - std::round(scaled)) < 1e-6;
}

class SlantRecalculation : public testing::TestWithParam<SlantRow>
{
};

} // namespace

TEST_P(SlantRecalculation, PutsTheSlantedBoxOnATenThousandthGrid)
{
    SlantedShelf shelf(GetParam());
    const std::string plain = shelf.outline();
    ASSERT_TRUE(shelf.board->recalculateSlantingData());
    const CSlantingData& s = *shelf.board->getSlantingData();
    for (const geometry::Vec3& corner : {s.getBBoxMin(), s.getBBoxMax()}) {
        for (double t : {corner.x, corner.y, corner.z}) {
            SCOPED_TRACE(t);
            EXPECT_TRUE(onGrid(t));
            if (std::fabs(t) < 0.0001) {
                EXPECT_EQ(t, 0.0);
            }
        }
    }
    if (!(GetParam().packedSide & kArc)) {
        EXPECT_NE(shelf.outline(), plain);
    }
    // The box holds the board's own corner at its container's place, thickness axis 0 first.
    EXPECT_LE(s.getBBoxMin().y, 50.0 + 1e-3);
    EXPECT_GE(s.getBBoxMax().x - s.getBBoxMin().x, 18.0 - 1e-3);
}

// Every number a save writes for the board, to full precision.
std::string storedNumbers(const SlantedShelf& shelf)
{
    std::ostringstream text;
    text.precision(17);
    const auto put = [&text](const geometry::Vec3& v) { text << v.x << ' ' << v.y << ' ' << v.z << ' '; };
    put(shelf.board->getCoordinates());
    put(shelf.board->getDimensions());
    const CSlantingData& s = *shelf.board->getSlantingData();
    put(s.getBBoxMin());
    put(s.getBBoxMax());
    text << s.getVerticalOffset() << ' ' << s.getHorizontalOffset() << '\n';
    for (int i = 0; i < shelf.board->controlPoints().size(); ++i) {
        const CControlPoint* p = shelf.board->getContourPointByIndex(i);
        text << p->getLocationX() << ' ' << p->getLocationY() << ' ' << p->getTangent1X() << ' ' << p->getTangent1Y()
             << ' ' << p->getTangent2X() << ' ' << p->getTangent2Y() << ' ' << p->getIsPrevSpline()
             << p->getIsSpline() << '\n';
    }
    return text.str();
}

// The board as the slant leaves it for a save: its place and size as before, the slanted
// outline and box.
void asSavedAfterTheSlant(SlantedShelf& shelf)
{
    ASSERT_TRUE(shelf.board->recalculateSlantingData());
}

TEST_P(SlantRecalculation, OpeningTenTimesLeavesEveryStoredNumberAsItWas)
{
    SlantedShelf shelf(GetParam());
    asSavedAfterTheSlant(shelf);
    const std::string saved = storedNumbers(shelf);
    for (int open = 1; open <= 10; ++open) {
        shelf.board->restoreSlantAfterLoad();
        ASSERT_EQ(storedNumbers(shelf), saved) << "open " << open;
    }
}

INSTANTIATE_TEST_SUITE_P(Slants, SlantRecalculation,
                         testing::Values(SlantRow{"side0Trimmed", 0, 3.3, 1.7},
                                         SlantRow{"side1NotTrimmed", 1 | kEdgesNotTrimmed, 3.3, 0.0},
                                         SlantRow{"side2Arc", 2 | kArc, -2.25, 0.0},
                                         SlantRow{"side3Horizontal", 3, 0.0, 4.35},
                                         SlantRow{"side0OppositeTrim", 0 | kOppositeTrim, -3.3, 2.2},
                                         SlantRow{"side1ArcBothOffsets", 1 | kArc, 7.1, 1.3}),
                         [](const testing::TestParamInfo<SlantRow>& info) { return info.param.name; });

TEST(SlantRecalculation, AnOutlineOfAnotherPointCountChangesNothing)
{
    SlantedShelf shelf({"side0", 0, 3.0, 1.0});
    CSlantingData& slanting = *shelf.board->getSlantingData();
    int id = -1;
    slanting.getNonslantedControlPointByNumber(3, id);
    slanting.collection().deleteElem(id);
    slanting.setBBoxMin({1, 2, 3});
    slanting.setBBoxMax({4, 5, 6});
    const std::string outline = shelf.outline();

    EXPECT_FALSE(shelf.board->recalculateSlantingData());
    EXPECT_EQ(shelf.outline(), outline);
    EXPECT_EQ(slanting.getBBoxMin(), (geometry::Vec3{1, 2, 3}));
    EXPECT_EQ(slanting.getBBoxMax(), (geometry::Vec3{4, 5, 6}));
}

TEST(SlantRecalculation, ALoadedSlantedBoardKeepsItsPlaceOutlineAndBox)
{
    SlantedShelf shelf({"side1", 1, 3.0, 2.0});
    ASSERT_TRUE(shelf.board->recalculateSlantingData());
    const std::string outline = shelf.outline();
    const std::string box = shelf.box();
    const geometry::Vec3 at = shelf.board->getCoordinates();
    const geometry::Vec3 size = shelf.board->getDimensions();

    shelf.board->restoreSlantAfterLoad();

    EXPECT_EQ(shelf.outline(), outline);
    EXPECT_EQ(shelf.box(), box);
    EXPECT_EQ(shelf.board->getCoordinates(), at);
    EXPECT_EQ(shelf.board->getDimensions(), size);
}

TEST(SlantRecalculation, AStoredOutlineThePreSlantOutlineDoesNotGiveIsRebuiltOnLoad)
{
    SlantedShelf shelf({"side1", 1, 3.0, 2.0});
    asSavedAfterTheSlant(shelf);
    const std::string saved = storedNumbers(shelf);
    CControlPoint* moved = shelf.board->getContourPointByIndex(1);
    moved->setLocationX(moved->getLocationX() + 0.5);

    shelf.board->restoreSlantAfterLoad();

    EXPECT_EQ(storedNumbers(shelf), saved);
}

TEST(SlantRecalculation, TwoMirrorsAndFourTurnsGiveTheSameSlantedBoard)
{
    SlantedShelf shelf({"side1", 1 | kEdgesNotTrimmed, 0.0, 2.5});
    ASSERT_TRUE(shelf.board->recalculateSlantingData());
    const std::string outline = shelf.outline();
    const std::string box = shelf.box();

    shelf.board->Mirror(eWidth);
    EXPECT_NE(shelf.box(), box);
    shelf.board->Mirror(eWidth);
    EXPECT_EQ(shelf.outline(), outline);
    EXPECT_EQ(shelf.box(), box);

    for (int turn = 0; turn < 4; ++turn)
        shelf.board->Rotate(eRotate90, false);
    EXPECT_EQ(shelf.outline(), outline);
    EXPECT_EQ(shelf.box(), box);
}
