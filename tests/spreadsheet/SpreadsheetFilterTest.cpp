#include "SheetFixture.h"
#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Widgets/Spreadsheet/SHShowColor.h"

namespace {

struct FilterCase
{
    int kind;
    bool hidden;
    bool matched;
    bool filtered;
};

std::vector<FilterCase> filterCases()
{
    // k: when the row is out of view, as (hidden, matched) -> answer.
    const bool answers[8][4] = {
        // !h!m  !h m   h!m   h m
        {true, false, true, false},  // 0: nothing matched
        {false, true, false, true},  // 1: matched
        {false, false, false, false}, // 2: never
        {false, true, false, true},  // 3: matched
        {false, false, false, false}, // 4: never
        {false, true, false, true},  // 5: a row that matched
        {false, true, true, true},   // 6: hidden or matched
        {false, true, false, true},  // 7: matched
    };
    std::vector<FilterCase> cases;
    for (int kind = 0; kind < 8; ++kind)
        for (int combo = 0; combo < 4; ++combo)
            cases.push_back({kind, combo >= 2, combo % 2 == 1, answers[kind][combo]});
    return cases;
}

class FilterKinds : public SheetFixture, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(FilterKinds, CombineHiddenRowsAndValues)
{
    const FilterCase& c = GetParam();
    SHItem* row = boardRow(0, "Side", 450);
    if (c.hidden)
        SHRowFilter::hideRow(filter(), row);
    filter().setValuesList({c.matched ? "450" : "600"}, 2);
    const auto kind = static_cast<SHFilter::eFilterType>(c.kind);
    EXPECT_EQ(SHRowFilter::isFiltered(filter(), row, eLevelSpreadsheet, kind), c.filtered);
    EXPECT_EQ(SHRowFilter::isFiltered(filter(), row->cell(SHCell::eDepthCell), eLevelSpreadsheet, kind), c.filtered)
        << "a cell answers for its row";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilterKinds, ::testing::ValuesIn(filterCases()), [](const auto& info) {
    const FilterCase& c = info.param;
    return "k" + std::to_string(c.kind) + (c.hidden ? "_hidden" : "_shown") + (c.matched ? "_matched" : "_unmatched");
});

TEST_F(SheetFixture, EachColumnMatchesItsOwnTextAndColouredToThicknessHideNothing)
{
    SHItem* side = boardRow(0, "Side", 18, "glued");
    SHItem* top = boardRow(1, "Top", 600, "Notes");
    side->colorCell()->setColor(QColor(9, 9, 9));
    side->setHidden(true);
    auto out = [this](SHItem* row) { return SHRowFilter::isFiltered(filter(), row, eLevelSpreadsheet, SHFilter::eHiddenOrMatched); };

    for (int column = 11; column <= 14; ++column) {
        filter().setValuesList({"GrainDir1", "Orientation", "Notes", "Side", "18"}, column);
        EXPECT_FALSE(out(side) || out(top)) << column;
        filter().setValuesList({}, column);
    }
    const struct
    {
        int column;
        QString value;
        bool sideOut;
        bool topOut;
    } columns[] = {{0, "Side", true, false}, {2, "600", false, true}, {2, "600.0", false, false},
                   {10, "Hidden", true, false}, {10, "Shown", false, true}, {15, "glued", true, false},
                   {15, "Glued", false, false}};
    for (const auto& c : columns) {
        filter().setValuesList({c.value}, c.column);
        EXPECT_EQ(out(side), c.sideOut) << c.column << " " << c.value.toStdString();
        EXPECT_EQ(out(top), c.topOut) << c.column << " " << c.value.toStdString();
        filter().setValuesList({}, c.column);
    }
}

TEST_F(SheetFixture, ARowHiddenOnItsOwnStaysHiddenWhenItsParentIsShown)
{
    sheet->setSpreadsheetType(eGeneralSpreadsheet);
    sheet->insertItem(ItemIdentifier(eProjectItem, {}));
    SHItem* assembly = sheet->insertItem(ItemIdentifier(0, eAssemblyItem));
    SHItem* board = sheet->insertItem(ItemIdentifier(0, 0, eBoardInAssembly));
    SHItem* door = sheet->insertItem(ItemIdentifier(0, 1, eDoorInAssembly));
    ASSERT_EQ(board->parent(), assembly);

    SHRowFilter::hideRow(filter(), board->cell(SHCell::eWidthCell));
    SHRowFilter::hideRow(filter(), assembly);
    EXPECT_TRUE(SHRowFilter::isRowHided(filter(), door)) << "rows below go with their row";
    SHRowFilter::unhideRow(filter(), assembly);
    EXPECT_FALSE(SHRowFilter::isRowHided(filter(), assembly));
    EXPECT_FALSE(SHRowFilter::isRowHided(filter(), door));
    EXPECT_TRUE(SHRowFilter::isRowHided(filter(), board));

    SHRowFilter::unhideRow(filter(), board);
    EXPECT_FALSE(SHRowFilter::isRowHided(filter(), board));
    SHRowFilter::unhideRow(filter(), board);
    SHRowFilter::unhideRow(filter(), nullptr);
    SHRowFilter::hideRow(filter(), nullptr);

    SHRowFilter::hideRow(filter(), board);
    filter().unhideAllRows();
    EXPECT_FALSE(SHRowFilter::isRowHided(filter(), board));
}

TEST_F(SheetFixture, ARemovedRowsEntryNeverHidesANewRow)
{
    for (int round = 0; round < 20; ++round) {
        SHItem* row = boardRow(round, "Shelf", 500);
        SHRowFilter::hideRow(filter(), row);
        ASSERT_TRUE(SHRowFilter::isFiltered(filter(), row, eLevelSpreadsheet, SHFilter::eHiddenOrMatched));
        sheet->removeRow(0);
        SHItem* next = boardRow(round, "Shelf", 500);
        EXPECT_FALSE(SHRowFilter::isRowHided(filter(), next)) << round;
        sheet->removeRow(0);
    }
}

TEST_F(SheetFixture, SortingKeepsHiddenRowsHidden)
{
    SHItem* side = boardRow(0, "Side", 18);
    boardRow(1, "Back", 6);
    SHRowFilter::hideRow(filter(), side);
    sheet->setSortRole(Qt::EditRole);
    sheet->sort(0);
    ASSERT_EQ(sheet->item(1, 0), side);
    EXPECT_TRUE(SHRowFilter::isRowHided(filter(), side));
    EXPECT_FALSE(SHRowFilter::isRowHided(filter(), static_cast<ISHItem*>(sheet->item(0, 0))));
}

} // namespace
