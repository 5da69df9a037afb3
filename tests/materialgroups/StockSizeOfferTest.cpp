// Which stock sizes a group is offered, whether a board fits and what is left, and which size
// is proposed, over given size tables.

#include "optimizer/ui/StockSizeOffer.h"

#include "Model/eGrainDirection.h"
#include "Shell/Config.h"

#include <gtest/gtest.h>

using namespace StockSizeOffer;

namespace {

// Takes the width before the length, the reverse of sheet() below, and keeps the length in the
// height field. The default grain of 2 lays a board's length along the stock's length; the fit
// cases below use 1 for the stock's width and 0 for a stock without grain.
HeightWidth stock(int materialId, double width, double length, double thickness, int grain = 2)
{
    HeightWidth size;
    size.materialId = materialId;
    size.width = width;
    size.height = length;
    size.thickness = thickness;
    size.grainDirection = grain;
    return size;
}

// Joins id and label as "id:label", so one list comparison checks which sizes are offered, their
// order and their text.
QStringList labels(const QVector<Offer>& offers)
{
    QStringList texts;
    for (const Offer& offer : offers)
        texts << QString("%1:%2").arg(offer.sizeId).arg(offer.label);
    return texts;
}

SheetSize sheet(double length, double width, bool grain = true) { return SheetSize{length, width, grain}; }

} // namespace

TEST(StockSizeOffer, OffersSizesOfTheMaterialThatAreNotThinnerThanTheGroup)
{
    const SizesTable table{{1, stock(7, 48, 96, 0.7495)},  // 0.0005 thinner: offered
                           {2, stock(7, 48, 96, 0.748)},   // 0.002 thinner: not
                           {3, stock(8, 48, 96, 0.75)},    // another material
                           {4, stock(7, 24, 96, 1.0)}};
    // The group is 0.75 thick. Only the lower side is bounded: 0.7495 passes within the tolerance
    // and 0.748 does not, while the sheet 1.0 thick is offered although it is thicker.
    EXPECT_EQ(labels(offeredSizes(table, 7, 0.75, false)),
              (QStringList{"1:W48xL96xT0.7495", "4:W24xL96xT1"}));
}

TEST(StockSizeOffer, TwoSizesWithTheSameLabelAreOfferedOnceUnderTheLowerId)
{
    HeightWidth other = stock(7, 48, 96, 0.75);
    other.supplier = "Mill";
    // The supplier is not part of the label, so both sizes read W48xL96xT0.75 and one of them must
    // go. The id decides, not the place in the table: 5 wins although 9 is listed first.
    const SizesTable table{{9, stock(7, 48, 96, 0.75)}, {5, other}};
    EXPECT_EQ(labels(offeredSizes(table, 7, 0.75, false)), QStringList{"5:W48xL96xT0.75"});
}

// A stored size comes before the material's own: of the two with one label, the one with a
// supplier and costs is offered.
TEST(StockSizeOffer, AStoredSizeIsOfferedBeforeTheMaterialsOwnOfTheSameLabel)
{
    // Keys from kStoredSizeKeyBase up mark stored sizes. Here the lower id does not win: the
    // stored key beats 0 for the shared label and also comes ahead of key 1, whose length of 3050
    // gives it a label of its own.
    const int stored = Config::kStoredSizeKeyBase + 5;
    HeightWidth acme = stock(7, 1220, 2440, 18);
    acme.supplier = "Acme";
    const SizesTable table{{0, stock(7, 1220, 2440, 18)}, {1, stock(7, 1220, 3050, 18)}, {stored, acme}};
    EXPECT_EQ(labels(offeredSizes(table, 7, 18, false)),
              (QStringList{QString("%1:W1220xL2440xT18").arg(stored), "1:W1220xL3050xT18"}));
}

TEST(StockSizeOffer, LabelsAreFractionsInImperialProjects)
{
    const SizesTable table{{1, stock(7, 48.5, 96, 0.75)}};
    // The last argument switches the labels to fractions: 48.5 reads 48 1/2 and 0.75 reads 3/4,
    // while a whole 96 stays as it is.
    EXPECT_EQ(labels(offeredSizes(table, 7, 0.75, true)), QStringList{"1:W48 1/2xL96xT3/4"});
}

// In flags, bit 0 is cleared when the length does not fit and bit 1 when the width does not; bit 2
// stays set in every case. So 7 goes with a fit, 0b110 with a board too long, 0b101 with one too
// wide and 0b100 with both.
struct FitCase
{
    const char* name;
    SheetSize board;
    QSizeF stock;  // width, length
    int grain;
    bool fits;
    int flags;
};

class BoardFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(BoardFit, FitsAndSaysWhichSidesFit)
{
    const FitCase& c = GetParam();
    // No case expects -1, so a call that left the flags unwritten would fail the comparison, also
    // for boards that are refused.
    int flags = -1;
    Pieces leftovers;
    EXPECT_EQ(fits(c.board, c.stock, c.grain, &leftovers, &flags), c.fits);
    EXPECT_EQ(flags, c.flags);
}

// The length tolerance lies between the first two cases: 96.0005 on 96 fits and 96.002 does not. A
// board 40 long and 90 wide has its 90 across a stock width of 48, so it fits only when it may be
// turned, which needs the grain of the board or of the stock to be absent.
INSTANTIATE_TEST_SUITE_P(
    StockSizeOffer, BoardFit,
    ::testing::Values(
        FitCase{"LongerWithinTheTolerance", sheet(96.0005, 10), {48, 96}, 2, true, 7},
        FitCase{"LongerBeyondTheTolerance", sheet(96.002, 10), {48, 96}, 2, false, 0b110},
        FitCase{"WiderBeyondTheTolerance", sheet(90, 48.002), {48, 96}, 2, false, 0b101},
        FitCase{"NeitherSideFits", sheet(100, 50), {48, 96}, 2, false, 0b100},
        FitCase{"GrainWidthRunsTheLengthAlongTheStockWidth", sheet(90, 10), {96, 20}, 1, true, 7},
        FitCase{"GrainWidthRefusesTheLengthAlongTheStockLength", sheet(90, 10), {20, 96}, 1, false, 0b110},
        FitCase{"TurnedWithBothGrainsDoesNotFit", sheet(40, 90), {48, 96}, 2, false, 0b101},
        FitCase{"TurnedWithoutStockGrainFits", sheet(40, 90), {48, 96}, 0, true, 7},
        FitCase{"TurnedWithoutBoardGrainFits", sheet(40, 90, false), {48, 96}, 2, true, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StockSizeOffer, AStraightFitLeavesTheStripBeyondTheLengthAndTheOneBesideTheBoard)
{
    Pieces leftovers;
    ASSERT_TRUE(fits(sheet(40, 20), {48, 96}, 2, &leftovers, nullptr));
    ASSERT_EQ(leftovers.size(), 2);
    // The strip beyond the length keeps the full width: 48 by 96 - 40 = 56. The piece beside the
    // board is 48 - 20 = 28 wide and only as long as the board, 40, so the two never overlap.
    EXPECT_EQ(leftovers[0].first, QSizeF(48, 56));
    EXPECT_EQ(leftovers[1].first, QSizeF(28, 40));
    EXPECT_EQ(leftovers[0].second, 2);
    EXPECT_EQ(leftovers[1].second, 2);
}

TEST(StockSizeOffer, LeftoversOfAWidthGrainStockKeepItsOwnFrame)
{
    // 96 along the grain (the stock's width), 48 across: the strip beyond the board is 56
    // along the grain and so still takes a board 50 long along its grain.
    Pieces leftovers;
    ASSERT_TRUE(fits(sheet(40, 20), {96, 48}, 1, &leftovers, nullptr));
    ASSERT_EQ(leftovers.size(), 2);
    EXPECT_EQ(leftovers[0].first, QSizeF(56, 48));
    // The leftover goes back into fits() with its own grain value. Given as 48 x 56 with grain 1,
    // it would offer only 48 along the grain and refuse the board 50 long.
    EXPECT_TRUE(fits(sheet(50, 40), leftovers[0].first, leftovers[0].second, nullptr, nullptr));
}

TEST(StockSizeOffer, NothingIsLeftWhereTheBoardTakesTheWholeStock)
{
    Pieces leftovers;
    // The board is 0.0004 longer than the stock and 0.0004 narrower. Both differences are within
    // the tolerance, so neither a negative strip nor a sliver may be listed.
    ASSERT_TRUE(fits(sheet(96.0004, 47.9996), {48, 96}, 2, &leftovers, nullptr));
    EXPECT_TRUE(leftovers.isEmpty());
}

// The candidates are keys into the table, and their order matters, as it settles ties. A proposed
// value of -1 stands for no size.
struct ProposalCase
{
    const char* name;
    SizesTable table;
    QVector<int> candidates;
    QVector<SheetSize> boards;
    int proposed;
};

class Proposal : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(Proposal, ChoosesTheExpectedSize)
{
    const ProposalCase& c = GetParam();
    EXPECT_EQ(proposedSize(c.table, c.candidates, c.boards), c.proposed);
}

// Sizes that take every board are ranked by least thickness, then least area, then place among the
// candidates; 0.7505 counts as equal to 0.75, so the smaller sheet wins there. When none takes
// every board the ranking turns round, to the thickest and then the largest. In the tie both areas
// are 48 x 96, and 2 wins because it is listed before 1.
INSTANTIATE_TEST_SUITE_P(
    StockSizeOffer, Proposal,
    ::testing::Values(
        ProposalCase{"ThinnerBeforeSmallerArea",
                     {{1, stock(7, 24, 48, 1.0)}, {2, stock(7, 48, 96, 0.75)}}, {1, 2}, {sheet(40, 20)}, 2},
        ProposalCase{"SmallerAreaAtEqualThickness",
                     {{1, stock(7, 48, 96, 0.75)}, {2, stock(7, 24, 48, 0.7505)}}, {1, 2}, {sheet(40, 20)}, 2},
        ProposalCase{"OnlyASizeThatTakesEveryBoard",
                     {{1, stock(7, 24, 48, 0.75)}, {2, stock(7, 48, 96, 1.0)}}, {1, 2},
                     {sheet(40, 20), sheet(90, 30)}, 2},
        ProposalCase{"ThickestWhenNoneTakesEveryBoard",
                     {{1, stock(7, 48, 96, 0.75)}, {2, stock(7, 24, 48, 1.0)}}, {1, 2}, {sheet(200, 20)}, 2},
        ProposalCase{"LargestOfTheThickestWhenNoneTakesEveryBoard",
                     {{1, stock(7, 24, 48, 1.0)}, {2, stock(7, 48, 96, 1.0)}, {3, stock(7, 48, 96, 0.5)}},
                     {1, 2, 3}, {sheet(200, 20)}, 2},
        ProposalCase{"TheEarlierOnATie",
                     {{1, stock(7, 48, 96, 0.75)}, {2, stock(7, 96, 48, 0.75)}}, {2, 1}, {sheet(40, 20)}, 2},
        ProposalCase{"NoneWithoutCandidates", {{1, stock(7, 48, 96, 0.75)}}, {}, {sheet(40, 20)}, -1}),
    [](const auto& info) { return std::string(info.param.name); });
