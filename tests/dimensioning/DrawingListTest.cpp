/*
 * Exercises the dialog that lists a project's dimension drawings, both as a single-choice dialog
 * and embedded with multiple selection. The fixture adds a stub preview renderer to the in-memory
 * project, so pictures have known sizes and one drawing can be made to have none. Tests insert the
 * drawings before they build the dialog, click rows through the table's viewport, and then compare
 * buttons, labels, selected ids and the project itself.
 */
#include "DimensioningFixture.h"

#include "Dimensioning/CSelectDimensionDrawingDialog.h"
#include "Dimensioning/Ui_CSelectDimensionDrawingDialog.h"

#include "Model/IDimensionPreviewRenderer.h"
#include "ui/widgets/StyledTableView.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// Draws a preview of the asked size, but none for the drawing named "Blank".
class StubPreviews : public IDimensionPreviewRenderer
{
public:
    // Returning false leaves the caller's pixmap untouched, which is how a drawing without a
    // preview is imitated.
    bool renderPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& preview) override
    {
        if (drawing.getName() == "Blank")
            return false;
        preview = QPixmap(width, height);
        preview.fill(Qt::red);
        return true;
    }
};

class DrawingList : public DimensioningFixture
{
protected:
    void SetUp() override
    {
        DimensioningFixture::SetUp();
        // The renderer is set through a static function and points at a fixture member, so
        // TearDown has to clear it before the fixture is destroyed.
        CDimensionDrawing::setPreviewRenderer(&previews);
    }
    void TearDown() override
    {
        CDimensionDrawing::setPreviewRenderer(nullptr);
        DimensioningFixture::TearDown();
    }

    // Reads the first column from the model behind the view, so it gives the names in the order of
    // the table's rows.
    static QStringList listed(const CSelectDimensionDrawingDialog& dialog)
    {
        QStringList names;
        const QAbstractItemModel* model = dialog.form().tableView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }
    static void clickRow(CSelectDimensionDrawingDialog& dialog, int row)
    {
        StyledTableView* table = dialog.form().tableView;
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the table. The tests show the dialog before clicking, so that the
        // rows are laid out.
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    StubPreviews previews;
};

// The list is filtered by view type but the count is not: two front drawings are listed while
// getDrawingsCount() gives 3.
TEST_F(DrawingList, ListsOnlyTheDrawingsOfTheViewTypeInIdOrder)
{
    addDrawing("Front A", kFront);
    addDrawing("Top A", kTop);
    addDrawing("Front B", kFront);
    CSelectDimensionDrawingDialog dialog(nullptr, kFront, false);
    EXPECT_EQ(listed(dialog).join('|').toStdString(), "Front A|Front B");
    EXPECT_EQ(dialog.getDrawingsCount(), 3);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Shop Drawings");
}

TEST_F(DrawingList, DrawingsOfAnotherTypeOnlyCountButListNothingAndOkStaysDisabled)
{
    addDrawing("Top A", kTop);
    CSelectDimensionDrawingDialog dialog(nullptr, kFront, false);
    dialog.show();
    EXPECT_EQ(dialog.getDrawingsCount(), 1);
    EXPECT_TRUE(listed(dialog).isEmpty());
    EXPECT_FALSE(dialog.form().pushButtonOk->isEnabled());
    EXPECT_FALSE(dialog.form().pushButtonDelete->isEnabled());
    // With no row selected the id is -1.
    EXPECT_EQ(dialog.getSelectedDimensionDrawing(), -1);
}

TEST_F(DrawingList, ClickingARowEnablesOkAndDeleteAndShowsItsPreviewAndName)
{
    addDrawing("Front A", kFront);
    const int second = addDrawing("Front B", kFront);
    CSelectDimensionDrawingDialog dialog(nullptr, kFront, false);
    dialog.show();
    clickRow(dialog, 1);
    EXPECT_EQ(dialog.getSelectedDimensionDrawing(), second);
    EXPECT_TRUE(dialog.form().pushButtonOk->isEnabled());
    EXPECT_TRUE(dialog.form().pushButtonDelete->isEnabled());
    EXPECT_EQ(dialog.form().selectedDimansionLabel->text().toStdString(), "Front B");
    // pixmap() gives a pointer that is null when the label has no picture, so both the pointer and
    // the pixmap are checked before use.
    const QPixmap* preview = dialog.form().labelPreview->pixmap();
    ASSERT_TRUE(preview && !preview->isNull());
    // Drawn at the label's size, shown fitted to 150 pixels.
    EXPECT_EQ(preview->size(), QSize(150, 150));
    // The drawing keeps the preview at 100 by 100. Only the label's copy is scaled up to 150.
    EXPECT_EQ(drawing(second)->getPreviewImage().size(), QSize(100, 100));
    QTest::mouseClick(dialog.form().pushButtonOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DrawingList, ANullPreviewLeavesThePictureEmptyAndShowsTheName)
{
    addDrawing("Front A", kFront);
    addDrawing("Blank", kFront);
    CSelectDimensionDrawingDialog dialog(nullptr, kFront, false);
    dialog.show();
    // A drawing with a picture is clicked first, so that there is something to clear. Starting
    // with "Blank" would pass even if an old picture were left standing.
    clickRow(dialog, 0);
    clickRow(dialog, 1);
    const QPixmap* preview = dialog.form().labelPreview->pixmap();
    EXPECT_TRUE(!preview || preview->isNull());
    EXPECT_EQ(dialog.form().selectedDimansionLabel->text().toStdString(), "Blank");
}

TEST_F(DrawingList, DeleteAsksThenRefillsAndOneUndoBringsTheDrawingBack)
{
    addDrawing("Front A", kFront);
    const int doomed = addDrawing("Front B", kFront);
    addDrawing("Front C", kFront);
    CSelectDimensionDrawingDialog dialog(nullptr, kFront, false);
    dialog.show();
    clickRow(dialog, 1);
    // Index 0 is Yes. It has to be queued before the click, because the question is asked and
    // answered while the click is being handled.
    prompt->answers = {0};
    QTest::mouseClick(dialog.form().pushButtonDelete, Qt::LeftButton);
    ASSERT_EQ(prompt->questions.size(), 1);
    EXPECT_EQ(prompt->questions.front().toStdString(),
              "Delete shop drawing: Do you really want to delete selected shop drawings? [Yes/No default 0]");
    EXPECT_EQ(listed(dialog).join('|').toStdString(), "Front A|Front C");
    EXPECT_EQ(drawing(doomed), nullptr);
    // Refilling the list drops the selection, so both buttons go back to disabled although
    // drawings remain.
    EXPECT_FALSE(dialog.form().pushButtonOk->isEnabled());
    EXPECT_FALSE(dialog.form().pushButtonDelete->isEnabled());
    EXPECT_TRUE(dialog.isVisible());

    // The rows have closed up: "Front C" was row 2 and is now row 1, the row of the deleted
    // drawing.
    clickRow(dialog, 1);
    EXPECT_EQ(dialog.form().selectedDimansionLabel->text().toStdString(), "Front C");
    EXPECT_TRUE(dialog.form().pushButtonDelete->isEnabled());

    // One undo step is enough, and the drawing returns under its old id, so ids held elsewhere
    // find it again.
    controller->Undo(false);
    ASSERT_NE(drawing(doomed), nullptr);
    EXPECT_EQ(drawing(doomed)->getName(), "Front B");
}

TEST_F(DrawingList, NoToTheQuestionDeletesNothing)
{
    addDrawing("Front A", kFront);
    CSelectDimensionDrawingDialog dialog(nullptr, kFront, false);
    dialog.show();
    clickRow(dialog, 0);
    // Index 1 is No. The drawing must survive in the project as well as in the list.
    prompt->answers = {1};
    QTest::mouseClick(dialog.form().pushButtonDelete, Qt::LeftButton);
    EXPECT_EQ(drawingsCount(), 1);
    EXPECT_EQ(listed(dialog).size(), 1);
}

TEST_F(DrawingList, EmbeddedSelectsSeveralAndHidesOkAndCancel)
{
    const int first = addDrawing("Front A", kFront);
    addDrawing("Top A", kTop);
    const int third = addDrawing("Front B", kFront);
    // This constructor takes the collection directly instead of using the current level. A view
    // type of -1 applies no filter, so front and top drawings are listed together.
    CSelectDimensionDrawingDialog dialog(nullptr, project, -1, true);
    dialog.show();
    EXPECT_EQ(listed(dialog).join('|').toStdString(), "Front A|Top A|Front B");
    // Meaningful only after show(), since the children of a hidden dialog report themselves as not
    // visible.
    EXPECT_FALSE(dialog.form().pushButtonOk->isVisible());
    EXPECT_FALSE(dialog.form().pushButtonCancel->isVisible());
    clickRow(dialog, 0);
    // A plain click without a modifier key adds to the selection here, so row 0 stays selected.
    clickRow(dialog, 2);
    EXPECT_EQ(dialog.getSelectedIds(), (std::vector<int>{first, third}));

    // Unlike a click, selectDrawing() replaces the selection: first and third were selected, and
    // only third is left.
    dialog.selectDrawing(drawing(third));
    EXPECT_EQ(dialog.getSelectedIds(), (std::vector<int>{third}));
    EXPECT_EQ(dialog.getSelectedDimensionDrawing(), third);
}

// The dialog is not shown, as the list and the count can be read once it is constructed.
TEST_F(DrawingList, ANullCollectionListsNothingAndCountsNothing)
{
    CSelectDimensionDrawingDialog dialog(nullptr, nullptr, -1, true);
    EXPECT_TRUE(listed(dialog).isEmpty());
    EXPECT_EQ(dialog.getDrawingsCount(), 0);
}

TEST_F(DrawingList, SelectingADrawingThatIsNotListedSelectsNothing)
{
    addDrawing("Front A", kFront);
    // The drawing exists in the project but the front view filter keeps it out of the list, so
    // there is no row to select.
    const int top = addDrawing("Top A", kTop);
    CSelectDimensionDrawingDialog dialog(nullptr, kFront, false);
    dialog.selectDrawing(drawing(top));
    EXPECT_TRUE(dialog.getSelectedIds().empty());
}

} // namespace
