/*
 * Drives the optimizer window the way a user does, with clicks, scripted prompts and a project
 * holding real boards, and checks the cutting run, cancelling, DXF export, notices, purchase list
 * and stock in other units. A run happens in the background, so tests either wait for it to end or
 * hold it on the blocking engine and look at the window meanwhile. Results are read from the
 * layout widget, from the files written and from the databases. The purchase list tests share one
 * database for the whole process, so their SetUp first removes the table left by an earlier test.
 * The later fixtures build on one another, from the plain window through the purchase list to the
 * parameterised runs and units.
 */
#include "OptimizerWindowFixture.h"
#include "ShownLengths.h"

#include "optimizer/ui/OptimizerDialogForm.h"
#include "optimizer/ui/StockSizeOffer.h"
#include "optimizer/ui/CuttingGraphics/BoardGraphicsItem.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutGraphicsView.h"

#include "CDatabase.h"
#include "IDatabaseLocations.h"
#include "PreparedDatabase.h"
#include "commands/CDeleteObjectCommand.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/materials/MaterialsDialog.h"

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

using Col = OptimizationColumns::Column;

TEST_F(OptimizerWindow, OpensWithTheProjectsGroupsAndAnEmptyLayout)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Optimizer");
    QTreeWidgetItem* birch = listGroup("Birch ply");
    ASSERT_NE(birch, nullptr);
    EXPECT_EQ(birch->childCount(), 3);
    EXPECT_EQ(layout().results.count(), 0);
    EXPECT_TRUE(layout().hasItemsToOptimize());
    EXPECT_FALSE(window->form().controlsContainerWidget->isVisible());
    EXPECT_GE(window->width(), 960);
}

TEST_F(OptimizerWindow, OptimizeCutsInTheBackgroundThenShowsTheFirstSheet)
{
    open();
    // Returns only once the engine reports that it is waiting, so the checks below see a run that
    // cannot end by itself.
    startHeldRun();
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_TRUE(layoutForm().cancelButton->isVisible());
    engine->block = false;
    waitForRun();
    EXPECT_TRUE(list()->isEnabled());
    // A 900 x 400 board leaves strips only 100 wide on a 1000 x 500 sheet, so three boards need
    // three sheets.
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "1/3");
}

TEST_F(OptimizerWindow, NothingToOptimizeSaysSoAndDoesNotRun)
{
    open();
    listGroup("Birch ply")->setCheckState(Col::kOptimize, Qt::Unchecked);
    ASSERT_FALSE(layout().hasItemsToOptimize());
    // The helper checks every top row of the parts tree before it clicks, and even so there is
    // nothing to cut.
    clickOptimize();
    EXPECT_TRUE(noted("No Objects Selected"));
    EXPECT_FALSE(window->isRunning());
}

// A stock size and the words the warning must contain for it. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct UnusableStock
{
    const char* name;
    double width;
    double length;
    double thickness;
    const char* reason;
};

class UnusableStockWindow : public OptimizerWindow, public ::testing::WithParamInterface<UnusableStock>
{
};

TEST_P(UnusableStockWindow, OptimizeNamesTheMaterialAndTheReasonAndDoesNotRun)
{
    const UnusableStock& row = GetParam();
    // All the fixture's boards move to this material, so no other group is left to be cut. That is
    // why the answer is a warning and not a partial layout.
    const int spoiled = material("Spoiled ply", 1, row.width, row.length, row.thickness, 0);
    for (CBoard* board : boards)
        board->setTextureId(spoiled);
    open();
    ASSERT_NE(listGroup("Spoiled ply"), nullptr);
    clickOptimize();
    EXPECT_FALSE(window->isRunning());
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Optimize");
    const QString text = prompt->warnings[0].text;
    EXPECT_TRUE(text.startsWith("\"Spoiled ply\" cannot be cut: ")) << text.toStdString();
    EXPECT_TRUE(text.contains(row.reason)) << text.toStdString();
    EXPECT_FALSE(noted("No Objects Selected"));
    EXPECT_EQ(layout().results.count(), 0) << "no layout";
}

// Two kinds of refusal are told apart. Sizes that are zero, negative or huge are not usable at
// all, while 10 x 10 is a valid sheet on which no 900 x 400 board fits.
INSTANTIATE_TEST_SUITE_P(
    Stocks, UnusableStockWindow,
    ::testing::Values(UnusableStock{"TeraStock", 1e12, 1e12, 18, "no usable stock size"},
                      UnusableStock{"HugeStock", 1e308, 1e308, 18, "no usable stock size"},
                      UnusableStock{"ZeroByZero", 0, 0, 18, "no usable stock size"},
                      UnusableStock{"ZeroBy500", 0, 500, 18, "no usable stock size"},
                      UnusableStock{"Negative", -1, -1, 18, "no usable stock size"},
                      UnusableStock{"TenByTen", 10, 10, 18, "takes none of its boards"},
                      UnusableStock{"Nanometre", 1e-9, 1e-9, 18, "takes none of its boards"},
                      // A thinner stock is offered to no board: the group has no stock size.
                      UnusableStock{"ThicknessZero", 1000, 500, 0, "no usable stock size"},
                      UnusableStock{"ThicknessNegative", 1000, 500, -1, "no usable stock size"},
                      UnusableStock{"ThicknessHuge", 1000, 500, 1e308, "thickness 1e+308 is not usable"}),
    [](const auto& info) { return std::string(info.param.name); });

// A click at that point of the window, handed to whatever the window shows there.
void clickAt(QWidget& window, const QPoint& point)
{
    // The topmost child at the point gets the click, so a widget lying over a button would take
    // it, which a click sent straight to the button could not show.
    QWidget* target = window.childAt(point);
    // A fatal failure here leaves only this helper; the calling test carries on.
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
}

QPoint centreIn(const QWidget& window, const QWidget& widget)
{
    return widget.mapTo(&window, widget.rect().center());
}

TEST_F(OptimizerWindow, CancelIsAFullSizeButtonBesideItsProgressBar)
{
    open();
    // The run is held because the button's place and size matter while it is shown beside the
    // progress bar.
    startHeldRun();
    const QPushButton* cancel = layoutForm().cancelButton;
    EXPECT_GE(cancel->width(), cancel->sizeHint().width());
    EXPECT_GE(cancel->height(), cancel->sizeHint().height());
    EXPECT_GE(cancel->height(), layoutForm().optimizeButton->height());
    EXPECT_FALSE(cancel->geometry().intersects(layoutForm().progressBar->geometry()));
    EXPECT_EQ(window->childAt(centreIn(*window, *cancel)), cancel) << "nothing lies over it";
}

TEST_F(OptimizerWindow, CancelClickedOnceKeepsTheEarlierLayoutAndAddsNoUndoStep)
{
    open();
    optimize();
    ASSERT_EQ(layout().results.count(), 3);
    // Counted after the first run, so that only a command added by the cancelled second run could
    // change it.
    const int commands = controller->commandCounter();
    startHeldRun();
    clickAt(*window, centreIn(*window, *layoutForm().cancelButton));
    // Checked without waiting in between: the click must have stopped the run by the time it
    // returns.
    EXPECT_FALSE(window->isRunning()) << "stopped by the click itself";
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "1/3");
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_TRUE(list()->isEnabled());
}

// A run cancelled before any layout says so over the empty drawing; the next run takes the word
// away, and a run cancelled after it leaves that layout as it was.
TEST_F(OptimizerWindow, ACancelledRunWithoutALayoutSaysSoAndTheNextRunTakesTheWordAway)
{
    open();
    // This label normally names the sheet's material; without a layout it carries the message
    // about the cancelled run.
    QLabel* said = layoutForm().materialNameLabel;
    startHeldRun();
    QTest::mouseClick(layoutForm().cancelButton, Qt::LeftButton);
    ASSERT_FALSE(window->isRunning());
    EXPECT_EQ(layout().results.count(), 0);
    EXPECT_TRUE(said->isVisible());
    EXPECT_EQ(said->text(), "The run was cancelled: nothing was laid out.");
    EXPECT_GE(said->width(), said->sizeHint().width()) << "the whole sentence shows";

    // The held run left the engine set to block, so this must be cleared or the next run would
    // wait until the time limit.
    engine->block = false;
    optimize();
    ASSERT_EQ(layout().results.count(), 3);
    const QString material = said->text();
    EXPECT_FALSE(material.contains("cancelled")) << "the sheet's material instead";
    startHeldRun();
    QTest::mouseClick(layoutForm().cancelButton, Qt::LeftButton);
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_EQ(said->text(), material) << "the earlier layout stays as it was";
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "1/3");
}

TEST_F(OptimizerWindow, AClickOnTheDrawingDuringARunSelectsNothing)
{
    open();
    optimize();
    CuttingLayoutDrawingControl* drawing = layout().getDrawingControl();
    ASSERT_FALSE(drawing->pieces().empty());
    const QPointF piece = drawing->pieces().front()->sceneBoundingRect().center();
    // The centre of the first piece is taken from scene to viewport to window coordinates, so the
    // same point can be clicked during the run and after it.
    const QPoint onPiece = drawing->view()->viewport()->mapTo(window, drawing->view()->mapFromScene(piece));
    startHeldRun();
    clickAt(*window, onPiece);
    EXPECT_TRUE(drawing->scene()->selectedItems().isEmpty());
    EXPECT_FALSE(layoutForm().optimizeTreeView->selectionModel()->hasSelection());
    engine->block = false;
    waitForRun();
    clickAt(*window, onPiece);
    EXPECT_FALSE(drawing->scene()->selectedItems().isEmpty()) << "after the run the pieces take clicks again";
}

// The run's marks leave every part it took unchecked in the parts tree, so a second Optimize
// has nothing to cut and says so; checked again, the parts are cut again.
TEST_F(OptimizerWindow, ASecondOptimizeRightAfterARunSaysNoObjectsAreSelected)
{
    open();
    // Clicked directly and not through the fixture's helper, which would check all the parts again
    // and so hide the case under test.
    QTest::mouseClick(layoutForm().optimizeButton, Qt::LeftButton);
    waitForRun();
    ASSERT_EQ(layout().results.count(), 3);
    const int solves = engine->solves;
    ASSERT_TRUE(layoutForm().optimizeButton->isEnabled());
    QTest::mouseClick(layoutForm().optimizeButton, Qt::LeftButton);
    EXPECT_TRUE(noted("No Objects Selected"));
    EXPECT_FALSE(window->isRunning());
    // The engine's own count of solves proves that nothing was calculated, beyond the window
    // merely not showing a run.
    EXPECT_EQ(engine->solves, solves);
    EXPECT_EQ(layout().results.count(), 3) << "the layouts stay";

    optimize();
    EXPECT_GT(engine->solves, solves);
    EXPECT_EQ(layout().results.count(), 3);
}

TEST_F(OptimizerWindow, ClosingDuringARunCancelsItAndReleasesTheWindow)
{
    open();
    const int commands = controller->commandCounter();
    startHeldRun();
    window->close();
    // The window deletes itself some time after it was closed, so the guarded pointer is watched
    // until it turns null. TearDown then deletes a null pointer, which does nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_EQ(controller->commandCounter(), commands);
}

// The files the export wrote into the folder, by name.
QStringList dxfFiles(const QString& folder)
{
    // Sorted by name as text, which matches the sheet order while the numbers have one digit.
    return QDir(folder).entryList({"*.dxf"}, QDir::Files, QDir::Name);
}

TEST_F(OptimizerWindow, DxfExportWritesOneFilePerSheetOfTheAllowedTypes)
{
    // The helper asserts by itself, but a fatal failure there would end only the helper; this
    // wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(optimizeTwoAcrylicScreens());
    QTemporaryDir folder;
    // The scripted prompt hands this path out in place of the save dialog.
    prompt->saveFiles = {folder.filePath("all.dxf")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_EQ(prompt->fileCaptions.back(), "Export to DXF");
    EXPECT_EQ(prompt->saveFilters.back(), "DXF Files (*.dxf)");
    EXPECT_EQ(dxfFiles(folder.path()),
              (QStringList{"all_sheet1.dxf", "all_sheet2.dxf", "all_sheet3.dxf", "all_sheet4.dxf", "all_sheet5.dxf"}));

    // Leaves out the three sheets of plywood. The two acrylic ones that remain are numbered from 1
    // again, not 4 and 5.
    QTest::mouseClick(layoutForm().sheetGoodsCheckBox, Qt::LeftButton);
    ASSERT_FALSE(layoutForm().sheetGoodsCheckBox->isChecked());
    prompt->saveFiles = {folder.filePath("other.dxf")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(folder.filePath("other_sheet1.dxf")));
    EXPECT_TRUE(QFile::exists(folder.filePath("other_sheet2.dxf")));
    EXPECT_FALSE(QFile::exists(folder.filePath("other_sheet3.dxf")));
    EXPECT_TRUE(prompt->warnings.empty());
}

// Several sheets give "all" the endings _sheet1.dxf and so on, while a single sheet gives "screen"
// just the extension and no number.
TEST_F(OptimizerWindow, DxfExportNamedWithoutAnExtensionWritesDxfFilesForOneSheetAndForSeveral)
{
    const int acrylic = material("Acrylic", 2, 1000, 500, 18, 0);
    board("Screen", acrylic, 900, 400, 18);
    open();
    optimize();
    ASSERT_EQ(layout().results.count(), 4) << "three ply sheets and one of acrylic";
    QTemporaryDir folder;
    prompt->saveFiles = {folder.filePath("all")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"all_sheet1.dxf", "all_sheet2.dxf", "all_sheet3.dxf", "all_sheet4.dxf"}));

    QTest::mouseClick(layoutForm().sheetGoodsCheckBox, Qt::LeftButton);
    ASSERT_FALSE(layoutForm().sheetGoodsCheckBox->isChecked());
    prompt->saveFiles = {folder.filePath("screen")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(folder.filePath("screen")));
    QFile written(folder.filePath("screen.dxf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the one sheet's file";
    // AC1009 is the version mark of a DXF file in the R12 format, so its presence shows that a
    // real drawing was written.
    EXPECT_TRUE(written.readAll().contains("AC1009"));
    ASSERT_FALSE(prompt->notes.empty());
    EXPECT_EQ(prompt->notes.back().text, "The cutting layouts were written to:\n" + folder.filePath("screen.dxf"));
}

TEST_F(OptimizerWindow, DxfExportNamesItsFilesAndWarnsOfAnEarlierExportsHigherSheetsWithoutDeletingThem)
{
    ASSERT_NO_FATAL_FAILURE(optimizeTwoAcrylicScreens());
    QTemporaryDir folder;
    // Builds the paths of a range of sheets, both ends included: sheets(3, 5) gives three of them.
    const auto sheets = [&folder](int from, int to) {
        QStringList paths;
        for (int sheet = from; sheet <= to; ++sheet)
            paths << folder.filePath(QString("cut_sheet%1.dxf").arg(sheet));
        return paths;
    };
    prompt->saveFiles = {folder.filePath("cut.dxf")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_EQ(prompt->notes[0].title, "DXF export");
    EXPECT_EQ(prompt->notes[0].text, "The cutting layouts were written to:\n" + sheets(1, 5).join('\n'));
    // The bytes of sheets 3 to 5 are kept now, to be compared once the smaller export has run
    // under the same name.
    std::vector<QByteArray> earlier;
    for (const QString& path : sheets(3, 5)) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        earlier.push_back(file.readAll());
    }

    QTest::mouseClick(layoutForm().sheetGoodsCheckBox, Qt::LeftButton);
    prompt->saveFiles = {folder.filePath("cut.dxf")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    // A warning takes the place of the note when files with higher numbers are found, and it still
    // lists the two that were written.
    ASSERT_EQ(prompt->warnings.size(), 1u) << "two sheets now, three left from before";
    EXPECT_EQ(prompt->warnings[0].title, "DXF export");
    EXPECT_EQ(prompt->warnings[0].text,
              "The cutting layouts were written to:\n" + sheets(1, 2).join('\n')
                  + "\n\nThese files of an earlier export under the same name were left as they were and are not "
                    "part of this export:\n"
                  + sheets(3, 5).join('\n'));
    for (int i = 0; i < 3; ++i) {
        QFile file(sheets(3, 5)[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "never deleted";
        EXPECT_EQ(file.readAll(), earlier[std::size_t(i)]) << "nor changed";
    }
}

TEST_F(OptimizerWindow, DxfExportThatFailsShowsTheExportersError)
{
    open();
    optimize();
    prompt->saveFiles = {"/nonexistent-folder/layout.dxf"};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "DXF export error");
    EXPECT_FALSE(prompt->warnings[0].text.isEmpty());
}

TEST_F(OptimizerWindow, DxfExportCancelledWritesNothing)
{
    open();
    optimize();
    // A name of nothing but spaces counts as no name, and it is not reported as an error either.
    prompt->saveFiles = {"   "};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(OptimizerWindow, MaterialsOpensTheMaterialsDialog)
{
    open();
    QString opened;
    // Queued before the click, because the dialog is modal and the click returns only after it
    // closes. If something else is open, the text stays empty and the check fails.
    QTimer::singleShot(0, qApp, [&opened] {
        if (auto* dialog = qobject_cast<MaterialsDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->metaObject()->className();
            dialog->reject();
        }
    });
    QTest::mouseClick(layoutForm().materialsButton, Qt::LeftButton);
    EXPECT_EQ(opened, "MaterialsDialog");
}

TEST_F(OptimizerWindow, TheMaterialListUndocksAndDocks)
{
    open();
    auto* dock = list()->findChild<QPushButton*>("dockButton");
    ASSERT_NE(dock, nullptr);
    // One button works both ways: the first click makes the list a window of its own, the second
    // puts it back at the top of the window's layout.
    QTest::mouseClick(dock, Qt::LeftButton);
    EXPECT_TRUE(list()->isWindow());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(list()->getDocked());
    QTest::mouseClick(dock, Qt::LeftButton);
    EXPECT_FALSE(list()->isWindow());
    EXPECT_EQ(list()->parentWidget(), window->contentWidget());
    EXPECT_EQ(window->form().verticalLayout->indexOf(list()), 0);
    EXPECT_TRUE(list()->getDocked());
}

TEST_F(OptimizerWindow, ClosingWhileTheListFloatsDestroysIt)
{
    open();
    QTest::mouseClick(list()->findChild<QPushButton*>("dockButton"), Qt::LeftButton);
    // Kept apart because list() goes through the window, which is about to go. A floating list is
    // a window of its own and must not outlive the optimizer.
    QPointer<MaterialOptimizationWidget> floating = list();
    ASSERT_TRUE(floating->isWindow());
    window->close();
    EXPECT_TRUE(floating.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

TEST_F(OptimizerWindow, ABoardDeletedInTheModelLeavesTheListAndEmptiesTheLayout)
{
    open();
    optimize();
    // Taken before the command runs, while the board is still in the model.
    ItemIdentifier shelf;
    boards[2]->getIdentifier(&shelf);
    ASSERT_TRUE(controller->executeCommand(new CDeleteObjectCommand(shelf), nullptr));
    // Deleting a board keeps the window open, unlike a reset of the whole model.
    ASSERT_NE(window.data(), nullptr);
    EXPECT_EQ(listGroup("Birch ply")->childCount(), 2);
    EXPECT_EQ(layout().results.count(), 0);
    optimize();
    EXPECT_EQ(layout().results.count(), 2);
}

// The boards in the groups of the list, by name.
QTreeWidgetItem* boardInList(QTreeWidget* tree, const QString& name)
{
    // The tree has three levels: category, group, board. The first row with the name is returned,
    // or null when no group holds it.
    for (int c = 0; c < tree->topLevelItemCount(); ++c)
        for (int g = 0; g < tree->topLevelItem(c)->childCount(); ++g)
            for (int b = 0; b < tree->topLevelItem(c)->child(g)->childCount(); ++b)
                if (tree->topLevelItem(c)->child(g)->child(b)->text(0) == name)
                    return tree->topLevelItem(c)->child(g)->child(b);
    return nullptr;
}

// Pieces without a board name are skipped. The names are sorted so that the order of the sheets
// does not matter, and repeats stay, so a board cut twice would be seen.
QStringList cutBoards(const OptimizationResults& results)
{
    QStringList cut;
    for (const auto& sheet : results.sheetPieces)
        for (const COptimizedPiece& piece : sheet)
            if (!piece.getBoardName().empty())
                cut << QString::fromStdString(piece.getBoardName());
    cut.sort();
    return cut;
}

class WindowNotice : public OptimizerWindow
{
protected:
    QLabel* notice() const { return window->findChild<QLabel*>("noticeLabel"); }
    // The notice reads so and the user sees it in the window, not under another widget.
    void expectShown(const QStringList& lines) const
    {
        ASSERT_NE(notice(), nullptr);
        EXPECT_TRUE(notice()->isVisible());
        // A label covered by another widget still counts as visible, so the part of it that can
        // really be painted is checked too.
        EXPECT_FALSE(notice()->visibleRegion().isEmpty());
        EXPECT_EQ(notice()->text().split('\n'), lines);
    }
};

// The advice that closes the notice when a board's thickness differs from its sheet; it stands
// once, after the lines about the boards.
const QString kMendThickness =
    "To cut them from a sheet of their own thickness, give them such a material in Tools > Change Materials.";

// Two boards without a material (none given, and one whose material is gone) and one thinner
// than the birch ply sheet: the list says so in the window before and after Optimize; the two
// are in no group and not cut, the thin one is cut from a sheet of its own group.
TEST_F(WindowNotice, SaysWhichBoardsHaveNoMaterialAndWhichAreThinnerThanTheirSheet)
{
    // The three odd boards in turn: 1 thinner than the 18 sheet, no material at all, and a
    // material number that does not exist.
    board("Thin", ply, 900, 400, 17);
    board("Loose", -1, 900, 400, 18);
    board("Orphan", 9999, 900, 400, 18);
    open();
    // The order is part of what is checked: boards without a material come first, then the
    // thickness line, then the advice.
    const QStringList said{
        "2 boards have no material and are left out of the cut: \"Case / Loose\", \"Case / Orphan\". Give them a "
        "material in Tools > Change Materials.",
        "Boards 17 thick are cut from the thicker sheet of \"Birch ply\" (18 thick) and must be planed or sanded to 17: "
        "\"Case / Thin\".",
        kMendThickness};
    expectShown(said);
    EXPECT_EQ(boardInList(listTree(), "Loose"), nullptr);
    EXPECT_EQ(boardInList(listTree(), "Orphan"), nullptr);
    QTreeWidgetItem* thin = boardInList(listTree(), "Thin");
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thin->data(Col::kFixSizes, OptimizationColumns::kFixMarkerRole).toInt(),
              OptimizationColumns::kThinnerThanStock);
    EXPECT_TRUE(thin->toolTip(Col::kThickness).startsWith("\"Thin\" is 17 thick, thinner than its material size 18.\n"))
        << thin->toolTip(Col::kThickness).toStdString();

    optimize();
    EXPECT_TRUE(prompt->notes.empty());
    expectShown(said);
    EXPECT_EQ(cutBoards(layout().results), QStringList({"Bottom", "Shelf", "Thin", "Top"}));
    EXPECT_EQ(layout().results.count(), 4) << "a sheet a board: the thin board is as large as the others";
}

// A board thicker than every sheet of its material cannot be cut from one: outlined red and said
// in the window; left out with the conflicts dialog's Ignore, the rest is cut.
TEST_F(WindowNotice, SaysWhichBoardsAreThickerThanTheirSheet)
{
    board("Worktop", ply, 900, 400, 25);
    open();
    expectShown({"Boards 25 thick are thicker than the sheet of \"Birch ply\" (18 thick) and cannot be cut from it: "
                 "\"Case / Worktop\".",
                 kMendThickness});
    QTreeWidgetItem* worktop = boardInList(listTree(), "Worktop");
    ASSERT_NE(worktop, nullptr);
    EXPECT_EQ(worktop->data(Col::kFixSizes, OptimizationColumns::kFixMarkerRole).toInt(),
              OptimizationColumns::kDoesNotFit);
    EXPECT_TRUE(
        worktop->toolTip(Col::kThickness).startsWith("\"Worktop\" is 25 thick, thicker than its material size 18.\n"))
        << worktop->toolTip(Col::kThickness).toStdString();

    // This dialog opens together with the window because one board fits no sheet. It is a child of
    // the window, so it can be found there.
    auto* conflicts = window->findChild<ResolveMaterialsDialog*>();
    ASSERT_NE(conflicts, nullptr);
    ASSERT_TRUE(conflicts->isVisible());
    QTest::mouseClick(conflicts->findChild<QPushButton*>("ignoreBtn"), Qt::LeftButton);
    // Ignore replaces both the thickness line and the advice: once the board is left out, there is
    // nothing to mend.
    const QStringList ignored{"1 board is left out of the cut with Ignore: \"Case / Worktop\"."};
    expectShown(ignored);
    optimize();
    // The text after the check is put together only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(prompt->notes.empty()) << prompt->notes.front().text.toStdString();
    EXPECT_EQ(cutBoards(layout().results), QStringList({"Bottom", "Shelf", "Top"}));
    expectShown(ignored);
}

// A material whose stored stock is larger than any sheet that can be cut, beside the birch ply
// that can: Optimize cuts the birch ply, and the window names the other material's boards, why
// they are left out, before the run and after it.
TEST_F(WindowNotice, SaysWhichGroupCannotBeCutBesideOneThatIs)
{
    const int spoiled = material("Spoiled ply", 1, 1e12, 1e12, 18, 0);
    board("Left", spoiled, 900, 400, 18);
    board("Right", spoiled, 900, 400, 18);
    open();
    const QStringList said{"\"Spoiled ply\" cannot be cut: it has no usable stock size. Its boards are left out of "
                           "the cut: \"Case / Left\", \"Case / Right\"."};
    expectShown(said);
    optimize();
    // No warning comes up here, unlike when the unusable material is the only one: the birch group
    // can be cut, so the notice alone names the rest.
    EXPECT_TRUE(prompt->warnings.empty()) << prompt->warnings.front().text.toStdString();
    EXPECT_EQ(cutBoards(layout().results), QStringList({"Bottom", "Shelf", "Top"}));
    expectShown(said);
}

// The names of the boards the saved project marks optimized, read from the database file.
QStringList boardsStoredAsOptimized(const QString& databaseFile)
{
    QStringList names;
    {
        // A connection with a name of its own, apart from the default one. The inner block ends
        // the lives of the query and the database object before the connection is removed, as Qt
        // requires.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "optimized_marks");
        db.setDatabaseName(databaseFile);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec("SELECT board_board_name, board_auxiliary_data FROM board"));
        // Data that is empty, not JSON or without a boolean mark counts as not optimized.
        while (query.next())
            if (QJsonDocument::fromJson(query.value(1).toByteArray()).object().value("optimized").toBool())
                names << query.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("optimized_marks");
    names.sort();
    return names;
}

// A board left out with Ignore (thicker than its sheet) and the boards of a material without a
// usable stock size are on no sheet: the saved project marks only the boards the layout holds.
TEST_F(WindowNotice, OptimizeMarksOnlyTheBoardsOnASheet)
{
    boards.push_back(board("Worktop", ply, 900, 400, 25));
    const int spoiled = material("Spoiled ply", 1, 1e12, 1e12, 18, 0);
    boards.push_back(board("Left", spoiled, 900, 400, 18));
    // New rows: the project is stored before the cut, as a user's project is.
    for (CBoard* each : boards) {
        // Id 0 is set on the board and on its four corner points and edges alike, so that the save
        // takes them all as new.
        each->setId(0);
        int id = -1;
        for (int i = 0; i < 4; ++i) {
            each->getControlPointByNumber(i, id)->setId(0);
            each->getEdgeByIndex(i)->setId(0);
        }
    }
    ASSERT_TRUE(controller->saveModel());
    open();
    auto* conflicts = window->findChild<ResolveMaterialsDialog*>();
    ASSERT_NE(conflicts, nullptr);
    QTest::mouseClick(conflicts->findChild<QPushButton*>("ignoreBtn"), Qt::LeftButton);
    optimize();
    ASSERT_EQ(cutBoards(layout().results), QStringList({"Bottom", "Shelf", "Top"}));
    // The run changes the project in memory, and only this second save brings the marks into the
    // file that is read next. Worktop and Left must be missing from it.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(boardsStoredAsOptimized(m_database.path()), QStringList({"Bottom", "Shelf", "Top"}));
}

TEST_F(OptimizerWindow, AModelResetClosesTheWindow)
{
    open();
    controller->newModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

// Purchase list

// The test's database as the program's own for the whole run: the purchase list is written
// into the process-wide database.
class ProgramDatabase : public IDatabaseLocations
{
public:
    // Made at first use and kept until the process ends, because the program's database is told to
    // ask this object for its paths.
    static ProgramDatabase& instance()
    {
        static ProgramDatabase database;
        return database;
    }
    QString databasePath() const override { return m_dir.filePath("program.db3"); }
    QString dataDirectory() const override { return m_dir.path(); }
    QString backupDirectory() const override { return m_dir.filePath("DBBackups"); }

    // A failed query also reads as 0, so a missing table cannot be told from an empty one by this
    // number alone.
    int count(const QString& sql) const { return value(sql).toInt(); }
    // Opens a connection of its own for each question and returns the first column of the first
    // row. It gives an invalid value when the file does not open, the query fails or there is no
    // row.
    QVariant value(const QString& sql) const
    {
        QVariant result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "readback");
            db.setDatabaseName(databasePath());
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next())
                    result = query.value(0);
            }
        }
        QSqlDatabase::removeDatabase("readback");
        return result;
    }
    void exec(const QString& sql) const
    {
        {
            // Uses the same connection name as value(), which works because each of them removes
            // the connection before it returns.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "readback");
            db.setDatabaseName(databasePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase("readback");
    }

private:
    ProgramDatabase()
    {
        // The prepared database is looked for relative to the test program, not to the folder it
        // is started from.
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        // The file is put in place before the program learns of its path, so the first access
        // already finds a database.
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), databasePath());
        CDatabase::setLocations(this);
    }
    QTemporaryDir m_dir;
};

class PurchaseList : public OptimizerWindow
{
protected:
    void SetUp() override
    {
        OptimizerWindow::SetUp();
        database = &ProgramDatabase::instance();
        // An earlier test may have left a table or a view under this name, and SQLite drops each
        // only with its own word. The kind is therefore read first and put into the statement.
        const QString kind = database->value("SELECT type FROM sqlite_master WHERE name = 'purchase_list'").toString();
        if (!kind.isEmpty())
            database->exec(QString("DROP %1 purchase_list").arg(kind.toUpper()));
        // The report wizard opens modally: its title is noted and it is closed at once.
        ModalDialogs::install([this](QDialog& dialog) {
            openedTitles << dialog.windowTitle();
            // The caller gets the answer a closed dialog would give, so no test waits for a user.
            return int(QDialog::Rejected);
        });
    }

    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it is taken out before the fixture goes.
        ModalDialogs::install({});
        OptimizerWindow::TearDown();
    }

    void clickPurchaseList() { QTest::mouseClick(layoutForm().purchaseListButton, Qt::LeftButton); }
    bool reportNoted() const { return openedTitles.contains("Purchase List Report"); }

    ProgramDatabase* database = nullptr;
    QStringList openedTitles;
};

TEST_F(PurchaseList, WritesOneRowPerUsedStockSheetThenOpensTheReport)
{
    open();
    optimize();
    clickPurchaseList();
    // One row for each sheet: the three boards lie on three sheets of the same size, and they are
    // not summed into one row.
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 3);
    EXPECT_EQ(database->value("SELECT sheet_name FROM purchase_list LIMIT 1").toString(), "Birch ply");
    EXPECT_TRUE(reportNoted());
    EXPECT_TRUE(prompt->warnings.empty());
}

// A small board a millimetre thinner than the birch ply, of that material: its group is measured
// against the same sheets, so it is cut from the room one of the cabinet's sheets leaves, and the
// purchase list buys no sheet for it alone; the list still says its thickness differs.
TEST_F(PurchaseList, AThinnerBoardSharesTheSheetsOfItsMaterial)
{
    // The strip beside a 900 x 400 board on a 1000 x 500 sheet is 100 wide, which leaves room for
    // a piece of 200 x 80.
    board("Drawer front", ply, 200, 80, 17);
    open();
    ASSERT_EQ(list()->notice().size(), 2);
    EXPECT_EQ(list()->notice().front(), "Boards 17 thick are cut from the thicker sheet of \"Birch ply\" (18 thick) and "
                                        "must be planed or sanded to 17: \"Case / Drawer front\".");
    optimize();
    ASSERT_EQ(layout().results.count(), 3) << "a sheet a board";
    bool shared = false;
    for (const auto& sheet : layout().results.sheetPieces) {
        QStringList names;
        for (const COptimizedPiece& piece : sheet)
            if (piece.isBoard)
                names << QString::fromStdString(piece.getBoardName());
        // Exactly two names on the sheet, one of them the drawer front, so it lies with one
        // cabinet board.
        shared = shared || (names.contains("Drawer front") && names.size() == 2);
    }
    EXPECT_TRUE(shared) << "the drawer front lies beside a cabinet board";
    EXPECT_EQ(list()->notice().size(), 2);
    clickPurchaseList();
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 3);
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list WHERE sheet_name = 'Birch ply'"), 3);
}

// The same in inches: a drawer front of 45/64 on the 3/4 ply of a cabinet's sides, all on one
// sheet of 48 x 96.
TEST_F(PurchaseList, AnInchBoardOf45_64SharesTheSheetOfTheThreeQuarterPly)
{
    project->setUnits(eUnits::eImperial);
    // Takes the fixture's millimetre boards out of the way, because in an inch project their 900 x
    // 400 would mean inches.
    for (CBoard* board : boards)
        board->setTextureId(0);
    const int ply = material("Birch Plywood", 1, 48, 96, 0.75, 0, eUnits::eImperial);
    board("Left side", ply, 34.5, 23.25, 0.75);
    board("Right side", ply, 34.5, 23.25, 0.75);
    // 45/64 is 0.703125 and 3/4 is 48/64, so the board is 3/64 thinner than the sheet. Two sides
    // of 23.25 take 46.5 of the 48 inches, and the front finds room in the length that is left.
    board("Drawer front", ply, 20, 10, 0.703125);
    open();
    EXPECT_TRUE(list()->notice().contains("Boards 45/64 thick are cut from the thicker sheet of \"Birch Plywood\" "
                                          "(3/4 thick) and must be planed or sanded to 45/64: \"Case / Drawer front\"."))
        << list()->notice().join('\n').toStdString();
    optimize();
    EXPECT_EQ(layout().results.count(), 1) << "no sheet of its own";
    clickPurchaseList();
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 1);
}

// A size chosen again in the material list.
void changeSize(QComboBox* size)
{
    ASSERT_NE(size, nullptr);
    // Clearing the choice first makes the next line a real change. Setting index 0 when it is
    // already chosen would send no signal.
    size->setCurrentIndex(-1);
    size->setCurrentIndex(0);
}

TEST_F(PurchaseList, AfterASizeChangeARunComesFirst)
{
    open();
    changeSize(qobject_cast<QComboBox*>(listTree()->itemWidget(listGroup("Birch ply"), Col::kMaterialSize)));
    // Set before the command, so that the run it starts can be seen before any report opens.
    engine->block = true;
    // Before any run the layout offers no purchase list; the window's own command does.
    window->onPurchaseListReport();
    ASSERT_TRUE(window->isRunning());
    EXPECT_FALSE(reportNoted());
    engine->block = false;
    waitForRun();
    EXPECT_EQ(layout().results.count(), 3);
    // The report follows from the end of the run, with no second request from the user.
    EXPECT_TRUE(reportNoted());
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 3);
}

// The cut marks its boards optimized, so the rebuilt parts tree shows them unchecked: the run
// the size change asks for still takes them.
TEST_F(PurchaseList, AfterACutAndASizeChangeTheCutBoardsAreListed)
{
    open();
    optimize();
    changeSize(qobject_cast<QComboBox*>(listTree()->itemWidget(listGroup("Birch ply"), Col::kMaterialSize)));
    // Read after the size change and before the click, so a higher count later proves that the
    // list came from a new run and not from the old results.
    const int solves = engine->solves;
    clickPurchaseList();
    waitForRun();
    EXPECT_GT(engine->solves, solves);
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 3);
    EXPECT_TRUE(reportNoted());
}

TEST_F(PurchaseList, ACancelledRunWritesNoList)
{
    open();
    changeSize(qobject_cast<QComboBox*>(listTree()->itemWidget(listGroup("Birch ply"), Col::kMaterialSize)));
    engine->block = true;
    window->onPurchaseListReport();
    // Waits until the run has reached the engine, so that the cancel meets a calculation under
    // way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->waiting.load(); }, 20000));
    QTest::mouseClick(layoutForm().cancelButton, Qt::LeftButton);
    EXPECT_FALSE(window->isRunning());
    EXPECT_FALSE(reportNoted());
    // Asks for the table itself. SetUp removed any earlier one, so finding none shows that nothing
    // was even begun; a row count would be 0 for an empty table as well.
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM sqlite_master WHERE name = 'purchase_list'"), 0);
}

TEST_F(PurchaseList, WithoutASizeChangeTheResultsThereAreWritten)
{
    open();
    optimize();
    const int solves = engine->solves;
    clickPurchaseList();
    // An unchanged count means that the results on show were written as they are.
    EXPECT_EQ(engine->solves, solves);
    EXPECT_FALSE(window->isRunning());
    EXPECT_TRUE(reportNoted());
}

TEST_F(PurchaseList, AListThatCannotBeWrittenIsWarnedAndNoReportOpens)
{
    // A view of that name cannot be dropped as a table.
    database->exec("CREATE VIEW purchase_list AS SELECT 1");
    // The window opens and cuts as usual; the trouble shows only when the list is written. The
    // view is removed by the next SetUp, which asks what kind of object it is.
    open();
    optimize();
    clickPurchaseList();
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Purchase List");
    EXPECT_FALSE(reportNoted());
}

} // namespace

namespace {

// A run the window starts replaces only its queued groups: the layouts shown stay, paged and
// filtered, until the new ones are applied.
class LayoutsDuringARun;

// One way to start a run. The function gets the fixture itself, because the list of triggers is
// made outside any test.
struct RunTrigger
{
    const char* name;
    std::function<void(LayoutsDuringARun&)> start;
};

class LayoutsDuringARun : public PurchaseList, public ::testing::WithParamInterface<RunTrigger>
{
public:
    // These three are public so that the triggers, which are not members, can call them.
    void clickOptimizeButton() { clickOptimize(); }
    // Sends the signal the size picker causes, without going through its dialog.
    void requestCut() { emit list()->CutRequest(); }
    void purchaseListAfterASizeChange()
    {
        changeSize(qobject_cast<QComboBox*>(listTree()->itemWidget(listGroup("Birch ply"), Col::kMaterialSize)));
        clickPurchaseList();
    }

protected:
    // The sheet's drawing, without the pager and progress bar floating over it.
    QImage drawing() const
    {
        auto* view = layoutForm().drawingLayoutWidget->findChild<QGraphicsView*>();
        return view ? view->viewport()->grab().toImage() : QImage();
    }

    // The share of pixels two drawings have alike; a repaint may differ in an edge's
    // smoothing, a sheet shown or not differs in most of them.
    static double sharedPixels(const QImage& a, const QImage& b)
    {
        // A grab that failed or came out in another size counts as nothing alike, so it cannot
        // pass as the same drawing.
        if (a.size() != b.size() || a.isNull())
            return 0.0;
        long same = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                same += a.pixel(x, y) == b.pixel(x, y);
        // Both factors are turned into doubles before dividing, so the result is a share from 0 to
        // 1 and not a whole number.
        return double(same) / (double(a.width()) * a.height());
    }
};

TEST_P(LayoutsDuringARun, StayShownPagedAndFilteredUntilTheNewOnesCome)
{
    open();
    optimize();
    ASSERT_EQ(layout().results.count(), 3);
    // Sheet 2 is chosen because 1 is where a fresh layout starts: only from another page can it be
    // seen whether the run left the page alone.
    QTest::mouseClick(layoutForm().nextButton, Qt::LeftButton);
    ASSERT_EQ(layoutForm().sheetNumberLabel->text(), "2/3");
    const QImage secondSheet = drawing();
    const int solves = engine->solves;

    engine->block = true;
    GetParam().start(*this);
    ASSERT_TRUE(window->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->waiting.load(); }, 20000));

    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "2/3");
    ASSERT_FALSE(secondSheet.isNull());
    EXPECT_GT(sharedPixels(drawing(), secondSheet), 0.99) << "the drawing still shows sheet 2";
    QTest::mouseClick(layoutForm().nextButton, Qt::LeftButton);
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "3/3");
    // All three sheets are plywood, so switching this type off leaves none to show. Switching it
    // on again starts at sheet 1, not at the page left before.
    QTest::mouseClick(layoutForm().sheetGoodsCheckBox, Qt::LeftButton);
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "No optimization found");
    EXPECT_LT(sharedPixels(drawing(), secondSheet), 0.5) << "an empty drawing is told apart";
    QTest::mouseClick(layoutForm().sheetGoodsCheckBox, Qt::LeftButton);
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "1/3");
    // The filter hides sheets but removes none from the results.
    EXPECT_EQ(layout().results.count(), 3);

    engine->block = false;
    waitForRun();
    EXPECT_GT(engine->solves, solves) << "the new layouts come from the new run";
    EXPECT_EQ(layout().results.count(), 3);
    // Now the new results are in, and with them the pager goes back to the first sheet.
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "1/3");
}

INSTANTIATE_TEST_SUITE_P(
    OptimizerWindow, LayoutsDuringARun,
    ::testing::Values(RunTrigger{"Optimize", [](LayoutsDuringARun& t) { t.clickOptimizeButton(); }},
                      RunTrigger{"CutRequest", [](LayoutsDuringARun& t) { t.requestCut(); }},
                      RunTrigger{"PurchaseListAfterASizeChange",
                                 [](LayoutsDuringARun& t) { t.purchaseListAfterASizeChange(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// ---- stock kept in other units than the project's

struct UnitsRow
{
    const char* name;
    eUnits project;
    // The stock: the material's own size or a stored size of the material, in its own units.
    eUnits stockUnits;
    double stockWidth, stockLength, stockThickness;
    // True when the size comes from the table of stored sizes, with its supplier and price; false
    // when it is the material's own.
    bool stored;
    // A board along the grain, in the project's units.
    double boardLength, boardWidth, boardThickness;
    // The offered size in the project's units; whether the board fits it.
    double offeredWidth, offeredLength, offeredThickness;
    // When false, the test ends after the checks on the offer, for there is nothing to cut.
    bool fits;
};

class StockInOtherUnits : public PurchaseList, public ::testing::WithParamInterface<UnitsRow>
{
protected:
    void SetUp() override
    {
        PurchaseList::SetUp();
        // The table is shared by the whole process. It is copied before it is emptied, and
        // TearDown puts the copy back; meanwhile only this test's sizes can be offered.
        m_storedSizes = Config::instance()->m_sizes;
        Config::instance()->m_sizes.clear();
        const UnitsRow& row = GetParam();
        project->setUnits(row.project);
        // The fixture's own boards are of another material, which this test leaves out.
        for (CBoard* board : boards)
            board->setTextureId(0);
        if (row.stored) {
            // The material's own size is just 1 x 1, so the board can fit only if the stored size
            // is the one offered.
            stockMaterial = material("Birch", 1, 1, 1, row.stockThickness, 2, row.stockUnits);
            Config::instance()->AddSize(stockMaterial, row.stockWidth, row.stockLength, row.stockThickness, 2,
                                        "Acme", row.stockUnits, 55.0f, 0.0f, "EUR", true, QString(), false);
        } else {
            stockMaterial = material("Birch", 1, row.stockWidth, row.stockLength, row.stockThickness, 2,
                                     row.stockUnits);
        }
        board("Side", stockMaterial, row.boardLength, row.boardWidth, row.boardThickness);
    }

    void TearDown() override
    {
        Config::instance()->m_sizes = m_storedSizes;
        PurchaseList::TearDown();
    }

    QTreeWidgetItem* sideItem() const
    {
        QTreeWidgetItem* group = listGroup("Birch");
        // The board under test is the only one of this material, so the first child is the right
        // one.
        return group && group->childCount() > 0 ? group->child(0) : nullptr;
    }

    // Where the sheet is painted in the drawing: the pixels that differ from its background.
    QRectF drawnSheet() const
    {
        auto* view = layoutForm().drawingLayoutWidget->findChild<QGraphicsView*>();
        const QImage image = view ? view->viewport()->grab().toImage() : QImage();
        if (image.isNull())
            return QRectF();
        // The corner pixel stands for the background, which holds as long as the sheet does not
        // reach the corner.
        const QRgb background = image.pixel(0, 0);
        // Starts as a null rectangle, which takes on the first pixel joined to it. It stays empty
        // when all pixels are alike, and the caller checks for that.
        QRect painted;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    painted |= QRect(x, y, 1, 1);
        return painted;
    }

    int stockMaterial = 0;

private:
    std::map<int, HeightWidth> m_storedSizes;
};

TEST_P(StockInOtherUnits, IsOfferedCutAndBoughtInTheProjectsUnits)
{
    const UnitsRow& row = GetParam();
    open();
    QTreeWidgetItem* group = listGroup("Birch");
    ASSERT_NE(group, nullptr);
    QComboBox* size = qobject_cast<QComboBox*>(listTree()->itemWidget(group, Col::kMaterialSize));
    ASSERT_NE(size, nullptr);
    ASSERT_GE(size->currentIndex(), 0);
    // A named copy, because the reference to the offered size below points into it.
    const std::map<int, HeightWidth> table = Config::instance()->SizesTable();
    const HeightWidth& offered = table.at(size->currentData().toInt());
    // For a 48 inch sheet in a millimetre project the expected width is 48 x 25.4 = 1219.2.
    EXPECT_NEAR(offered.width, row.offeredWidth, 1e-4);
    EXPECT_NEAR(offered.height, row.offeredLength, 1e-4);
    EXPECT_NEAR(offered.thickness, row.offeredThickness, 1e-4);
    // The offer names the size as length fields of the project read it back.
    static const QRegularExpression label(QStringLiteral("^W(.+)xL(.+)xT(.+)$"));
    const QRegularExpressionMatch named = label.match(size->currentText());
    ASSERT_TRUE(named.hasMatch()) << size->currentText().toStdString();
    const bool imperial = row.project == eUnits::eImperial;
    expectShownLength(named.captured(1), row.offeredWidth, imperial, "offered width");
    expectShownLength(named.captured(2), row.offeredLength, imperial, "offered length");
    expectShownLength(named.captured(3), row.offeredThickness, imperial, "offered thickness");
    const bool red = sideItem()->data(Col::kFixSizes, OptimizationColumns::kFixMarkerRole).toInt()
                     == OptimizationColumns::kDoesNotFit;
    EXPECT_EQ(red, !row.fits);
    // The list cannot be confirmed while its one board has no sheet it fits on.
    EXPECT_EQ(list()->isOkEnabled(), row.fits);
    // A part cut from a sheet of another thickness is named with both thicknesses.
    const bool thinner = std::abs(row.offeredThickness - row.boardThickness) > StockSizeOffer::kTolerance;
    const QString tip = sideItem()->toolTip(Col::kThickness);
    // Compared as two truth values, so it fails both when the hint is missing and when it appears
    // without a reason.
    EXPECT_EQ(tip.startsWith("\"Side\" is " + FractionSpinBox::s_textFromValue(row.boardThickness, imperial) +
                             " thick, thinner than its material size "),
              thinner && row.fits)
        << tip.toStdString();
    if (!row.fits)
        return;

    optimize();
    ASSERT_EQ(layout().results.count(), 1);
    const auto [first, second] = layout().results.sheetSizes[0];
    EXPECT_NEAR(first, row.offeredWidth, OptimizationResults::kSheetSizeTolerance);
    EXPECT_NEAR(second, row.offeredLength, OptimizationResults::kSheetSizeTolerance);
    const QRectF drawn = drawnSheet();
    ASSERT_FALSE(drawn.isEmpty());
    // The shorter side is divided by the longer on both sides of the comparison, so it does not
    // matter which way the sheet is drawn. A sheet of 1219.2 x 2438.4 must give about 0.5.
    EXPECT_NEAR(std::min(drawn.width(), drawn.height()) / std::max(drawn.width(), drawn.height()),
                std::min(first, second) / std::max(first, second), 0.02)
        << "the sheet is drawn in its proportions";
    // One sheet is used, so the overall cost equals the cost per sheet: 55 for the stored size,
    // nothing for the material's own.
    EXPECT_DOUBLE_EQ(layoutForm().costPerSheetSpinBox->value(), row.stored ? 55.0 : 0.0);
    EXPECT_DOUBLE_EQ(layoutForm().costOverallSpinBox->value(), row.stored ? 55.0 : 0.0);
    clickPurchaseList();
    EXPECT_NEAR(database->value("SELECT sheet_width FROM purchase_list").toDouble(), row.offeredWidth, 1e-9);
    EXPECT_NEAR(database->value("SELECT sheet_length FROM purchase_list").toDouble(), row.offeredLength, 1e-9);
    EXPECT_NEAR(database->value("SELECT sheet_thickness FROM purchase_list").toDouble(), row.offeredThickness, 1e-9);
    // In SQLite, joining text with a NULL gives NULL, so the fields that may be missing are turned
    // into empty text first.
    EXPECT_EQ(database->value("SELECT ifnull(sheet_supplier, '') || '|' || sheet_cost_per_unit || '|' || "
                                  "ifnull(sheet_currency, '') FROM purchase_list")
                  .toString(),
              row.stored ? "Acme|55.0|EUR" : "|0.0|USD") << "the material's own size costs in the default currency";
}

// Millimetres in an inch: a sheet 1220 wide is offered as about 48.03 inches.
constexpr double kMm = 25.4;

INSTANTIATE_TEST_SUITE_P(
    OptimizerWindow, StockInOtherUnits,
    ::testing::Values(
        UnitsRow{"InchMaterialFitsAMetricBoard", eUnits::eMetric, eUnits::eImperial, 48, 96, 0.75, false, 1200, 600,
                 19.05, 1219.2, 2438.4, 19.05, true},
        UnitsRow{"InchMaterialTooShortForAMetricBoard", eUnits::eMetric, eUnits::eImperial, 48, 96, 0.75, false,
                 2500, 600, 19.05, 1219.2, 2438.4, 19.05, false},
        UnitsRow{"MillimetreMaterialFitsAnImperialBoard", eUnits::eImperial, eUnits::eMetric, 1220, 2440, 19.05,
                 false, 60, 30, 0.75, 1220 / kMm, 2440 / kMm, 0.75, true},
        UnitsRow{"MillimetreMaterialTooNarrowForAnImperialBoard", eUnits::eImperial, eUnits::eMetric, 1220, 2440,
                 19.05, false, 90, 50, 0.75, 1220 / kMm, 2440 / kMm, 0.75, false},
        UnitsRow{"StoredInchSizeFitsAMetricBoard", eUnits::eMetric, eUnits::eImperial, 48, 96, 0.75, true, 1200, 600,
                 19.05, 1219.2, 2438.4, 19.05, true},
        UnitsRow{"StoredMillimetreSizeFitsAnImperialBoard", eUnits::eImperial, eUnits::eMetric, 1220, 2440, 19.05,
                 true, 60, 30, 0.75, 1220 / kMm, 2440 / kMm, 0.75, true},
        UnitsRow{"EighteenMillimetreSheetTakesAThinnerImperialBoard", eUnits::eImperial, eUnits::eMetric, 1220,
                 2440, 18, false, 60, 30, 45.0 / 64, 1220 / kMm, 2440 / kMm, 18 / kMm, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
