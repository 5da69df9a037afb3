/*
 * Tests the per-sheet lists and running totals of OptimizationResults, along with the board
 * counts, material lookup and filtering built on them. Small helpers make board and waste pieces,
 * and addSheet puts them into a result, so no engine run is needed. The filter tests share a
 * fixture of four sheets, and expectSheets compares a filtered result with the fixture's source by
 * sheet index. Materials come from a TestMaterials object that has to be alive and filled when a
 * material is looked up.
 */
#include "ResultsFixture.h"

#include "optimizer/OptimizationResults.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Sets the identifier by hand, so a piece can be counted without a board behind it. isBoard keeps
// its default, which this helper relies on being true.
COptimizedPiece boardPiece(const ItemIdentifier& identifier, QRectF rect)
{
    COptimizedPiece piece;
    piece.identifier = identifier;
    piece.rect = rect;
    return piece;
}

COptimizedPiece wastePiece(QRectF rect)
{
    COptimizedPiece piece;
    piece.isBoard = false;
    piece.rect = rect;
    return piece;
}

// Appends one sheet the way the engine driver does.
void addSheet(OptimizationResults& results, double first, double second, int materialId,
              const std::vector<COptimizedPiece>& pieces)
{
    OptimizationGroup group;
    group.stockSize.materialId = materialId;
    // Read before this sheet goes in, so sheets are stamped 100, 101, 102 and so on, and a
    // filtered copy can be traced to its source even when two sheets have equal sizes.
    group.sizeId = results.count() + 100;
    results.sheetSizes.emplace_back(first, second);
    results.sheetGroups.push_back(group);
    results.totalArea += first * second;
    double used = 0.0;
    for (const COptimizedPiece& piece : pieces) {
        // Waste takes up sheet area but must not count as used.
        if (piece.isBoard)
            used += piece.rect.width() * piece.rect.height();
    }
    results.sheetUsedAreas.push_back(used);
    results.usedArea += used;
    results.addSheetPieces(pieces);
}

const ItemIdentifier kSide(0, 1, eBoardInAssembly);
const ItemIdentifier kShelf(0, 2, eBoardInAssembly);

TEST(OptimizationResults, ClearEmptiesEverything)
{
    OptimizationResults empty;
    empty.Clear();
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.usedArea, 0.0);
    EXPECT_EQ(empty.totalArea, 0.0);

    OptimizationResults filled;
    addSheet(filled, 1000, 500, 1, {boardPiece(kSide, {0, 0, 500, 500}), wastePiece({500, 0, 500, 500})});
    filled.Clear();
    EXPECT_EQ(filled.count(), 0);
    EXPECT_TRUE(filled.sheetSizes.empty());
    EXPECT_TRUE(filled.sheetUsedAreas.empty());
    EXPECT_TRUE(filled.sheetPieces.empty());
    EXPECT_EQ(filled.usedArea, 0.0);
    EXPECT_EQ(filled.totalArea, 0.0);
    EXPECT_EQ(filled.boardsNumber(), 0);
}

TEST(OptimizationResults, BoardOnTwoSheetsIsOneBoardPlacedTwice)
{
    // Three placements of two distinct boards: boardsNumber counts an identifier once across
    // sheets, while boardCount counts its placements and gives 0 for one that was not placed.
    OptimizationResults results;
    addSheet(results, 1000, 500, 1, {boardPiece(kSide, {0, 0, 400, 500}), wastePiece({400, 0, 600, 500})});
    addSheet(results, 1000, 500, 1,
             {boardPiece(kSide, {0, 0, 400, 500}), boardPiece(kShelf, {400, 0, 300, 200}),
              wastePiece({700, 0, 300, 500})});

    EXPECT_EQ(results.count(), 2);
    EXPECT_EQ(results.boardsNumber(), 2);
    EXPECT_EQ(results.boardCount(kSide), 2);
    EXPECT_EQ(results.boardCount(kShelf), 1);
    EXPECT_EQ(results.boardCount(ItemIdentifier(0, 3, eBoardInAssembly)), 0);
    EXPECT_EQ(results.placedBoards(), (std::set<ItemIdentifier>{kSide, kShelf}));
    // The first sheet uses 400 x 500 = 200000 of its 500000, the second 200000 + 300 x 200 =
    // 260000, hence 0.4 and 0.52.
    EXPECT_DOUBLE_EQ(results.usedRatio(0), 0.4);
    EXPECT_DOUBLE_EQ(results.usedRatio(1), 0.52);
}

TEST(OptimizationResults, OnlySetIdentifiersAreCountedAsBoards)
{
    OptimizationResults results;
    // The rectangles are empty because only the identifiers matter. A project identifier counts
    // even with an empty path, a board identifier does not, and neither does one of type
    // eInvalidItem.
    addSheet(results, 1000, 500, 1,
             {boardPiece(kSide, {}), boardPiece(ItemIdentifier(eBoardInAssembly, std::vector<int>{}), {}),
              boardPiece(ItemIdentifier(eProjectItem, {}), {}), boardPiece(ItemIdentifier(1, eInvalidItem), {}),
              wastePiece({})});
    EXPECT_EQ(results.boardsNumber(), 2) << "the board and the project; not an empty path or an unset type";
}

TEST(OptimizationResults, SheetTextureIsTheModelsMaterialOfTheStock)
{
    // The results are never handed this object, yet sheetTexture finds its entries, so it has to
    // stay in scope for the lookups.
    TestMaterials materials;
    materials.add(1, 1, 2, "Birch ply");
    OptimizationResults results;
    addSheet(results, 1000, 500, 1, {});
    addSheet(results, 1000, 500, 7, {});

    ASSERT_NE(results.sheetTexture(0), nullptr);
    EXPECT_EQ(results.sheetTexture(0)->getName(), "Birch ply");
    EXPECT_EQ(results.sheetTexture(1), nullptr);
    // The texture is looked up on each call rather than stored with the sheet, so a removal turns
    // an earlier hit into null.
    materials.remove(1);
    EXPECT_EQ(results.sheetTexture(0), nullptr) << "a material deleted after the run";
}

// Sheets of sheet goods (material 1), solid lumber (2), sheet goods, and a deleted material (9).
class FilteredResults : public ::testing::Test
{
protected:
    // Sheets 0 and 2 share size and material but differ in sizeId (100 and 102) and used area
    // (2070000 and 1000000), so mixing them up would show. Material 9 is never added, which makes
    // it the deleted one.
    void SetUp() override
    {
        materials.add(1, 1, 2);
        materials.add(2, 0, 0);
        addSheet(source, 2800, 2070, 1, {boardPiece(kSide, {0, 0, 1000, 2070}), wastePiece({1000, 0, 1800, 2070})});
        addSheet(source, 2440, 1220, 2, {boardPiece(kShelf, {0, 0, 2440, 300})});
        addSheet(source, 2800, 2070, 1, {boardPiece(kSide, {0, 0, 1000, 1000})});
        addSheet(source, 1000, 1000, 9, {boardPiece(ItemIdentifier(0, 4, eBoardInAssembly), {0, 0, 500, 500})});
    }

    // The output holds exactly the source's sheets at those indexes, with matching totals.
    void expectSheets(const OptimizationResults& output, const std::vector<int>& indexes) const
    {
        // The size checks stop the helper before the loop can index past a short list. They end
        // only this helper, not the test that called it.
        ASSERT_EQ(output.count(), static_cast<int>(indexes.size()));
        ASSERT_EQ(output.sheetSizes.size(), indexes.size());
        ASSERT_EQ(output.sheetUsedAreas.size(), indexes.size());
        ASSERT_EQ(output.sheetPieces.size(), indexes.size());
        double used = 0.0, total = 0.0;
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            const int s = indexes[i];
            EXPECT_EQ(output.sheetSizes[i], source.sheetSizes[s]);
            EXPECT_EQ(output.sheetUsedAreas[i], source.sheetUsedAreas[s]);
            EXPECT_EQ(output.sheetGroups[i].sizeId, source.sheetGroups[s].sizeId);
            ASSERT_EQ(output.sheetPieces[i].size(), source.sheetPieces[s].size());
            // Looks at the first piece, so each source sheet compared here needs at least one.
            EXPECT_EQ(output.sheetPieces[i][0].rect, source.sheetPieces[s][0].rect);
            used += source.sheetUsedAreas[s];
            total += source.sheetSizes[s].first * source.sheetSizes[s].second;
        }
        EXPECT_DOUBLE_EQ(output.usedArea, used);
        EXPECT_DOUBLE_EQ(output.totalArea, total);
    }

    TestMaterials materials;
    OptimizationResults source;
};

struct FilterCase
{
    const char* label;
    // Picks the overload: true passes types to filter, false passes type to Filter, and the other
    // field is ignored.
    bool byList;
    int type;
    QList<int> types;
    std::vector<int> expected;
};

class MaterialTypeFilter : public FilteredResults, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(MaterialTypeFilter, KeepsTheSheetsOfTheTypesInOrder)
{
    const FilterCase& c = GetParam();
    OptimizationResults output;
    // The output and the index list start with stale content, so a filter that appended instead of
    // replacing would fail. The second pass repeats this with the first pass's results, and both
    // group values must select the same sheets.
    addSheet(output, 50, 50, 1, {});
    QList<int> indexes{42};
    for (int group : {0, 4}) {
        if (c.byList)
            source.filter(output, c.types, group, &indexes);
        else
            source.Filter(output, c.type, group, &indexes);
        expectSheets(output, c.expected);
        EXPECT_EQ(indexes, QList<int>(c.expected.begin(), c.expected.end()));
    }
}

// Type 4 takes all sheets, even the one whose material is gone, while a list naming types 0 to 3
// has to match a material's type and so skips sheet 3. An empty list selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, MaterialTypeFilter,
    ::testing::Values(FilterCase{"AllTypesTakeEverySheet", false, 4, {}, {0, 1, 2, 3}},
                      FilterCase{"SheetGoods", false, 1, {}, {0, 2}},
                      FilterCase{"SolidLumber", false, 0, {}, {1}},
                      FilterCase{"TypeNoSheetHas", false, 3, {}, {}},
                      FilterCase{"ListOfTwo", true, 0, {0, 1}, {0, 1, 2}},
                      FilterCase{"ListOfEveryTypeSkipsTheDeletedMaterial", true, 0, {0, 1, 2, 3}, {0, 1, 2}},
                      FilterCase{"EmptyList", true, 0, {}, {}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.label); });

TEST_F(FilteredResults, IndexListIsOptional)
{
    OptimizationResults output;
    source.Filter(output, 1, 4);
    expectSheets(output, {0, 2});
    source.filter(output, {0}, 4);
    expectSheets(output, {1});
}

TEST_F(FilteredResults, FilteringIntoItselfKeepsTheChosenSheets)
{
    // The filter overwrites source, so the expected values need a copy made first. expectSheets
    // cannot serve here because it compares against source.
    const OptimizationResults original = source;
    QList<int> indexes;
    source.filter(source, {1}, 4, &indexes);
    EXPECT_EQ(indexes, (QList<int>{0, 2}));
    ASSERT_EQ(source.count(), 2);
    EXPECT_EQ(source.sheetSizes[1], original.sheetSizes[2]);
    // Sheets 0 and 2 give 2070000 + 1000000 = 3070000 used.
    EXPECT_DOUBLE_EQ(source.usedArea, original.sheetUsedAreas[0] + original.sheetUsedAreas[2]);
    EXPECT_DOUBLE_EQ(source.totalArea, 2 * 2800.0 * 2070.0);
}

} // namespace
