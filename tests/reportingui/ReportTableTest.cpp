/*
 * Checks the two report views that pass rows to each other: a flat table, whose row 0 holds the
 * column labels, and a tree with groups. The first tests write cells and read them back as
 * delimited text, the next ones check growth, dominant looks, zoom and numbering on a small table.
 * The last group sends rows from tree to table and from table to tree, where numbering and the
 * record of closed groups depend on a column labelled "#".
 */
#include "Reporting/ReportingTreeWidget.h"
#include "Reporting/reporting_table_widget.h"

#include <QHeaderView>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace {

using reporting::ReportingTreeWidget;
using reporting::reporting_table_widget;

using RowFile = reporting_table_widget::RowFile;

// One parameter of the RowText suite: a cell's text under a given label, and the field get_row
// must write for it.
struct FieldCase
{
    // Becomes the test's name suffix, so it must be unique in the suite and made of letters and
    // digits.
    const char* name;
    // The label of the field's column: a size or a name.
    const char* label;
    const char* text;
    // The expected field, including any quotes or prefix that get_row adds.
    const char* field;
    // Cases that leave this out are CSV rows; the cut list cases name their kind.
    RowFile file = RowFile::Csv;
};

class RowText : public ::testing::TestWithParam<FieldCase>
{
};

// The tested cell sits between "x" and "y", so a missing separator or a change that spills into a
// neighbour fails as well.
TEST_P(RowText, QuotesOrPrefixesTheFieldAsASpreadsheetReadsIt)
{
    reporting_table_widget table;
    table.set_columns_count(3);
    table.set_column_labels({"a", QString::fromUtf8(GetParam().label), "c"});
    table.set_cell_value(1, 0, "x", false);
    table.set_cell_value(1, 1, QString::fromUtf8(GetParam().text), false);
    table.set_cell_value(1, 2, "y", false);
    EXPECT_EQ(table.get_row(1, 0, GetParam().file), QStringLiteral("x,%1,y").arg(QString::fromUtf8(GetParam().field)));
}

// The label decides how a fraction is written: 3/4 becomes "0 3/4" under kSize but stays 3/4 under
// kName. "Diameter" counts as a size too, as its own case shows.
const char* const kSize = "Cut Width";
const char* const kName = "Part Name";

// In CSV a bare fraction under a size label gets "0 " in front, since a spreadsheet may take 3/4
// for a date; 1 3/4 needs no help. Text starting with =, +, -, @, a tab or a carriage return gets
// an apostrophe, yet -12.5 stays a number. Quoting comes last: =SUM(1,2) becomes '=SUM(1,2) and is
// then wrapped because of its comma. Quotes inside are doubled, so 12" ends as "12""". The CutList
// cases come out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Fields, RowText,
    ::testing::Values(FieldCase{"Plain", kName, "ab", "ab"}, FieldCase{"Comma", kName, "a,b", "\"a,b\""},
                      FieldCase{"Quote", kName, "12\"", "\"12\"\"\""},
                      FieldCase{"BareFractionSize", kSize, "3/4", "0 3/4"},
                      FieldCase{"LongerFractionSize", kSize, "13/16", "0 13/16"},
                      FieldCase{"WholeAndFractionSize", kSize, "1 3/4", "1 3/4"},
                      FieldCase{"FractionWithQuoteSize", kSize, "3/4\"", "\"3/4\"\"\""},
                      FieldCase{"HoleSheetDiameter", "Diameter", "5/8", "0 5/8"},
                      FieldCase{"BareFractionName", kName, "3/4", "3/4"},
                      FieldCase{"Date", kName, "12/31/2020", "12/31/2020"}, FieldCase{"LoneSlash", kName, "/", "/"},
                      FieldCase{"Empty", kName, "", ""}, FieldCase{"LineBreak", kName, "a\nb", "\"a\nb\""},
                      FieldCase{"CarriageReturn", kName, "a\rb", "\"a\rb\""},
                      FieldCase{"Formula", kName, "=1+2", "'=1+2"}, FieldCase{"Plus", kName, "+A", "'+A"},
                      FieldCase{"Minus", kName, "-left", "'-left"}, FieldCase{"At", kName, "@x", "'@x"},
                      FieldCase{"Tab", kName, "\tx", "'\tx"}, FieldCase{"LeadingReturn", kName, "\rx", "\"'\rx\""},
                      FieldCase{"FormulaWithComma", kName, "=SUM(1,2)", "\"'=SUM(1,2)\""},
                      FieldCase{"NegativeNumber", kSize, "-12.5", "-12.5"},
                      FieldCase{"CutListFormula", kName, "=1+2", "=1+2", RowFile::CutList},
                      FieldCase{"CutListMinus", kName, "-left", "-left", RowFile::CutList},
                      FieldCase{"CutListFractionName", kName, "3/4", "3/4", RowFile::CutList},
                      FieldCase{"CutListFractionSize", kSize, "3/4", "3/4", RowFile::CutList},
                      FieldCase{"CutListWholeAndFractionSize", kSize, "1 3/4", "1 3/4", RowFile::CutList}),
    [](const auto& info) { return std::string(info.param.name); });

// GoogleTest builds a new fixture for each test, so the table starts empty every time.
class ReportTable : public ::testing::Test
{
protected:
    // Labels a, b, c and the data rows given.
    void fill(const std::vector<QStringList>& rows)
    {
        // Columns, then labels, then data: a label written after data would drop the data rows.
        table.set_columns_count(3);
        table.set_column_labels({"a", "b", "c"});
        // Row 0 belongs to the labels, so data row r lands in table row r + 1.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c)
                table.set_cell_value(int(r) + 1, c, rows[r][c], false);
        }
    }

    reporting_table_widget table;
};

// The second argument of get_row is how many columns to drop from the right: with three columns, 1
// leaves "1,2". Dropping 3 or more gives an empty string, not an error.
TEST_F(ReportTable, AMissingCellIsAnEmptyFieldAndDroppedColumnsAreLeftOut)
{
    fill({{"1", "2", "3"}});
    // Only the last cell of row 2 is written, so its first two columns have no item and must still
    // yield their separators.
    table.set_cell_value(2, 2, "z", false);
    EXPECT_EQ(table.get_row(2, 0), QStringLiteral(",,z"));
    EXPECT_EQ(table.get_row(1, 1), QStringLiteral("1,2"));
    EXPECT_EQ(table.get_row(0, 0), QStringLiteral("a,b,c")) << "the label row by the same rules";
    EXPECT_EQ(table.get_row(1, 3), QString());
    EXPECT_EQ(table.get_row(1, 4), QString());
}

TEST_F(ReportTable, LabelsAreBoldGreyAndNumberTheirHeaders)
{
    fill({{"1", "2", "3"}});
    const QTableWidgetItem* label = table.item(0, 1);
    EXPECT_EQ(label->font().weight(), 75);
    EXPECT_EQ(label->background().color(), QColor(Qt::lightGray));
    // Equality, not a bit test: the cell has no other flag, so it can be neither selected nor
    // edited.
    EXPECT_EQ(label->flags(), Qt::ItemIsEnabled);
    // Header numbers count from one, so column index 1 reads "2".
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(table.item(1, 1)->flags(), Qt::ItemIsEnabled);
    // The last argument makes the cell editable; writing the same cell again replaces both its
    // text and its flags.
    table.set_cell_value(1, 1, "e", true);
    EXPECT_TRUE(table.item(1, 1)->flags() & Qt::ItemIsEditable);
}

// Writing even one label cuts the table back to row 0. Both data rows are gone afterwards while
// the other labels stay, so callers must finish the labels before adding data.
TEST_F(ReportTable, ALabelWrittenAfterDataLeavesOnlyTheLabelRow)
{
    fill({{"1", "2", "3"}, {"4", "5", "6"}});
    table.set_column_label(1, "B");
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.get_row(0, 0), QStringLiteral("a,B,c"));
}

// Writing row 5 makes six rows, but rows 2 to 4 get no items. Code that walks the table must
// therefore expect item() to return null.
TEST_F(ReportTable, ACellFarBelowGrowsTheTableWithEmptyRows)
{
    fill({{"1", "2", "3"}});
    ASSERT_EQ(table.rowCount(), 2);
    table.set_cell_value(5, 0, "far", false);
    EXPECT_EQ(table.rowCount(), 6);
    for (int row = 2; row <= 4; ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(table.item(row, column), nullptr) << row << " " << column;
    }
    table.set_cell_value(1, 0, "near", false);
    EXPECT_EQ(table.rowCount(), 6) << "never shrinks";
}

// A colour leads when its cell count x 100 / number of colours exceeds 80, and the first one in
// name order wins. Here black has 3 cells and red 10, with two colours: 150 and 500 both pass, so
// black wins although red is more frequent.
TEST_F(ReportTable, TheDominantColourIsCountedOverTheNumberOfColours)
{
    table.set_columns_count(13);
    for (int c = 0; c < 13; ++c) {
        table.set_cell_value(0, c, "x", false);
        table.item(0, c)->setForeground(QBrush(c < 3 ? QColor(Qt::black) : QColor(Qt::red)));
    }
    EXPECT_EQ(table.get_most_used_color({}), QColor(Qt::black)) << "3 x 100 / 2 exceeds 80 and #000000 comes first";
    // Passing all indices gives the same answer as an empty list, which stands for the whole
    // table.
    EXPECT_EQ(table.get_most_used_color(table.getAllIndices()), QColor(Qt::black));

    reporting_table_widget two;
    two.set_columns_count(2);
    two.set_cell_value(0, 0, "x", false);
    two.set_cell_value(0, 1, "y", false);
    two.item(0, 0)->setForeground(QBrush(Qt::red));
    two.item(0, 1)->setForeground(QBrush(Qt::blue));
    // One red and one blue cell give 1 x 100 / 2 = 50 each, below the limit, so the answer falls
    // back to black. With both red it is 2 x 100 / 1 = 200.
    EXPECT_EQ(two.get_most_used_color({}), QColor(Qt::black)) << "no colour has the lead";
    two.item(0, 1)->setForeground(QBrush(Qt::red));
    EXPECT_EQ(two.get_most_used_color({}), QColor(Qt::red));
}

TEST_F(ReportTable, TheDominantFontFallsBackToTheDefault)
{
    // A table without cells has nothing to count and must still return usable defaults.
    reporting_table_widget empty;
    EXPECT_EQ(empty.get_most_used_color({}), QColor(Qt::black));
    EXPECT_EQ(empty.get_most_used_font({}), QFont());

    fill({{"1", "2", "3"}});
    const QFont serif(QStringLiteral("Serif"), 15);
    table.setItemsFont({}, serif);
    EXPECT_EQ(table.get_most_used_font({}), serif);
    table.item(1, 0)->setFont(QFont(QStringLiteral("Sans"), 7));
    EXPECT_EQ(table.get_most_used_font({}), serif) << "five of six cells, two fonts";
    EXPECT_EQ(table.get_most_used_font({table.model()->index(1, 0)}), QFont(QStringLiteral("Sans"), 7))
        << "only the cells asked about";
}

TEST_F(ReportTable, StylesGoToTheCellsAskedAboutOrToAll)
{
    fill({{"1", "2", "3"}});
    table.set_items_style({table.model()->index(1, 2)}, Qt::red);
    EXPECT_EQ(table.item(1, 2)->foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(table.item(1, 1)->data(Qt::ForegroundRole).isValid());
    // The table has two rows and three columns, so index(7, 7) is invalid. A list without a real
    // cell acts like an empty one and styles the whole table.
    table.set_items_style({table.model()->index(7, 7)}, Qt::blue);
    EXPECT_EQ(table.item(0, 0)->foreground().color(), QColor(Qt::blue)) << "no cell there: every cell";
}

// The lower limit holds per step and leaves no debt: size 1 stays 1 after -1, then +3 gives 4, not
// 3. The header, which starts larger, goes down by 1 and up by 3, ending at +2.
TEST_F(ReportTable, ZoomStopsAtOnePointAndTakesTheHeadersAlong)
{
    fill({{"1", "2", "3"}});
    QFont small = table.item(1, 0)->font();
    small.setPointSize(1);
    table.item(1, 0)->setFont(small);
    const int header = table.horizontalHeaderItem(0)->font().pointSize();
    table.zoom_by(-1);
    EXPECT_EQ(table.item(1, 0)->font().pointSize(), 1);
    EXPECT_EQ(table.horizontalHeaderItem(0)->font().pointSize(), header - 1);
    table.zoom_by(3);
    EXPECT_EQ(table.item(1, 0)->font().pointSize(), 4);
    EXPECT_EQ(table.horizontalHeaderItem(0)->font().pointSize(), header + 2);
}

// The label " # " is found despite its spaces. The old "7" is overwritten, and row 2, which exists
// only because row 3 was written, gets a number and thus an item.
TEST_F(ReportTable, RefreshIndexesNumbersTheHashColumn)
{
    table.set_columns_count(2);
    table.set_column_labels({"Part", " # "});
    table.set_cell_value(1, 0, "a", false);
    table.set_cell_value(1, 1, "7", false);
    table.set_cell_value(3, 0, "c", false);
    table.refreshIndexes();
    EXPECT_EQ(table.item(1, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(table.item(2, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(table.item(3, 1)->text(), QStringLiteral("3"));
}

// The width of 333 shows that the columns are not resized either when there is no "#" to number.
TEST_F(ReportTable, RefreshIndexesWithoutHashLeavesTheTable)
{
    fill({{"1", "2", "3"}});
    table.setColumnWidth(0, 333);
    table.refreshIndexes();
    EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(table.columnWidth(0), 333);
}

class TreeRebuild : public ::testing::Test
{
protected:
    // A header "#", "Part" and the groups: Cabinet (Side, Back) collapsed, Drawer expanded with
    // Front, and the leaf Shelf.
    void SetUp() override
    {
        tree.setColumnCount(2);
        tree.setHeaderLabels({"#", "Part"});
        // Items made with new pass to their parent or to the tree, which deletes them.
        auto* cabinet = new QTreeWidgetItem(QStringList{"", "Cabinet"});
        cabinet->addChildren({new QTreeWidgetItem(QStringList{"", "Side"}), new QTreeWidgetItem(QStringList{"", "Back"})});
        auto* drawer = new QTreeWidgetItem(QStringList{"", "Drawer"});
        drawer->addChild(new QTreeWidgetItem(QStringList{"", "Front"}));
        tree.addTopLevelItems({cabinet, drawer, new QTreeWidgetItem(QStringList{"", "Shelf"})});
        // Must follow addTopLevelItems: an item that is not yet in a tree widget cannot be
        // expanded.
        drawer->setExpanded(true);
    }

    // The items shown: those whose ancestors are all expanded.
    QList<QTreeWidgetItem*> visible() const
    {
        QList<QTreeWidgetItem*> shown;
        // The walk starts at the parent, so a collapsed group is itself shown: Cabinet is in the
        // list, Side and Back are not.
        for (QTreeWidgetItem* item : tree.getAllItems()) {
            bool open = true;
            for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
                open = open && up->isExpanded();
            if (open)
                shown << item;
        }
        return shown;
    }

    ReportingTreeWidget tree;
    reporting_table_widget table;
};

// Numbering covers collapsed groups as well: Side and Back get 2 and 3 though Cabinet is closed.
TEST_F(TreeRebuild, NumbersParentsBeforeChildren)
{
    tree.refreshIndexes();
    QStringList order;
    for (QTreeWidgetItem* item : tree.getAllItems())
        order << item->text(0) + ":" + item->text(1);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(order, (QStringList{"1:Cabinet", "2:Side", "3:Back", "4:Drawer", "5:Front", "6:Shelf"}));
}

TEST_F(TreeRebuild, TheTableHoldsTheVisibleRowsAndRecordsTheClosedGroups)
{
    table.set_columns_count(1);
    table.set_column_label(0, "old");
    table.set_cell_value(1, 0, "x", false);
    // Both old cells are dark blue, so that colour leads and must carry over to the rebuilt rows.
    table.item(1, 0)->setForeground(QBrush(Qt::darkBlue));
    table.item(0, 0)->setForeground(QBrush(Qt::darkBlue));
    // A leftover entry for row 1. If populate kept it, the list would hold two entries after
    // Cabinet is recorded.
    table.collapsed_row_indexes << table.model()->index(1, 0);
    table.populate(visible(), tree.headerItem(), true);
    table.refreshIndexes();
    // Four visible items plus the label row.
    ASSERT_EQ(table.rowCount(), 5);
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows << table.get_row(row, 0);
    EXPECT_EQ(rows, (QStringList{"#,Part", "1,Cabinet", "2,Drawer", "3,Front", "4,Shelf"}));
    EXPECT_EQ(table.collapsed_row_indexes, QList<QModelIndex>{table.model()->index(1, 0)})
        << "the closed Cabinet only; the list starts anew";
    EXPECT_EQ(table.item(0, 1)->foreground().color(), QColor(Qt::darkBlue)) << "the dominant colour";
    EXPECT_NE(table.item(0, 1)->font().weight(), 75) << "the label row takes the dominant font";
}

// Cabinet is still collapsed and still gets its row; only the record of it depends on a "#"
// header.
TEST_F(TreeRebuild, WithoutHashNoRowIsRecorded)
{
    tree.setHeaderLabels({"Number", "Part"});
    table.populate(visible(), tree.headerItem(), true);
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_TRUE(table.collapsed_row_indexes.isEmpty());
}

TEST_F(TreeRebuild, TheTreeTakesTheTableRowsWithTheirLooks)
{
    table.set_columns_count(2);
    table.set_column_labels({"#", "Part"});
    // Cells (1, 0) and (2, 1) stay unset, so the tree has to be built across gaps.
    table.set_cell_value(1, 1, "Side", false);
    table.item(1, 1)->setForeground(QBrush(Qt::red));
    table.set_cell_value(2, 0, "2", false);
    ReportingTreeWidget fresh;
    fresh.populate(table);
    // The label row becomes the tree's header, so table row 1 is top-level item 0.
    ASSERT_EQ(fresh.topLevelItemCount(), 2);
    EXPECT_EQ(fresh.headerItem()->text(1), QStringLiteral("Part"));
    EXPECT_EQ(fresh.topLevelItem(0)->text(1), QStringLiteral("Side"));
    EXPECT_EQ(fresh.topLevelItem(0)->foreground(1).color(), QColor(Qt::red));
    EXPECT_EQ(fresh.topLevelItem(0)->textAlignment(0), int(Qt::AlignCenter)) << "a gap is centred too";
    EXPECT_EQ(fresh.header()->sectionResizeMode(0), QHeaderView::Stretch);
    // Sets text colour, then background, on items that came from gaps as well as from cells.
    fresh.setStyles(QFont(QStringLiteral("Serif"), 9), Qt::green, Qt::white);
    EXPECT_EQ(fresh.topLevelItem(1)->foreground(0).color(), QColor(Qt::green));
    EXPECT_EQ(fresh.topLevelItem(1)->background(1).color(), QColor(Qt::white));
}

} // namespace
