/*
 * Runs the optimized layouts report over small real projects and checks its pages, navigation,
 * type filter, pictures and size texts. The fixtures store materials and boards first; launch then
 * answers the material groups dialog and hands the shown report to the test's lambda. Checks on
 * the report belong inside that lambda, because launch returns only after the modal run is over.
 * Page indexes start at 0 and match the sheet indexes of the results until the type filter is
 * used.
 */
#include "LayoutsReportFixture.h"

#include "optimizer/ui/CuttingGraphics/BoardGraphicsItem.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "optimizer/ui/OptimizerDialog.h"
#include "ui/optimized-layouts-report/OLRTableWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <set>

namespace {

// The same drawing, text included: the font engine may shade a glyph's edge pixels a little
// differently from one drawing to the next, so a few pixels of a large picture may differ.
bool sameDrawing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    // One common format without alpha, so that only visible colour differences are counted.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            differing += left.pixel(x, y) != right.pixel(x, y);
    // One pixel in a thousand may differ: 120 of them in a picture of 400 x 300. The division is a
    // whole number one, so a picture under 1000 pixels has to match exactly.
    return differing <= left.width() * left.height() / 1000;
}

// Four sheets in all: each 1500 long rail fills most of a 2000 long oak board, so the two rails
// take pages 0 and 1, Back takes page 2, and Side and Top share the MDF sheet on page 3. Tests
// rely on these four pages and five parts, so another board here changes their numbers.
class LayoutsPages : public LayoutsReport
{
protected:
    void SetUp() override
    {
        LayoutsReport::SetUp();
        buildMetricProject();
        mdf = stockMaterial("MDF", 1, 1220, 2440, 16);
        board("Side", mdf, 2000, 1000, 16);
        board("Top", mdf, 400, 300, 16);
    }

    // The page whose parts table names the part.
    static int pageWith(const OptimizedLayoutsReportDialog& report, const QString& part)
    {
        // Compares the second cell of each part row, the board's name, and returns the first page
        // that has it. The -1 for an unknown part must be checked before it is used as an index.
        for (int p = 0; p < int(report.pages().size()); ++p)
            for (const QStringList& row : report.pages()[p].partRows)
                if (row.at(1) == part)
                    return p;
        return -1;
    }

    // The numbers on the pieces of the sheet's picture, waste left out.
    static std::set<QString> pictureNumbers(CuttingLayoutWidget& widget, int sheet)
    {
        // The view is cleared before loading so that pieces of an earlier sheet are not collected,
        // and again afterwards so that none stay behind in the report's own widget. The sheet is
        // an index into the unfiltered results.
        widget.clearView();
        widget.loadView(sheet, false);
        std::set<QString> numbers;
        for (const BoardGraphicsItem* piece : widget.getDrawingControl()->pieces())
            if (piece->name() != QLatin1String("W"))
                numbers.insert(piece->name());
        widget.clearView();
        return numbers;
    }

    int mdf = 0;
};

TEST_F(LayoutsPages, OnePagePerSheetWithItsMaterialRowAndNoWaste)
{
    // Even with this small cost set, the row expected below has dashes in its fourth to sixth
    // cells.
    modelMaterial(ply)->setCostPerUnit(0.0005);
    const int result = launch([&](OptimizedLayoutsReportDialog& report) {
        EXPECT_EQ(report.windowTitle(), "Report > Optimized Layouts") << "no markup where the system shows it";
        ASSERT_EQ(report.pageCount(), 4);
        ASSERT_EQ(int(report.pages().size()), 4);
        const int back = pageWith(report, "Back");
        ASSERT_GE(back, 0);
        // Back covers 1220 x 1220 of a 1220 x 2440 sheet, exactly half, so both percentages are
        // 50.0.
        EXPECT_EQ(report.pages()[back].materialRow,
                  (QStringList{"Sheet Goods", "Birch ply", "1220 x 2440 x 18", "-", "-", "-", "50.0", "50.0"}));
        EXPECT_EQ(report.pages()[back].partRows.size(), 1);
        const int side = pageWith(report, "Side");
        ASSERT_GE(side, 0);
        EXPECT_EQ(report.pages()[side].partRows.size(), 2);
        int parts = 0;
        for (const auto& page : report.pages())
            for (const QStringList& row : page.partRows) {
                ++parts;
                EXPECT_NE(row.at(1), "") << "a waste piece has no board";
                EXPECT_EQ(row.at(2), "Case");
                EXPECT_EQ(row.at(3), "Case");
            }
        // Two rails, Back, Side and Top; a waste piece listed as a part would raise the count.
        EXPECT_EQ(parts, 5);
    });
    // The fixture ends the report's modal run with Rejected and launch passes that on.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(groupsDialogs, 1);
}

TEST_F(LayoutsPages, EachPartNumberIsTheTreesAndThePicturesNumber)
{
    launch([&](OptimizedLayoutsReportDialog& report) {
        const std::map<QString, unsigned> tree = treeNumbers(report.dataProvider());
        const int side = pageWith(report, "Side");
        ASSERT_GE(side, 0);
        // The oak rails come first in the tree, so the sheet's own places would be 1 and 2.
        std::set<QString> listed;
        for (const QStringList& row : report.pages()[side].partRows) {
            // Stops the lambda before at() would throw for a name the tree does not have.
            ASSERT_EQ(tree.count(row.at(1)), 1u) << row.at(1).toStdString();
            EXPECT_EQ(row.at(0), QString::number(tree.at(row.at(1))));
            listed.insert(row.at(0));
        }
        EXPECT_FALSE(listed.count("1"));
        // Three sources have to agree: the number in the table, the number in the tree and the one
        // drawn on the piece. No filter is set here, so the page index can serve as the sheet
        // index.
        EXPECT_EQ(pictureNumbers(report.dataProvider(), side), listed);
    });
}

TEST_F(LayoutsPages, NextAndPreviousMoveThroughThePagesAndDisableAtTheEnds)
{
    launch([&](OptimizedLayoutsReportDialog& report) {
        const Ui_OptimizedLayoutsReportWidget& form = report.form();
        EXPECT_EQ(form.previewAndPrintButton->text(), "Preview && Print");
        EXPECT_EQ(form.pageNumberLabel->text(), "1 of 4");
        EXPECT_FALSE(form.previousPageButton->isEnabled());
        EXPECT_TRUE(form.nextPageButton->isEnabled());
        // The label counts from 1 while currentPage() counts from 0, so page 4 is pages()[3] and,
        // after one step back, "3 of 4" goes with index 2.
        for (int page = 2; page <= 4; ++page) {
            QTest::mouseClick(form.nextPageButton, Qt::LeftButton);
            EXPECT_EQ(form.pageNumberLabel->text(), QString("%1 of 4").arg(page));
            EXPECT_TRUE(form.previousPageButton->isEnabled());
        }
        EXPECT_FALSE(form.nextPageButton->isEnabled());
        EXPECT_EQ(row(*form.materialTableWidget, 0), report.pages()[3].materialRow);
        EXPECT_EQ(form.partsTableWidget->rowCount(), report.pages()[3].partRows.size());
        QTest::mouseClick(form.previousPageButton, Qt::LeftButton);
        EXPECT_EQ(form.pageNumberLabel->text(), "3 of 4");
        EXPECT_TRUE(form.nextPageButton->isEnabled());
        EXPECT_EQ(report.currentPage(), 2);
        ASSERT_NE(form.previewLabel->pixmap(), nullptr);
        // The label has to show the very picture stored for the page, not one scaled a second
        // time.
        EXPECT_EQ(form.previewLabel->pixmap()->toImage(), report.pages()[2].scaledPreview.toImage());
    });
}

TEST_F(LayoutsPages, SheetGoodsKeepsItsSheetsAndRedrawsThemByTheirOwnIndex)
{
    launch([&](OptimizedLayoutsReportDialog& report) {
        const Ui_OptimizedLayoutsReportWidget& form = report.form();
        // Back is on the third sheet of all, the first of sheet goods.
        const int back = pageWith(report, "Back");
        ASSERT_GE(back, 1);
        QPixmap full;
        // Both reference pictures are taken before the filter is set, while page and sheet indexes
        // still agree: Back's own sheet, and the first oak board as a picture that must not match.
        report.loadPreview(back, full);
        QPixmap other;
        report.loadPreview(back == 0 ? 1 : 0, other);
        // Leaves the first page, so that the 0 expected from currentPage() below proves that the
        // filter goes back to the start.
        QTest::mouseClick(form.nextPageButton, Qt::LeftButton);
        form.materialTypeComboBox->setCurrentIndex(1);
        EXPECT_EQ(form.materialTypeComboBox->currentText(), "Sheet Goods");
        ASSERT_EQ(report.pageCount(), 2);
        EXPECT_EQ(report.currentPage(), 0);
        EXPECT_EQ(form.pageNumberLabel->text(), "1 of 2");
        for (const auto& page : report.pages())
            EXPECT_EQ(page.materialRow.at(0), "Sheet Goods");
        // Both check boxes draw the pictures again, through the unfiltered sheet indexes.
        QTest::mouseClick(form.wireframeCheckBox, Qt::LeftButton);
        QTest::mouseClick(form.wireframeCheckBox, Qt::LeftButton);
        const QPixmap& redrawn = report.pages()[pageWith(report, "Back")].scaledPreview;
        EXPECT_TRUE(sameDrawing(redrawn.toImage(), full.scaledToWidth(redrawn.width(), Qt::SmoothTransformation).toImage()));
        // Shows that the tolerance of sameDrawing is not so wide that the check above would pass
        // for a wrong sheet.
        EXPECT_FALSE(sameDrawing(redrawn.toImage(), other.scaledToWidth(redrawn.width(), Qt::SmoothTransformation).toImage()))
            << "another sheet's picture is told apart";
        // No sheet is of the third type, so this is the empty report: no current page, both
        // buttons disabled and no rows left over from the page shown before.
        form.materialTypeComboBox->setCurrentIndex(2);
        EXPECT_EQ(report.pageCount(), 0);
        EXPECT_EQ(form.pageNumberLabel->text(), "0 of 0");
        EXPECT_FALSE(form.previousPageButton->isEnabled());
        EXPECT_FALSE(form.nextPageButton->isEnabled());
        EXPECT_EQ(form.partsTableWidget->rowCount(), 0);
    });
}

TEST_F(LayoutsPages, APictureWiderThanTheMaterialTableIsShownAtItsWidth)
{
    launch([&](OptimizedLayoutsReportDialog& report) {
        const OLRTableWidget& table = *report.form().materialTableWidget;
        int width = 0;
        for (int c = 0; c < table.columnCount(); ++c)
            width += table.columnWidth(c);
        // A picture is only ever made smaller: with columns adding up to 700, one 1000 wide is
        // shown at 700 and one 500 wide stays at 500.
        for (const auto& page : report.pages())
            EXPECT_EQ(page.scaledPreview.width(), std::min(width, page.previewSize.width()));
    });
}

// Looking at the layouts changes nothing in the project: the report's run marks no board, adds
// no undo step and stores no blade width, so the optimizer window still has the boards to cut.
TEST_F(LayoutsPages, TheReportLeavesTheProjectAsItWas)
{
    // A value set by hand, so that the report writing its own blade width into the project would
    // show up below.
    project->bladeWidth = 0.125;
    const int commands = controller->commandCounter();
    launch([&](OptimizedLayoutsReportDialog& report) { EXPECT_EQ(report.pageCount(), 4); });

    EXPECT_EQ(controller->commandCounter(), commands) << "no undo step";
    int boards = 0;
    // Counting the boards as well keeps the flag check from passing just because the walk found
    // none.
    project->forEachChild([&boards](IEntity& entity) {
        if (auto* board = dynamic_cast<CBoard*>(&entity)) {
            ++boards;
            EXPECT_FALSE(board->getAuxiliaryData(kOptimizedBoardDataKey).toBool()) << board->getName();
        }
        return true;
    });
    EXPECT_EQ(boards, 5);
    EXPECT_DOUBLE_EQ(project->bladeWidth, 0.125) << "not the metric list's first entry";

    QTemporaryDir settings;
    const QString dataFolder = Config::instance()->m_dataFolder;
    // The optimizer window is created and deleted while the data folder points to a temporary
    // directory, so the run does not depend on settings kept in the usual one. The old folder
    // comes back only after the window is gone.
    Config::instance()->m_dataFolder = settings.path();
    auto* window = new OptimizerDialog;
    window->show();
    EXPECT_TRUE(window->form().cuttingLayoutWidget->hasItemsToOptimize());
    delete window;
    Config::instance()->m_dataFolder = dataFolder;
}

TEST_F(LayoutsPages, CancellingTheGroupsShowsNoReport)
{
    bool shown = false;
    answerModals([&](OptimizedLayoutsReportDialog&) { shown = true; }, false);
    // Giving up at the groups returns -1, which differs from QDialog::Rejected, the 0 returned
    // once the report has been shown.
    EXPECT_EQ(OptimizedLayoutsReportDialog::launch(nullptr), -1);
    EXPECT_EQ(groupsDialogs, 1);
    EXPECT_FALSE(shown);
}

TEST_F(LayoutsPages, AStockSizeWhoseMaterialIsGoneKeepsItsRowWithDashes)
{
    launch([&](OptimizedLayoutsReportDialog& report) {
        const int side = pageWith(report, "Side");
        ASSERT_GE(side, 0);
        auto& results = report.dataProvider().results;
        // Points the MDF sheets at an id that no material of this project has, as if the material
        // had been deleted after the run; reloadData then builds the pages again from the changed
        // results. Name and type come from the material and turn into dashes, while the size comes
        // from the stock size and stays.
        for (auto& group : results.sheetGroups)
            if (group.stockSize.materialId == mdf)
                group.stockSize.materialId = 9999;
        report.reloadData();
        ASSERT_EQ(report.pageCount(), 4);
        const QStringList material = report.pages()[pageWith(report, "Side")].materialRow;
        EXPECT_EQ(material.mid(0, 3), (QStringList{"-", "-", "1220 x 2440 x 16"}));
    });
}

// A material kept in inches, cut in a metric project: its size is given in millimetres.
TEST_F(LayoutsPages, AMaterialKeptInInchesIsSizedInMillimetres)
{
    // 48 x 25.4 is 1219.2, 96 x 25.4 is 2438.4 and 0.75 x 25.4 is 19.05, which is also the
    // thickness the board is given.
    const int inches = material("Inch ply", 1, 48, 96, 0.75, 2, eUnits::eImperial);
    board("Shelf", inches, 1200, 600, 19.05);
    launch([&](OptimizedLayoutsReportDialog& report) {
        QStringList sizes;
        for (const auto& page : report.pages())
            sizes << page.materialRow.at(2);
        EXPECT_TRUE(sizes.contains("1219.2 x 2438.4 x 19.05")) << sizes.join(", ").toStdString();
    });
}

class ImperialLayouts : public LayoutsReport
{
protected:
    void SetUp() override
    {
        LayoutsReport::SetUp();
        // Has to come before stockMaterial, which stores its material in the units the project has
        // at that moment.
        project->setUnits(eUnits::eImperial);
        ply = stockMaterial("Birch ply", 1, 48, 96, 0.75);
        board("Door", ply, 23.5, 15.75, 0.75);
    }
};

TEST_F(ImperialLayouts, SizesAreFractions)
{
    launch([&](OptimizedLayoutsReportDialog& report) {
        ASSERT_EQ(report.pageCount(), 1);
        EXPECT_EQ(report.pages()[0].materialRow.at(2), "48 x 96 x 3/4");
        ASSERT_EQ(report.pages()[0].partRows.size(), 1);
        const QStringList& door = report.pages()[0].partRows[0];
        // The engine may turn the piece, so either order of the two sides is accepted.
        EXPECT_TRUE(door.at(4) == "23 1/2 x 15 3/4" || door.at(4) == "15 3/4 x 23 1/2") << door.at(4).toStdString();
        EXPECT_TRUE(door.at(5) == "23 1/2 x 15 3/4" || door.at(5) == "15 3/4 x 23 1/2") << door.at(5).toStdString();
    });
}

// A material kept in millimetres, cut in an imperial project: its size is given in the
// millimetres it is bought in, as the shop names the sheet, not in inches to six decimals.
TEST_F(ImperialLayouts, AMaterialKeptInMillimetresIsSizedInTheMillimetresItIsBoughtIn)
{
    // The thickness of 19.05 mm equals the 0.75 inch of the board. Sizes that are not in the
    // project's units carry their unit after each number, while the inch sheet has none.
    const int metric = material("Metric ply", 1, 1220, 2440, 19.05, 2, eUnits::eMetric);
    board("Shelf", metric, 30, 20, 0.75);
    launch([&](OptimizedLayoutsReportDialog& report) {
        ASSERT_EQ(report.pageCount(), 2);
        QStringList sizes;
        for (const auto& page : report.pages())
            sizes << page.materialRow.at(2);
        EXPECT_TRUE(sizes.contains("1220 mm x 2440 mm x 19.05 mm")) << sizes.join(", ").toStdString();
        EXPECT_TRUE(sizes.contains("48 x 96 x 3/4")) << "a sheet kept in inches stays in inches";
    });
}


// The engine floors every side to its grid; the cut size is the board's, on the project's grid,
// beside a nominal size of the same length, with the shares of the sheet to one decimal.
TEST_F(ImperialLayouts, CutSizesAreTheBoardsOnTheInchGrid)
{
    // All sides lie on the grid of 1/64 inch: 28.34375 is 28 11/32, 22.046875 is 22 3/64 and
    // 48.015625 is 48 1/64. The last is just over the sheet's width of 48, so that board can only
    // lie along the 96 inch side.
    board("Odd", ply, 28.34375, 22.046875, 0.75);
    board("Long", ply, 48.015625, 10, 0.75);
    launch([&](OptimizedLayoutsReportDialog& report) {
        QStringList cut;
        for (const auto& page : report.pages()) {
            // Counts the digits after the decimal point: 50.0 passes, while 50 or 50.04 would not.
            EXPECT_EQ(page.materialRow.at(6).section('.', 1).size(), 1) << page.materialRow.at(6).toStdString();
            EXPECT_EQ(page.materialRow.at(7).section('.', 1).size(), 1) << page.materialRow.at(7).toStdString();
            for (const QStringList& part : page.partRows) {
                // One order for both, however the engine turned the piece.
                EXPECT_EQ(part.at(4), part.at(5)) << "the cut size beside the nominal one";
                cut << part.at(4);
            }
        }
        const auto has = [&cut](const QString& a, const QString& b) {
            return cut.contains(a + " x " + b) || cut.contains(b + " x " + a);
        };
        EXPECT_TRUE(has("22 3/64", "28 11/32")) << cut.join(", ").toStdString();
        EXPECT_TRUE(has("48 1/64", "10")) << cut.join(", ").toStdString();
    });
}

TEST_F(LayoutsPages, CutSizesAreTheBoardsOnTheMillimetreGrid)
{
    board("Wide", ply, 1219.1, 1217, 18);
    launch([&](OptimizedLayoutsReportDialog& report) {
        QStringList cut;
        for (const auto& page : report.pages())
            for (const QStringList& part : page.partRows)
                cut << part.at(4);
        // The tenth of a millimetre has to survive and a whole number is written without decimals;
        // a side floored to whole millimetres would read 1219.
        EXPECT_TRUE(cut.contains("1219.1 x 1217") || cut.contains("1217 x 1219.1")) << cut.join(", ").toStdString();
    });
}

} // namespace
