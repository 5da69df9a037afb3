// Boards checked against their group's stock and offcuts: red and yellow outlines on the
// columns the fit names, tooltips, fix markers and whether the optimizer may run.

#include "MaterialGroupsFixture.h"
#include "TreeClicks.h"

#include <QPen>

using namespace OptimizationColumns;

namespace {

const QString kHint = "To enable material size list for this board, double click on material size field.";
const QString kRed = "Parts in red outlines do not fit selected material size\n" + kHint;
const QString kYellow = "Parts in yellow outlines have smaller thickness than selected material size\n" + kHint;

// The outline colour of each main column: "-" none, "R" red, "Y" yellow.
QString outlines(const QTreeWidgetItem* item)
{
    QString text;
    for (int column : mainColumns) {
        const QVariant pen = item->data(column, kOutlineRole);
        if (!pen.isValid())
            text += '-';
        else
            text += pen.value<QPen>().color() == Qt::red ? 'R' : pen.value<QPen>().color() == Qt::yellow ? 'Y' : '?';
    }
    return text;
}

int marker(const QTreeWidgetItem* item) { return item->data(kFixSizes, kFixMarkerRole).toInt(); }
bool verified(const QTreeWidgetItem* group) { return group->data(kName, kVerifiedRole).toBool(); }

} // namespace

TEST_F(MaterialGroups, BoardsBeyondTheToleranceAreRedOnTheSizeAndTheOthersKeepTheHint)
{
    const int ply = material("Ply", 1, 48, 96, 0.75);
    board("Fine", ply, 96.0005, 10, 0.75);
    board("Long", ply, 96.002, 10, 0.75);
    board("Wide", ply, 40, 48.002, 0.75);
    build();
    EXPECT_EQ(outlines(boardItem("Fine")), "---");
    EXPECT_EQ(marker(boardItem("Fine")), kNoFix);
    EXPECT_EQ(boardItem("Fine")->toolTip(kName), kHint);
    for (const char* name : {"Long", "Wide"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(outlines(boardItem(name)), "R-R");
        EXPECT_EQ(marker(boardItem(name)), kDoesNotFit);
        EXPECT_EQ(boardItem(name)->toolTip(kName), kRed);
        EXPECT_EQ(boardItem(name)->toolTip(kSize), kRed);
    }
    EXPECT_FALSE(verified(group("Ply")));
    EXPECT_TRUE(group("Ply")->isExpanded());
    EXPECT_FALSE(widget->isOkEnabled());
}

TEST_F(MaterialGroups, ABoardThatFitsOnlyTurnedIsRedUnlessAGrainIsMissing)
{
    const int ply = material("Ply", 1, 48, 96, 0.75, 2);
    const int mdf = material("Mdf", 1, 48, 96, 0.75, 0);
    board("Cross", ply, 40, 90, 0.75);
    board("Across", mdf, 40, 90, 0.75);
    CBoard* plain = board("Plain", ply, 40, 90, 0.75);
    plain->setBoardGrainDirection(eNoDimension);
    build();
    EXPECT_EQ(outlines(boardItem("Cross")), "R-R");
    EXPECT_EQ(outlines(boardItem("Across")), "---");
    EXPECT_EQ(outlines(boardItem("Plain")), "---");
}

TEST_F(MaterialGroups, AThickerStockMakesBoardsYellowAndTheGroupStillVerifies)
{
    const int ply = material("Ply", 1, 48, 96, 0.752);
    board("Shelf", ply, 40, 20, 0.75);
    build();
    EXPECT_EQ(outlines(boardItem("Shelf")), "YY-");
    EXPECT_EQ(marker(boardItem("Shelf")), kThinnerThanStock);
    // The part is named with both thicknesses.
    const QString named = "\"Shelf\" is 0.75 thick, thinner than its material size 0.752.\n" + kYellow;
    EXPECT_EQ(boardItem("Shelf")->toolTip(kName), named);
    EXPECT_EQ(boardItem("Shelf")->toolTip(kThickness), named);
    EXPECT_TRUE(verified(group("Ply")));
    EXPECT_TRUE(widget->isOkEnabled());
    // The group's own row, all that a collapsed group shows, says it too.
    EXPECT_EQ(outlines(group("Ply")), "YY-");
    EXPECT_EQ(group("Ply")->toolTip(kThickness), kYellow);
}

// What the outlines mean is said under the tree too, one line for the boards of a group on one
// sheet thickness: thinner or thicker than the sheet, as they are. A group left out of the cut
// says nothing.
TEST_F(MaterialGroups, BoardsOfAnotherThicknessThanTheirSheetAreSaidUnderTheTree)
{
    const int ply = material("Ply", 1, 48, 96, 0.75);
    board("Shelf", ply, 40, 20, 0.5);
    board("Divider", ply, 40, 20, 0.5);
    board("Top", ply, 40, 20, 0.75);
    board("Worktop", ply, 40, 20, 1.5);
    build();
    EXPECT_EQ(outlines(boardItem("Worktop")), "RRR") << "no size of Ply is that thick";
    EXPECT_EQ(boardItem("Worktop")->toolTip(kName),
              "\"Worktop\" is 1.5 thick, thicker than its material size 0.75.\n" + kRed);
    EXPECT_EQ(widget->notice(),
              (QStringList{"Boards 0.5 thick are cut from the thicker sheet of \"Ply\" (0.75 thick) and must be planed or "
                           "sanded to 0.5: \"Case / Shelf\", \"Case / Divider\".",
                           "Boards 1.5 thick are thicker than the sheet of \"Ply\" (0.75 thick) and cannot be cut "
                           "from it: \"Case / Worktop\".",
                           "To cut them from a sheet of their own thickness, give them such a material in Tools > "
                           "Change Materials."}));

    category(1)->setExpanded(true);
    for (QTreeWidgetItem* item : {group("Ply", 0), group("Ply", 2)})
        clickCheck(tree(), item, kOptimize);
    EXPECT_TRUE(widget->notice().isEmpty()) << widget->notice().join('\n').toStdString();
}

// The wizard's 18 mm boards in a metric project, on the 3/4 in sheet of an inch material: the
// group is told apart, and a board of the sheet's thickness leaves it plain.
TEST_F(MaterialGroups, BoardsOfAnotherThicknessThanTheInchSheetMarkTheirGroup)
{
    const int birch = material("Birch Plywood", 1, 48, 96, 0.75, 2, eUnits::eImperial);
    board("Side", birch, 700, 500, 18);
    const int oak = material("Oak", 1, 48, 96, 0.75, 2, eUnits::eImperial);
    board("Door", oak, 700, 500, 19.05);
    build();
    EXPECT_EQ(outlines(group("Birch Plywood")), "YY-");
    EXPECT_EQ(group("Birch Plywood")->toolTip(kThickness), kYellow);
    EXPECT_EQ(group("Birch Plywood")->toolTip(kName), kYellow);
    EXPECT_EQ(outlines(boardItem("Side")), "YY-");
    EXPECT_EQ(outlines(group("Oak")), "---");
    EXPECT_TRUE(group("Oak")->toolTip(kThickness).isEmpty());
}

// An inch project cutting 3/4 in boards from a sheet bought by the millimetre: the sheet is named
// as it is bought (18 mm), the boards in inches, under the tree and on the board.
TEST_F(MaterialGroups, ASheetBoughtByTheMillimetreIsNamedSoInAnInchProject)
{
    project->setUnits(eUnits::eImperial);
    const int birch = material("Birch 18", 1, 1220, 2440, 18, 2, eUnits::eMetric);
    CBoard* shelf = board("Shelf", birch, 40, 20, 0.75);
    shelf->setFractional(true);
    build();
    EXPECT_EQ(outlines(boardItem("Shelf")), "RRR") << "no sheet of Birch 18 is that thick";
    EXPECT_EQ(widget->notice().value(0),
              "Boards 3/4 thick are thicker than the sheet of \"Birch 18\" (18 mm thick) and cannot be cut from it: "
              "\"Case / Shelf\".");
    EXPECT_TRUE(boardItem("Shelf")->toolTip(kName).startsWith("\"Shelf\" is 3/4 thick, thicker than its material size 18 mm."))
        << boardItem("Shelf")->toolTip(kName).toStdString();
}

TEST_F(MaterialGroups, WithoutAStockSizeABoardIsRedOnEveryMainColumn)
{
    const int bare = material("Bare", 1, 48, 96, 0.5);
    board("Shelf", bare, 40, 20, 0.75);
    build();
    EXPECT_EQ(outlines(boardItem("Shelf")), "RRR");
}

// The marks reach the view at once after the whole group is checked: the outlined cells widen
// their column and their row.
TEST_F(MaterialGroups, OutlinesSetByASizeChangeWidenTheirColumnAndRow)
{
    const int ply = material("Ply", 1, 48, 96, 0.75);
    board("A board with the longest name of all", ply, 40, 20, 0.75);
    build();
    QTreeWidgetItem* shelf = boardItem("A board with the longest name of all");
    ASSERT_EQ(outlines(shelf), "---");
    tree()->expandAll();
    QCoreApplication::processEvents();
    const int width = tree()->columnWidth(kName);
    const int height = tree()->visualItemRect(shelf).height();

    comboOf(group("Ply"))->setCurrentIndex(-1);
    QCoreApplication::processEvents();
    EXPECT_EQ(outlines(shelf), "RRR");
    EXPECT_EQ(tree()->columnWidth(kName), width + 2);
    EXPECT_EQ(tree()->visualItemRect(shelf).height(), height + 2);

    comboOf(group("Ply"))->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(outlines(shelf), "---");
    EXPECT_EQ(tree()->columnWidth(kName), width);
    EXPECT_EQ(tree()->visualItemRect(shelf).height(), height);
}

TEST_F(MaterialGroups, EachOffcutTakesOneBoardAndItsLeftoversServeTheNext)
{
    const int ply = material("Ply", 1, 10, 10, 0.75);
    board("First", ply, 40, 20, 0.75);
    board("Second", ply, 50, 40, 0.75);
    board("Third", ply, 50, 40, 0.75);
    build();
    QTreeWidgetItem* plyGroup = group("Ply");
    // The offcut takes the first board; the strip 48 x 56 beyond it takes the second; what is
    // left (28 x 40, 48 x 6 and 8 x 50) is too small for the third.
    widget->setScrapSizesForGroup(plyGroup, {{QSizeF(48, 96), 2}});
    EXPECT_EQ(outlines(boardItem("First")), "---");
    EXPECT_EQ(outlines(boardItem("Second")), "---");
    EXPECT_EQ(outlines(boardItem("Third")), "R-R");
    QList<CBoard*> misfits;
    EXPECT_FALSE(widget->verifyBoardSizesForGroup(plyGroup, &misfits));
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_EQ(misfits.front()->getName(), "Third");
}

TEST_F(MaterialGroups, AnOffcutThatDoesNotTakeOneBoardStaysForTheNext)
{
    const int ply = material("Ply", 1, 10, 10, 0.75);
    board("Big", ply, 200, 20, 0.75);
    board("Small", ply, 40, 20, 0.75);
    build();
    widget->setScrapSizesForGroup(group("Ply"), {{QSizeF(48, 96), 2}});
    EXPECT_EQ(outlines(boardItem("Big")), "R-R");
    EXPECT_EQ(outlines(boardItem("Small")), "---");
}

TEST_F(MaterialGroups, AnUncheckedGroupLosesItsMarksAndVerifies)
{
    const int ply = material("Ply", 1, 48, 96, 0.75);
    board("Long", ply, 100, 10, 0.75);
    build();
    QTreeWidgetItem* plyGroup = group("Ply");
    ASSERT_EQ(outlines(boardItem("Long")), "R-R");
    ASSERT_FALSE(widget->isOkEnabled());
    clickCheck(tree(), plyGroup, kOptimize);
    ASSERT_EQ(plyGroup->checkState(kOptimize), Qt::Unchecked);
    EXPECT_EQ(outlines(boardItem("Long")), "---");
    EXPECT_EQ(marker(boardItem("Long")), kNoFix);
    EXPECT_EQ(boardItem("Long")->toolTip(kName), kHint);
    EXPECT_TRUE(verified(plyGroup));
    EXPECT_TRUE(widget->isOkEnabled());
}
