/*
 * Drives the cutting layout widget through the fixture's project, controller, prompt and
 * controllable engine, and checks what a run does to layouts, board marks, the undo stack, the
 * tree and the controls. Runs come in two kinds with different duties: a blocking run fills the
 * results and leaves the project alone, while a completed background run also marks the placed
 * boards and stores the blade and trim widths. Tests build the project first, then the widget,
 * then start a run, because the widget reads the project when it is made. Typed trim widths and
 * stock prices are checked with parameterised fixtures, in metric and imperial units.
 */
#include "FieldEntries.h"
#include "LayoutProjectFixture.h"

#include "optimizer/ui/CuttingGraphics/BoardGraphicsItem.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutGraphicsView.h"
#include "optimizer/ui/OTVTreeItem.h"
#include "optimizer/ui/OTVTreeModel.h"

#include "Reporting/CReportTableProvider.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/PVDoubleSpinBox.h"

#include "CDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QApplication>

namespace {

// Shared helpers over the project fixture. They read the current widget on each call, so they stay
// usable after a test calls makeWidget() a second time; references taken from them earlier do not.
class LayoutWidget : public LayoutProject
{
protected:
    const CuttingLayoutWidgetForm& ui() const { return widget->form(); }

    OTVTreeModel& tree() const { return *widget->getTreeModel(); }

    // The index is looked up by identifier at each call, not stored, so callers need not care
    // whether a run or refresh changed the tree in between. Other columns of the row are reached
    // with sibling().
    QModelIndex rowOf(const CBoard* board) const { return tree().matchIdentifier(identifierOf(board)); }

    // Writes the check state through the model, as an edit of the box would, so the model's own
    // handling of a changed box runs too.
    void uncheck(const CBoard* board) { tree().setData(rowOf(board).sibling(rowOf(board).row(), 2), Qt::Unchecked, Qt::CheckStateRole); }

    int sheetOf(const CBoard* board) const
    {
        // Searches the filtered results, so the returned number is a page index comparable with
        // getCurrentSheet(). With a filter active it need not match an index into widget->results.
        // A board that is not placed, or is filtered out, gives -1.
        for (int s = 0; s < widget->filteredResults.count(); ++s)
            for (const COptimizedPiece& piece : widget->filteredResults.sheetPieces[s])
                if (piece.board == board)
                    return s;
        return -1;
    }

    // The layouts as numbers, to tell whether a run changed them.
    static std::string layoutOf(const OptimizationResults& results)
    {
        std::string text;
        // Names and positions go in, sheet by sheet, in stored order. A piece that was resized in
        // place would not change the text.
        for (const auto& pieces : results.sheetPieces) {
            for (const COptimizedPiece& piece : pieces)
                text += piece.getBoardName() + "@" + std::to_string(piece.rect.x()) + "," + std::to_string(piece.rect.y()) + " ";
            // The bar closes a sheet even when it is empty, so a piece moved to another sheet at
            // the same position still changes the text: "A | B | " differs from "A B | | ".
            text += "| ";
        }
        return text;
    }

    static ItemIdentifier identifierOn(const BoardGraphicsItem* item)
    {
        // The drawing keeps the identifier as item data, which lets a test match a drawn piece to
        // a tree row without comparing names.
        return item->data(BoardGraphicsItem::kIdentifierKey).value<ItemIdentifier>();
    }

    static bool waitFor(const std::function<bool()>& condition)
    {
        // Polls up to 500 times with 10 ms waits, about five seconds. qWait() runs the event loop,
        // so timers and queued signals from a worker are delivered meanwhile; a plain sleep would
        // hold them back. The condition is asked once more at the end, so success in the last wait
        // still counts.
        for (int i = 0; i < 500 && !condition(); ++i)
            QTest::qWait(10);
        return condition();
    }

    // A run as the optimizer window starts it, waited for.
    void runAsTheWindowDoes()
    {
        widget->startOptimizationInBackground();
        // A fatal assertion leaves this helper but not the test that called it, so after a timeout
        // the caller's own checks still run. If the start was refused, the condition holds at once
        // and there is no wait.
        ASSERT_TRUE(waitFor([this] { return !widget->isOptimizing(); }));
    }
};

TEST_F(LayoutWidget, ACompletedRunMarksEveryCheckedBoardAndOneUndoTakesAllMarksBack)
{
    addThreeSheetsOfBoards();
    makeWidget();
    uncheck(boards[2]);
    // The spy and the broadcast listener are connected before the run, or signals sent during it
    // would be missed.
    QSignalSpy complete(widget.get(), &CuttingLayoutWidget::optimizationComplete);
    std::vector<std::size_t> broadcasts;
    QObject::connect(controller, &IController::ModelChanged, widget.get(),
                     [&](const std::vector<CActionInfo>& records) { broadcasts.push_back(records.size()); });

    runAsTheWindowDoes();

    EXPECT_EQ(complete.count(), 1);
    // The braces make a list with one element of value 0, not an empty list: exactly one
    // ModelChanged is expected, carrying no action records.
    EXPECT_EQ(broadcasts, std::vector<std::size_t>{0})
        << "the marks show in no panel, view or spreadsheet: nothing reloads for them";
    EXPECT_EQ(widget->results.count(), 2);
    EXPECT_EQ(widget->results.boardsNumber(), 3);
    EXPECT_TRUE(marked(boards[0]));
    EXPECT_TRUE(marked(boards[1]));
    EXPECT_FALSE(marked(boards[2])) << "unchecked in the tree";
    EXPECT_TRUE(marked(boards[3])) << "the panel in the door";
    // Column 3 shows the check mark for an optimized board, while the box in column 2 has been
    // cleared by the run. getItemsToOptimize() below still reports three entries, so it does not
    // simply mirror the cleared boxes.
    EXPECT_EQ(rowOf(boards[0]).sibling(rowOf(boards[0]).row(), 3).data().toString(), QString(QChar(0x2713)));
    EXPECT_EQ(rowOf(boards[0]).sibling(rowOf(boards[0]).row(), 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(ui().verifyButton->isEnabled());
    EXPECT_TRUE(ui().exportToDXFButton->isEnabled());
    EXPECT_EQ(widget->getItemsToOptimize().size(), 3u);

    // A single Undo must clear the marks and leave nothing more to undo. That also relies on the
    // setup having put no steps of its own on the stack.
    controller->Undo();
    for (const CBoard* board : boards)
        EXPECT_FALSE(marked(board)) << board->getName();
    EXPECT_FALSE(controller->isUndoAvailable()) << "one undo step for the whole run";
    controller->Redo();
    // boards[2] is left out of the loop because the run never marked it; Redo must bring back the
    // same three marks and not add a fourth.
    for (const CBoard* board : {boards[0], boards[1], boards[3]})
        EXPECT_TRUE(marked(board)) << board->getName();
    EXPECT_FALSE(marked(boards[2]));
}

// Reports and the automatic size picker run the engine to read its layouts; looking at them
// changes nothing in the project.
TEST_F(LayoutWidget, ABlockingRunLeavesTheProjectAsItWas)
{
    addThreeSheetsOfBoards();
    // The stored widths differ from what the widget shows: the blade list falls back to its first
    // entry, 2 mm, and the trim field is set to 10 below. If a blocking run wrote the fields back,
    // 0.125 and 0.0 would turn into 2 and 10.
    project->bladeWidth = 0.125;
    project->trimWidth = 0.0;
    makeWidget();
    ui().trimWidthSpinBox->setValue(10);

    // Returns after the run has finished, so the results can be read on the next line without
    // waiting.
    widget->startOptimization();

    EXPECT_GT(widget->results.count(), 0);
    for (const CBoard* board : boards)
        EXPECT_FALSE(marked(board)) << board->getName();
    EXPECT_FALSE(controller->isUndoAvailable()) << "no undo step";
    EXPECT_DOUBLE_EQ(project->bladeWidth, 0.125) << "a metric 0.125 is no entry of the list, and stays";
    EXPECT_DOUBLE_EQ(project->trimWidth, 0.0);
    EXPECT_TRUE(widget->hasItemsToOptimize()) << "the parts tree keeps its Optimize marks";
}

TEST_F(LayoutWidget, WithNothingCheckedTheEngineIsNotCalledAndNothingIsMarked)
{
    addThreeSheetsOfBoards();
    makeWidget();
    // The cabinet's Optimize box, unchecked from the keyboard.
    const QModelIndex top = tree().index(0, OTVTreeModel::kOptimizeColumnIndex);
    // The key press goes to the current index, so the tree gets the focus and the Optimize cell is
    // made current before Space is sent.
    ui().optimizeTreeView->setFocus();
    ui().optimizeTreeView->setCurrentIndex(top);
    QTest::keyClick(ui().optimizeTreeView, Qt::Key_Space);
    ASSERT_EQ(top.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(rowOf(boards[3]).sibling(rowOf(boards[3]).row(), 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked)
        << "the panel in the door follows";
    EXPECT_FALSE(widget->hasItemsToOptimize());

    widget->startOptimization();

    // An empty selection must stop before the engine, not produce an empty solve; the counter
    // tells the two apart where the results alone could not.
    EXPECT_EQ(engine->solves, 0);
    EXPECT_EQ(widget->results.count(), 0);
    EXPECT_FALSE(ui().verifyButton->isEnabled());
    EXPECT_FALSE(ui().exportToDXFButton->isEnabled());
    EXPECT_FALSE(ui().purchaseListButton->isEnabled());
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_EQ(ui().sheetNumberLabel->text(), "No optimization found");
}

TEST_F(LayoutWidget, ABackgroundRunShowsItsBarKeepsTheViewAliveAndCancelLeavesEverything)
{
    addThreeSheetsOfBoards();
    makeWidget();
    // A first, blocking run supplies three layouts to compare with, so the test can tell "kept"
    // from "never had any" after the cancel.
    widget->startOptimization();
    ASSERT_EQ(widget->results.count(), 3);
    const std::string before = layoutOf(widget->results);
    const bool undoBefore = controller->isUndoAvailable();
    // Check the boards again, so that a kept transition would show.
    tree().setData(tree().index(0, OTVTreeModel::kOptimizeColumnIndex), Qt::Checked, Qt::CheckStateRole);
    QSignalSpy cancelled(widget.get(), &CuttingLayoutWidget::optimizationCancelled);
    QSignalSpy complete(widget.get(), &CuttingLayoutWidget::optimizationComplete);
    // The ticker lives on the test's own thread and fires only while that thread's event loop
    // turns. If the background run held the thread, the count would stand still.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);

    engine->block = true;
    // Reset after the baseline run, so that the count of 1 checked further down belongs to the
    // blocked run alone.
    engine->solves = 0;
    widget->startOptimizationInBackground();
    ASSERT_TRUE(widget->isOptimizing());
    // Waits until the engine reports that it is being held. Without this the checks below could
    // run before the solve had begun.
    ASSERT_TRUE(waitFor([&] { return engine->waiting.load(); }));
    // The engine stays blocked, so ticks counted now are the interface thread's own work.
    EXPECT_TRUE(waitFor([&] { return ticks >= 5; })) << "the interface thread stays free";
    EXPECT_TRUE(engine->waiting.load()) << "the run is still going";
    EXPECT_TRUE(ui().progressWidget->isVisible());
    // The bar follows the engine on a timer of its own: waited for, not assumed after the ticks.
    EXPECT_TRUE(waitFor([&] { return ui().progressBar->value() == 500; }))
        << "the engine's half of the only group, the bar shows " << ui().progressBar->value();
    EXPECT_FALSE(ui().optimizeButton->isEnabled());
    EXPECT_FALSE(ui().verifyButton->isEnabled());
    EXPECT_FALSE(ui().bladeWidthComboBox->isEnabled());
    EXPECT_EQ(ui().sheetNumberLabel->text(), "1/3");
    // Turning pages must work during a run, since the earlier results stay in place until a new
    // run completes.
    QTest::mouseClick(ui().nextButton, Qt::LeftButton);
    EXPECT_EQ(ui().sheetNumberLabel->text(), "2/3") << "the pager turns the earlier layouts";
    widget->startOptimizationInBackground();
    EXPECT_EQ(engine->solves, 1) << "a start during a run is ignored";

    QTest::mouseClick(ui().cancelButton, Qt::LeftButton);

    // Checked straight after the click with no wait: cancelling has to end the run, as seen by the
    // widget, before the click returns.
    EXPECT_FALSE(widget->isOptimizing());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_FALSE(ui().progressWidget->isVisible());
    EXPECT_TRUE(ui().optimizeButton->isEnabled());
    EXPECT_TRUE(ui().verifyButton->isEnabled());
    EXPECT_EQ(layoutOf(widget->results), before);
    EXPECT_EQ(controller->isUndoAvailable(), undoBefore);
    EXPECT_EQ(tree().index(0, OTVTreeModel::kOptimizeColumnIndex).data(Qt::CheckStateRole).toInt(), Qt::Checked)
        << "the tree's marks stay";
    // Gives anything still queued from the worker 50 ms of event loop to arrive; the count is then
    // checked a second time.
    QTest::qWait(50);
    EXPECT_EQ(complete.count(), 0) << "nothing of the cancelled run arrives later";

    // The engine is released before the next start, otherwise that run would be held as well. The
    // second run proves that a cancelled one leaves the widget able to start and finish again.
    engine->block = false;
    widget->startOptimizationInBackground();
    ASSERT_TRUE(waitFor([&] { return !widget->isOptimizing(); }));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(widget->results.count(), 3);
}

TEST_F(LayoutWidget, AProjectLoadDuringARunDiscardsIt)
{
    addThreeSheetsOfBoards();
    makeWidget();
    QSignalSpy cancelled(widget.get(), &CuttingLayoutWidget::optimizationCancelled);
    // The block is not lifted in this test, so the run cannot end by finishing: the load signal
    // has to discard it.
    engine->block = true;
    widget->startOptimizationInBackground();
    ASSERT_TRUE(waitFor([&] { return engine->waiting.load(); }));
    emit controller->modelLoadStarted();
    EXPECT_FALSE(widget->isOptimizing());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(widget->results.count(), 0);
}

TEST_F(LayoutWidget, BoardsPlacedNowhereAreNamedUnderTheControls)
{
    addBoard("Shelf", 400, 300);
    addBoard("Worktop", 3000, 600);
    makeWidget();
    // The marks on placed boards come from the background kind of run, so a blocking one would
    // leave boards[0] unmarked here.
    runAsTheWindowDoes();
    EXPECT_TRUE(ui().runWarningLabel->isVisible());
    EXPECT_TRUE(ui().runWarningLabel->text().contains("Worktop"));
    EXPECT_FALSE(ui().runWarningLabel->text().contains("Shelf"));
    EXPECT_TRUE(marked(boards[0]));
    EXPECT_FALSE(marked(boards[1])) << "a board on no sheet is not cut";
    EXPECT_EQ(rowOf(boards[1]).sibling(rowOf(boards[1]).row(), 2).data(Qt::CheckStateRole).toInt(), Qt::Checked)
        << "it stays checked for the next run";
}

TEST_F(LayoutWidget, AGroupWhoseSolveThrowsEndsTheRunAndKeepsTheGroupsBefore)
{
    addBoard("Shelf", 400, 300);
    materials->add(kPly + 1, 1, eGrainDirection::eNone, "Oak");
    CBoard* rail = makeBoard("Rail", eDepth, eHeight, {400, 50, 18}, kPly + 1).release();
    cabinet->insertBoard(rail, -1);
    makeWidget();
    // A copy of the stock size with nothing but the material changed, so the added groups differ
    // from the first in material, not in sheet size.
    HeightWidth oak = stock;
    oak.materialId = kPly + 1;
    widget->addOptimizationGroup(2, {rail}, oak, {});
    widget->addOptimizationGroup(3, {rail}, oak, {});
    // The groups were added after the widget had built its tree, so the tree is refreshed to
    // include them before the run.
    widget->refreshOptimizeTreeView();
    // The second solve throws, with one group before it and one after. The expected outcome is two
    // solves, one kept sheet, and a warning that names the failed group's material. Completion is
    // still signalled, since the first group's result counts.
    engine->throwingSolve = 2;
    QSignalSpy complete(widget.get(), &CuttingLayoutWidget::optimizationComplete);

    runAsTheWindowDoes();

    EXPECT_EQ(engine->solves, 2) << "the group after the failed one is not run";
    ASSERT_EQ(widget->results.count(), 1);
    EXPECT_EQ(widget->results.sheetPieces[0].front().board, boards[0]);
    EXPECT_TRUE(ui().runWarningLabel->isVisible());
    EXPECT_TRUE(ui().runWarningLabel->text().contains("Oak")) << ui().runWarningLabel->text().toStdString();
    EXPECT_TRUE(marked(boards[0]));
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(LayoutWidget, TheSheetViewFiltersAndPages)
{
    addThreeSheetsOfBoards();
    makeWidget();
    widget->startOptimization();
    ASSERT_EQ(widget->filteredResults.count(), 3);
    EXPECT_EQ(ui().sheetNumberLabel->text(), "1/3");
    EXPECT_TRUE(ui().pagerWidget->isVisible());
    EXPECT_FALSE(ui().previousButton->isVisible());
    EXPECT_TRUE(ui().nextButton->isVisible());
    EXPECT_EQ(ui().materialNameLabel->text(), "Birch ply");
    // Three sheets at 40 each give the 120 expected overall.
    EXPECT_DOUBLE_EQ(ui().costPerSheetSpinBox->value(), 40.0);
    EXPECT_DOUBLE_EQ(ui().costOverallSpinBox->value(), 120.0);
    QTest::mouseClick(ui().nextButton, Qt::LeftButton);
    QTest::mouseClick(ui().nextButton, Qt::LeftButton);
    EXPECT_EQ(ui().sheetNumberLabel->text(), "3/3");
    EXPECT_TRUE(ui().previousButton->isVisible());
    EXPECT_FALSE(ui().nextButton->isVisible());
    // The label counts from one and getCurrentSheet() from zero, so "3/3" goes with 2.
    EXPECT_EQ(widget->getCurrentSheet(), 2);

    // Unchecking filters the three sheets out of the view but keeps the results, which is why
    // checking the box again below brings them back without a new run.
    QTest::mouseClick(ui().sheetGoodsCheckBox, Qt::LeftButton);
    EXPECT_EQ(ui().sheetNumberLabel->text(), "No optimization found");
    EXPECT_FALSE(ui().pagerWidget->isVisible());
    EXPECT_FALSE(ui().cutLocationCheckBox->isEnabled());
    EXPECT_FALSE(ui().showHolesCheckBox->isEnabled());
    EXPECT_EQ(ui().utilizedOverallSpinBox->value(), 0.0);
    EXPECT_EQ(ui().wasteOverallSpinBox->value(), 0.0);
    EXPECT_EQ(ui().materialNameLabel->text(), "");

    QTest::mouseClick(ui().sheetGoodsCheckBox, Qt::LeftButton);
    // The view stood on index 2 before the filter emptied it; that old index must not be restored.
    EXPECT_EQ(widget->getCurrentSheet(), 0) << "a filter change starts again at the first sheet";
    EXPECT_GT(ui().utilizedOverallSpinBox->value(), 0.0);
}

TEST_F(LayoutWidget, OneSheetHidesThePager)
{
    addBoard("Shelf", 400, 300);
    makeWidget();
    widget->startOptimization();
    ASSERT_EQ(widget->filteredResults.count(), 1);
    EXPECT_EQ(ui().sheetNumberLabel->text(), "1/1");
    EXPECT_FALSE(ui().pagerWidget->isVisible());
}

TEST_F(LayoutWidget, TheTreeAndTheDrawingSelectTheSameBoard)
{
    addThreeSheetsOfBoards();
    makeWidget();
    widget->startOptimization();
    const int sheet = sheetOf(boards[2]);
    ASSERT_GE(sheet, 0);
    // The part number is the link between the row and the drawn piece, so it is read from the tree
    // and then looked for among the selected items of the drawing.
    const unsigned number = tree().itemOf(rowOf(boards[2]))->getPartNumber();

    ui().optimizeTreeView->selectionModel()->select(rowOf(boards[2]), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(widget->getCurrentSheet(), sheet);
    bool selected = false;
    for (BoardGraphicsItem* item : ui().drawingLayoutWidget->pieces())
        selected = selected || (item->isSelected() && item->data(BoardGraphicsItem::kPartNumberKey).toUInt() == number);
    EXPECT_TRUE(selected);

    // A container row holds no part number and leaves the sheet.
    ui().optimizeTreeView->selectionModel()->select(tree().index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(widget->getCurrentSheet(), sheet);

    // A click on a piece selects its row whole, and the tree does not select back.
    widget->loadView(0, false);
    const int sheetBefore = widget->getCurrentSheet();
    BoardGraphicsItem* piece = nullptr;
    // Items whose identifier is not of a board type are passed over. The last board found is kept;
    // which one it is does not matter.
    for (BoardGraphicsItem* item : ui().drawingLayoutWidget->pieces())
        if (ItemIdentifier::isBoardType(identifierOn(item).type))
            piece = item;
    ASSERT_NE(piece, nullptr);
    QWidget* viewport = ui().drawingLayoutWidget->view()->viewport();
    // The click is sent to the viewport, as that is the widget which receives a graphics view's
    // mouse events, and mapFromScene() yields viewport coordinates.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      ui().drawingLayoutWidget->view()->mapFromScene(piece->sceneBoundingRect().center()));
    const QModelIndexList rows = ui().optimizeTreeView->selectionModel()->selectedIndexes();
    // As many selected indexes as there are columns means one complete row. The unchanged sheet
    // checked below shows that selecting this row did not feed back into the drawing and turn the
    // page.
    ASSERT_EQ(rows.size(), OTVTreeModel::kColumnCount);
    EXPECT_EQ(tree().itemOf(rows.front())->getLinkedItemIdentifier(), identifierOn(piece));
    EXPECT_EQ(widget->getCurrentSheet(), sheetBefore);
}

TEST_F(LayoutWidget, VerifyTellsWhenAllIsWellAndMarksMissingAndDuplicatedRows)
{
    addThreeSheetsOfBoards();
    makeWidget();
    widget->startOptimization();
    QTest::mouseClick(ui().verifyButton, Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text, "No duplicates or missing boards discovered in optimizer results");

    // The first board placed twice, the second not at all.
    for (auto& pieces : widget->results.sheetPieces)
        for (auto it = pieces.begin(); it != pieces.end(); ++it)
            if (it->board == boards[1]) {
                // erase() invalidates the iterator, so the inner loop is left at once. The outer
                // loop still goes on through the remaining sheets.
                pieces.erase(it);
                break;
            }
    widget->results.sheetPieces[0].push_back(widget->results.sheetPieces[sheetOf(boards[0])].front());
    for (const COptimizedPiece& piece : widget->results.sheetPieces[sheetOf(boards[0])])
        if (piece.board == boards[0])
            widget->results.sheetPieces[0].push_back(piece);
    // The note count stays at the 1 from the first click, because the second check answers through
    // row colours and tooltips instead of a message box.
    QTest::mouseClick(ui().verifyButton, Qt::LeftButton);
    EXPECT_EQ(prompt->notes.size(), 1u) << "no box when something is wrong";
    EXPECT_EQ(rowOf(boards[0]).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(rowOf(boards[0]).data(Qt::ToolTipRole).toString(), "Duplicated");
    EXPECT_EQ(rowOf(boards[1]).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::lightGray));
    EXPECT_EQ(rowOf(boards[1]).data(Qt::ToolTipRole).toString(), "Missing");
    EXPECT_EQ(rowOf(boards[2]).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::transparent));
}

TEST_F(LayoutWidget, BackAsTheUpFaceGoesIntoTheNextRunsPieces)
{
    addBoard("Shelf", 400, 300);
    makeWidget();
    const QModelIndex surface = rowOf(boards[0]).sibling(rowOf(boards[0]).row(), OTVTreeModel::kSurfaceColumnIndex);
    ASSERT_EQ(surface.data().toString(), "Front");
    QTreeView* view = ui().optimizeTreeView;
    view->edit(surface);
    auto* editor = view->findChild<QComboBox*>();
    ASSERT_NE(editor, nullptr);
    // Changing the combo box has to reach the model at once: the cell is read on the next line
    // while the editor is still open.
    editor->setCurrentIndex(1);
    EXPECT_EQ(surface.data().toString(), "Back");
    widget->startOptimization();
    ASSERT_EQ(widget->results.count(), 1);
    // "Front" and "Back" are entries 0 and 1 of the editor, and the piece carries that same
    // number.
    EXPECT_EQ(widget->results.sheetPieces[0].front().surfaceIndex, 1);
}

// ---- blade and trim widths

TEST_F(LayoutWidget, MetricBladeWidthsAreMillimetresAndANewProjectStartsOnTheFirst)
{
    makeWidget();
    QComboBox* blades = ui().bladeWidthComboBox;
    ASSERT_EQ(blades->count(), 14);
    EXPECT_EQ(blades->itemText(0), "2 mm");
    EXPECT_EQ(blades->itemData(0).toFloat(), 2.0f);
    EXPECT_EQ(blades->itemText(13), "20 mm");
    EXPECT_EQ(blades->currentIndex(), 0) << "0.125 is not a metric entry";
    // The same tolerance as the imperial text shows: 0.01 inch times 25.4 is 0.254 mm.
    EXPECT_EQ(ui().toleranceLabel->text(), "Tolerances in optimizer cutting are +/- 0.254 mm");

    // Entry 2 is the 4 mm blade. Both widths reach the project through the background run below,
    // not at the moment the fields change.
    blades->setCurrentIndex(2);
    ui().trimWidthSpinBox->setValue(10);
    runAsTheWindowDoes();
    EXPECT_DOUBLE_EQ(project->bladeWidth, 4.0);
    EXPECT_DOUBLE_EQ(project->trimWidth, 10.0);
    // Builds a new widget on the same project. The blades pointer belongs to the previous one, so
    // the combo box is fetched again through ui().
    makeWidget();
    EXPECT_EQ(ui().bladeWidthComboBox->currentText(), "4 mm") << "the next widget shows the last run's widths";
    EXPECT_DOUBLE_EQ(ui().trimWidthSpinBox->value(), 10.0);
}

// Runs the same helpers in inches by overriding the one unit hook, so the tests below differ from
// the metric ones in data, not in setup.
class ImperialLayoutWidget : public LayoutWidget
{
protected:
    eUnits units() const override { return eUnits::eImperial; }
};

TEST_F(ImperialLayoutWidget, BladeWidthsAreFractionsOfAnInchAndAStoredZeroReadsAsAnEighth)
{
    project->bladeWidth = 0;
    makeWidget();
    QComboBox* blades = ui().bladeWidthComboBox;
    ASSERT_EQ(blades->count(), 9);
    EXPECT_EQ(blades->currentIndex(), 0);
    // Exact comparison is sound here: 0.125 is 1/8 and 0.40625 is 13/32, and a float holds both
    // without rounding.
    EXPECT_EQ(blades->itemData(0).toFloat(), 0.125f);
    EXPECT_EQ(blades->itemData(3).toFloat(), 0.40625f);
    EXPECT_TRUE(blades->itemText(0).endsWith(" in"));
    EXPECT_TRUE(blades->itemText(0).contains("1/8")) << blades->itemText(0).toStdString();
    EXPECT_EQ(ui().toleranceLabel->text(), "Tolerances in optimizer cutting are +/- .01  inch");
    project->bladeWidth = 0.5;
    makeWidget();
    EXPECT_EQ(ui().bladeWidthComboBox->currentIndex(), 4);
}

// The trim width over the one table of typed texts, in both units: taken whole, or refused at
// the field with Optimize disabled, and a run asked for then keeps the earlier layouts and
// marks nothing.
template <class Units>
class TrimWidthEntry : public Units, public ::testing::WithParamInterface<FieldEntry>
{
protected:
    void check()
    {
        // Names from the base need this-> because the base class is a template parameter, and
        // unqualified names are not looked up in it.
        this->addThreeSheetsOfBoards();
        this->makeWidget();
        this->widget->show();
        // Typing and Tab depend on keyboard focus, which a widget gets only in an active window.
        QApplication::setActiveWindow(this->widget.get());
        this->runAsTheWindowDoes();
        const std::string earlier = this->layoutOf(this->widget->results);
        // Taken after the first run, whose marks already count as a step, so a later difference
        // can come only from the refused run.
        const int steps = this->controller->commandCounter();
        CalculatorSpinBox* trim = this->ui().trimWidthSpinBox;
        QPushButton* optimize = this->ui().optimizeButton;
        ASSERT_TRUE(optimize->isEnabled());
        // A text that is taken ends the check here; the rest applies to refused texts.
        if (expectFieldEntry(GetParam(), *trim, *optimize, trim->value(), Qt::Key_Tab))
            return;
        const std::optional<int> gap = reasonGap(*trim);
        ASSERT_TRUE(gap.has_value());
        EXPECT_GE(*gap, 0);
        // The reason must start at or below the field and within two field heights of it: for a
        // field 24 high, a gap from 0 to 48 passes.
        EXPECT_LE(*gap, 2 * trim->height()) << "the reason is said beside the field, not at the window's foot";
        // Qt ignores a click on a disabled button, so this alone would not test the widget. The
        // direct call on the next line bypasses the button and must be refused as well.
        QTest::mouseClick(optimize, Qt::LeftButton);
        this->widget->startOptimizationInBackground();
        EXPECT_FALSE(this->widget->isOptimizing()) << "no run starts";
        EXPECT_EQ(this->layoutOf(this->widget->results), earlier) << "the earlier layouts stay";
        EXPECT_EQ(this->controller->commandCounter(), steps) << "nothing marked";
    }
};

using MetricTrimWidth = TrimWidthEntry<LayoutWidget>;
using ImperialTrimWidth = TrimWidthEntry<ImperialLayoutWidget>;

// The macro pastes the suite name into a class name, so it needs a plain identifier such as this
// alias, not a template with arguments.
TEST_P(MetricTrimWidth, IsTakenWholeOrRefusedWithOptimizeDisabled)
{
    check();
}

TEST_P(ImperialTrimWidth, IsTakenWholeOrRefusedWithOptimizeDisabled)
{
    check();
}

// The flag passed to fieldEntries() picks the texts for the unit: false here for metric, true
// below for imperial.
INSTANTIATE_TEST_SUITE_P(Texts, MetricTrimWidth, ::testing::ValuesIn(fieldEntries(false)), fieldEntryName);
INSTANTIATE_TEST_SUITE_P(Texts, ImperialTrimWidth, ::testing::ValuesIn(fieldEntries(true)), fieldEntryName);

TEST_F(ImperialLayoutWidget, TheTrimWidthTakesFractionsOfAnInch)
{
    makeWidget();
    widget->show();
    QApplication::setActiveWindow(widget.get());
    // The first pair spells out its type because the list's element type is deduced from it; the
    // second can then be a bare brace list.
    for (const auto& [typed, taken] : {std::pair<const char*, double>{"1/16", 0.0625}, {"23 1/2", 23.5}}) {
        // Set again in each round, since Tab moved the focus away at the end of the one before.
        ui().trimWidthSpinBox->setFocus();
        typeInto(*ui().trimWidthSpinBox, QString::fromLatin1(typed));
        QTest::keyClick(ui().trimWidthSpinBox, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(ui().trimWidthSpinBox->value(), taken) << typed;
    }
}

} // namespace

namespace {

// ---- stock sheets and offcuts: the Cost row and the purchase list by one rule

struct StockCase
{
    // Becomes the last part of the test's name, so it must consist of characters that GoogleTest
    // accepts there, without spaces.
    const char* name;
    eUnits units;
    double stockWidth;
    double stockLength;
    // The stock sheet as the engine hands it back: floored to its grid of 1/10000.
    double sheetWidth;
    double sheetLength;
};

// Feeds the widget hand-made results instead of running the engine, so sheet sizes can be set
// exactly as the case needs them.
class StockOrOffcut : public LayoutWidget, public ::testing::WithParamInterface<StockCase>
{
protected:
    eUnits units() const override { return GetParam().units; }

    // Two stock sheets and one sheet cut from the group's offcut, turned.
    OptimizationResults results() const
    {
        const StockCase& row = GetParam();
        OptimizationGroup group;
        group.stockSize = stock;
        group.stockSize.width = row.stockWidth;
        group.stockSize.height = row.stockLength;
        group.stockSize.costPerUnit = 55.0f;
        group.sizeId = 3;
        group.offcuts.append({QSizeF(row.stockWidth / 2, row.stockLength / 3), 0});
        // Matches the grid of 1/10000 on which the case's sheet sizes are given.
        group.engineScale = 10000;
        OptimizationResults sheets;
        const std::pair<double, double> sizes[] = {{row.sheetWidth, row.sheetLength},
                                                    {row.stockLength / 3, row.stockWidth / 2},
                                                    {row.sheetWidth, row.sheetLength}};
        for (const auto& size : sizes) {
            // The sheet lists run in parallel, one entry per sheet, so they are extended together.
            // The three sheets carry the same group, offcut included, so the size is what tells an
            // offcut sheet from a stock sheet.
            sheets.sheetGroups.push_back(group);
            sheets.sheetSizes.push_back(size);
            sheets.sheetUsedAreas.push_back(0.0);
            sheets.sheetPieces.emplace_back();
            sheets.totalArea += size.first * size.second;
        }
        return sheets;
    }

    static QString sqlite(const QString& path, const QString& sql)
    {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {path, sql});
        // A non-fatal check, because fatal assertions cannot be used in a function that returns a
        // value. If the sqlite3 program cannot be started, the check fails and the text returned
        // is empty.
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
};

TEST_P(StockOrOffcut, TheCostRowAndThePurchaseListBuyTheSameSheets)
{
    makeWidget();
    widget->results = results();
    // Assigning the results does not update the view by itself; the filtered results and the shown
    // costs are rebuilt here.
    widget->applyFilters();
    std::vector<double> perSheet;
    for (int sheet = 0; sheet < 3; ++sheet) {
        // Read before turning the page, so the values come out in sheet order: stock, offcut,
        // stock.
        perSheet.push_back(ui().costPerSheetSpinBox->value());
        widget->onNext();
    }
    EXPECT_EQ(perSheet, (std::vector<double>{55.0, 0.0, 55.0})) << "the offcut costs nothing";
    EXPECT_DOUBLE_EQ(ui().costOverallSpinBox->value(), 110.0);

    QTemporaryDir folder;
    const QString path = folder.filePath("purchase.db3");
    {
        // The inner block destroys the database object before the sqlite3 program opens the same
        // file.
        CDatabase database(QStringLiteral("stock-or-offcut"), path);
        ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(widget->results, &database));
    }
    EXPECT_EQ(sqlite(path, "SELECT COUNT(*) FROM purchase_list"), "2") << "exactly the stock sheets";
    // Two stock sheets at 55 make 110. Comparing with the field instead of a constant ties the
    // purchase list to the Cost row.
    EXPECT_EQ(sqlite(path, "SELECT SUM(sheet_cost_per_unit) FROM purchase_list").toDouble(),
              ui().costOverallSpinBox->value())
        << "their sum is the overall Cost";
}

// In both cases the engine's width is slightly below the stock width, so matching by exact
// equality would take a stock sheet for something else. In inches, 48.03125 times 10000 is
// 480312.5, which floors to 480312 and comes back as 48.0312. The lengths 2440 and 96 lie on the
// grid and stay as they are.
INSTANTIATE_TEST_SUITE_P(
    LayoutWidget, StockOrOffcut,
    ::testing::Values(StockCase{"Millimetres", eUnits::eMetric, 1219.37, 2440, 1219.3699, 2440},
                      StockCase{"Inches", eUnits::eImperial, 48.03125, 96, 48.0312, 96}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
