// The hidden-boards dialog before a 3D PDF export: what it lists, and its boxes as commands.

#include "ExportLaunchFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The boards are hidden in a jumbled order on purpose: the list must follow the walk through the
// project, not the order of hiding. Each path starts at the assembly and leaves out the project's
// name.
TEST_F(ExportLaunchTest, DialogListsTheHiddenBoardsByTheirContainersInProjectOrder)
{
    hide({top, front, panel, bar, side});

    // The dialog is never shown here, so its rows must already be filled by the constructor.
    ShowBoardsDialog dialog(central.get());

    EXPECT_THAT(dialog.pathNames(), ElementsAre("Cabinet/Side", "Cabinet/Rail/Bar", "Cabinet/Door/Panel",
                                                "Cabinet/Drawer/Front", "Second/Top"));
    EXPECT_THAT(dialog.hiddenBoards(), ElementsAre(side, bar, panel, front, top));
    const QTableWidget* table = dialog.form().tbl_hiddenBoards;
    // Stops here on a wrong count, because the loop uses the row number as an index into
    // pathNames.
    ASSERT_EQ(table->rowCount(), 5);
    for (int row = 0; row < table->rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table->item(row, 0)->text().toStdString(), dialog.pathNames()[row]);
        EXPECT_FALSE(table->item(row, 0)->flags() & Qt::ItemIsEditable);
        const QTableWidgetItem* box = table->item(row, 1);
        EXPECT_EQ(box->checkState(), Qt::Checked);
        EXPECT_TRUE(box->text().isEmpty());
        // The box can be turned by the user, but its cell takes no text.
        EXPECT_TRUE(box->flags() & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(box->flags() & Qt::ItemIsEditable);
    }
}

TEST_F(ExportLaunchTest, DialogShowsItsTitleTextsAndColumns)
{
    hide({side});

    ShowBoardsDialog dialog(central.get());

    EXPECT_EQ(dialog.windowTitle(), "Show Hidden Boards");
    EXPECT_EQ(dialog.objectName(), "ShowBoardsDialogClass");
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 300));
    EXPECT_EQ(dialog.form().lbl_text->text(), "These boards are hidden:");
    const QTableWidget* table = dialog.form().tbl_hiddenBoards;
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Name");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Hidden");
    EXPECT_EQ(table->horizontalHeader()->defaultSectionSize(), 210);
    EXPECT_FALSE(table->verticalHeader()->isVisible());
    EXPECT_EQ(dialog.form().btn_ok->text(), "OK");
    EXPECT_EQ(dialog.form().btn_cancel->text(), "Cancel");
}

TEST_F(ExportLaunchTest, UncheckingTwoBoardsAndOkShowsBothAsTwoUndoStepsBeforeTheExport)
{
    hide({side, panel});
    // Only the difference from this value counts, since the setup may already have moved the
    // counter.
    const int before = controller->commandCounter();
    bool shownWhenAsked = false;
    // An empty answer ends the export right after the question, so no file is written and no
    // message appears.
    prompt->fileAnswer.clear();
    onDialog([](ShowBoardsDialog& dialog) {
        toggleRow(dialog, 0);
        toggleRow(dialog, 1);
        QTest::mouseClick(dialog.form().btn_ok, Qt::LeftButton);
    });
    // Runs inside saveFileName, so it samples the boards at the very moment the file is asked for,
    // not after the export.
    prompt->whenAsked = [&] { shownWhenAsked = !side->isHidden() && !panel->isHidden(); };

    ExportUtils(central.get()).exportPdf();

    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(shownWhenAsked);
    EXPECT_EQ(controller->commandCounter() - before, 2);
    ASSERT_EQ(prompt->fileQuestions.size(), 1u);
    EXPECT_TRUE(prompt->messages.isEmpty());

    // Undo works backwards: row 1 (the panel) was unchecked last and is hidden again first, then
    // row 0 (the side).
    controller->Undo(false);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(side->isHidden());
    controller->Undo(false);
    EXPECT_TRUE(side->isHidden());
}

// A box acts as soon as it is turned, so Cancel does not take the change back. It only stops the
// export before the file dialog.
TEST_F(ExportLaunchTest, CancelAfterUncheckingKeepsTheBoardShownAndEndsTheExport)
{
    hide({side, bar});
    const int before = controller->commandCounter();
    onDialog([](ShowBoardsDialog& dialog) {
        // Row 1 is the bar, as the side comes first in project order.
        toggleRow(dialog, 1);
        QTest::mouseClick(dialog.form().btn_cancel, Qt::LeftButton);
    });

    ExportUtils(central.get()).exportPdf();

    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(side->isHidden());
    EXPECT_EQ(controller->commandCounter() - before, 1);
    EXPECT_TRUE(prompt->fileQuestions.empty());
    EXPECT_TRUE(prompt->messages.isEmpty());
}

TEST_F(ExportLaunchTest, CheckingABoxAgainHidesTheBoardAgainAsItsOwnCommand)
{
    hide({side});
    // Shown without its own event loop, so the state can be checked between the two key presses.
    const std::unique_ptr<ShowBoardsDialog> shown = openDialog();
    ShowBoardsDialog& dialog = *shown;
    const int before = controller->commandCounter();

    toggleRow(dialog, 0);
    EXPECT_FALSE(side->isHidden());
    EXPECT_EQ(dialog.form().tbl_hiddenBoards->item(0, 1)->checkState(), Qt::Unchecked);
    toggleRow(dialog, 0);

    EXPECT_TRUE(side->isHidden());
    EXPECT_EQ(dialog.form().tbl_hiddenBoards->item(0, 1)->checkState(), Qt::Checked);
    // Hiding again adds a second command; it does not undo the first.
    EXPECT_EQ(controller->commandCounter() - before, 2);
}

TEST_F(ExportLaunchTest, RefusedCommandLeavesTheBoardHiddenAndItsBoxChecked)
{
    // A board that no longer fits its cabinet: every update of it is refused.
    side->setDimensions({700, 18, 500});
    // Sets the flag directly on the board, without a command, so the misfit of 700 in a cabinet of
    // 600 does not prevent it.
    hide({side});
    const std::unique_ptr<ShowBoardsDialog> shown = openDialog();
    ShowBoardsDialog& dialog = *shown;
    const int before = controller->commandCounter();

    toggleRow(dialog, 0);

    EXPECT_TRUE(side->isHidden());
    // The key press alone would have cleared the box, so it has to be set back after the refusal.
    EXPECT_EQ(dialog.form().tbl_hiddenBoards->item(0, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(controller->commandCounter(), before);
}

TEST_F(ExportLaunchTest, WithoutHiddenBoardsTheExportGoesStraightToTheFileDialog)
{
    prompt->fileAnswer.clear();
    // Should a dialog appear after all, this closes it and the count becomes 1, so the test fails
    // where it would otherwise hang in a modal loop.
    onDialog([](ShowBoardsDialog& dialog) { dialog.reject(); });

    ExportUtils(central.get()).exportPdf();

    EXPECT_EQ(dialogsShown, 0);
    ASSERT_EQ(prompt->fileQuestions.size(), 1u);
    EXPECT_EQ(prompt->fileQuestions[0].caption, "Export To PDF");
    EXPECT_EQ(prompt->fileQuestions[0].proposed, ExportUtils::defaultFile("Kitchen"));
    EXPECT_EQ(prompt->fileQuestions[0].filter, "Adobe PDF (*.pdf)");
    EXPECT_TRUE(prompt->messages.isEmpty());
}

} // namespace
