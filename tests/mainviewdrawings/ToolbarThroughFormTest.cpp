// The dimensioning tool bar and dialogs in the view cells of the main view form: closing with
// and without saving, a save whose naming is given up, print, read-only drawings, wireframe,
// the settings of one view, and the drawing list with its previews.

#include "DrawingsFixture.h"

#include "Dimensioning/CSelectDimensionDrawingDialog.h"
#include "Dimensioning/DimensionSettingsDialog.h"
#include "Dimensioning/DimensioningToolbar.h"
#include "Dimensioning/DimensioningWidgets.h"
#include "Dimensioning/Ui_CSelectDimensionDrawingDialog.h"

#include "Model/DALUtils.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"
#include "ui/widgets/StyledTableView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// These numbers stand for the answers to the closing question. A test puts them in
// questions->answers before the click, and the questions use them up in order.
constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kCancel = 2;

class ToolbarInForm : public DrawingsTest
{
protected:
    // GoogleTest runs the constructor before SetUp, so whatever SetUp builds already finds this
    // creator and puts real tool bars into the cells.
    ToolbarInForm()
    {
        toolbarCreator = [](QWidget* parent) -> IDimensioningToolbar* { return new DimensioningToolbar(parent); };
    }

    DimensioningToolbar& bar(int view) const
    {
        // The cast holds only because toolbarCreator makes nothing but DimensioningToolbar. A
        // fixture that sets another creator must not use bar().
        return *static_cast<DimensioningToolbar*>(form->layout()->getDimToolbar(view));
    }
    // The button is named by a pointer to member, so one helper serves the same button in the tool
    // bar of whichever view is given. The click is a real mouse event, so a disabled button does
    // not react to it.
    void click(int view, QPushButton* Ui_DimensioningToolbarUI::*button)
    {
        QTest::mouseClick(bar(view).form().*button, Qt::LeftButton);
    }
    // Handles the modal dialog that the next action opens.
    template <class Dialog>
    void onModal(const std::function<void(Dialog&)>& script)
    {
        // A zero timer fires only once an event loop runs again, which here is the loop of the
        // modal dialog. So onModal must be called before the action that opens the dialog, and the
        // script has to close the dialog or the action does not return. The script is captured by
        // value because onModal has returned by then.
        QTimer::singleShot(0, form.get(), [script] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            script(*dialog);
        });
    }
};

TEST_F(ToolbarInForm, TheCellsHaveTheRealToolBarBoundToTheirView)
{
    form->onInsertDimDrawing(1);
    EXPECT_TRUE(bar(1).isVisibleTo(form.get()));
    // The spy has to be listening before the click, as the signal is sent while the click is
    // handled.
    QSignalSpy closed(&bar(1), &IDimensioningToolbar::notifyCloseDimMode);
    click(1, &Ui_DimensioningToolbarUI::pushButtonCancel);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.front().front().toInt(), 1);
    EXPECT_FALSE(bar(1).isVisibleTo(form.get()));
    // Nothing was drawn, so there is nothing to lose and the tool bar closes without a question.
    EXPECT_TRUE(questions->questions.isEmpty());
}

TEST_F(ToolbarInForm, CancelAfterALineAsksAndNoDropsTheLineWithTheNewDrawing)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    drawLine(1);
    // Cancel at the question takes back the closing: the same drawing stays open in the view with
    // its line.
    questions->answers = {kCancel};
    click(1, &Ui_DimensioningToolbarUI::pushButtonCancel);
    EXPECT_EQ(openIn(1), id);
    EXPECT_EQ(linesOf(id), 1);

    questions->answers = {kNo};
    click(1, &Ui_DimensioningToolbarUI::pushButtonCancel);
    EXPECT_EQ(questions->questions.size(), 2);
    // An id of -1 means that no drawing is open in the view. The drawing was made by the insert
    // and never saved, so No removes it from the project and not just its line.
    EXPECT_EQ(openIn(1), -1);
    EXPECT_EQ(drawings().dimensionDrawings().size(), 0);
}

TEST_F(ToolbarInForm, YesSavesUnderTheGivenNameAndCloses)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    drawLine(1);
    // The new drawing has no name yet, so saving it asks for one. The name must be queued before
    // the click, since question, naming, save and closing all happen within it.
    dialogs.names = {QStringLiteral("Front A")};
    questions->answers = {kYes};
    click(1, &Ui_DimensioningToolbarUI::pushButtonCancel);
    EXPECT_EQ(openIn(1), -1);
    ASSERT_NE(drawing(id), nullptr);
    EXPECT_EQ(drawing(id)->getName(), "Front A");
    EXPECT_EQ(linesOf(id), 1);
}

TEST_F(ToolbarInForm, SaveThenCancelClosesAtOnceAndKeepsTheLine)
{
    // A stored drawing already has its name, so Save runs through without the naming dialog. The
    // last argument of onOpenDimMode, false here, opens it for editing.
    const int id = storedDrawing("Front", 1);
    form->onOpenDimMode(1, id, false);
    drawLine(1);
    click(1, &Ui_DimensioningToolbarUI::pushButtonSave);
    click(1, &Ui_DimensioningToolbarUI::pushButtonCancel);
    // After the save no change is pending, so Cancel has no reason to ask. The line is still there
    // because it was saved before the closing.
    EXPECT_TRUE(questions->questions.isEmpty());
    EXPECT_EQ(openIn(1), -1);
    EXPECT_EQ(linesOf(id), 1);
}

TEST_F(ToolbarInForm, ASaveWhoseNamingIsGivenUpLeavesCancelToAsk)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    drawLine(1);
    // The name dialog is cancelled and "Realy quit?" answered Yes.
    questions->answers = {kYes, kCancel};
    click(1, &Ui_DimensioningToolbarUI::pushButtonSave);
    click(1, &Ui_DimensioningToolbarUI::pushButtonCancel);
    // There is one question for each click: the first confirms giving up the name, the second is
    // the closing question. The second comes only because the abandoned save left the line
    // unsaved, and its Cancel keeps the drawing open.
    ASSERT_EQ(questions->questions.size(), 2);
    EXPECT_TRUE(questions->questions[1].startsWith("Dimensions closing confirmation"));
    EXPECT_EQ(openIn(1), id);
    EXPECT_EQ(linesOf(id), 1);
}

TEST_F(ToolbarInForm, PrintSavesFirstThenRunsTheShopDrawingsAlsoWhenTheNamingIsGivenUp)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    // Even without a line, printing a new drawing goes through the naming dialog, so a name is
    // provided and one request is counted.
    dialogs.names = {QStringLiteral("Printed")};
    click(1, &Ui_DimensioningToolbarUI::pushButtonPrint);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(drawing(id)->getName(), "Printed");
    EXPECT_EQ(dialogs.shopDrawings, 1);

    form->onInsertDimDrawing(4);
    // No name is left in the script, so the naming is given up and Yes confirms that. The shop
    // drawings still run, which takes their count from 1 to 2.
    questions->answers = {kYes};
    click(4, &Ui_DimensioningToolbarUI::pushButtonPrint);
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.shopDrawings, 2);
}

TEST_F(ToolbarInForm, AReadOnlyDrawingLetsOnlyPrintCancelSettingsAndWireframeAct)
{
    const int id = storedDrawing("Front", 1);
    // The last argument, true, opens the drawing read-only.
    form->onOpenDimMode(1, id, true);
    const Ui_DimensioningToolbarUI& ui = bar(1).form();
    for (QPushButton* refused : {ui.pushButtonSelect, ui.pushButtonSize, ui.pushButtonLocation,
                                 ui.pushButtonDeleteDim, ui.pushButtonSave, ui.pushButtonSaveAs, ui.pushButtonOK})
        EXPECT_FALSE(refused->isEnabled()) << refused->objectName().toStdString();
    // These four leave the dimensions of the drawing as they are, so they stay usable when it may
    // not be changed.
    for (QPushButton* acting : {ui.pushButtonPrint, ui.pushButtonCancel, ui.pushButtonProperties,
                                ui.pushButtonWireframe})
        EXPECT_TRUE(acting->isEnabled()) << acting->objectName().toStdString();
}

TEST_F(ToolbarInForm, WireframeSwitchesTheViewAndTheButtonShowsItsState)
{
    form->onInsertDimDrawing(1);
    const bool before = perspective()->wireframe();
    EXPECT_EQ(bar(1).form().pushButtonWireframe->isChecked(), before);
    // Two clicks go to the opposite state and back, for example false, true, false. The test
    // therefore does not depend on the state in which the view starts.
    for (bool expected : {!before, before}) {
        click(1, &Ui_DimensioningToolbarUI::pushButtonWireframe);
        EXPECT_EQ(perspective()->wireframe(), expected);
        EXPECT_EQ(bar(1).form().pushButtonWireframe->isChecked(), expected);
    }
}

TEST_F(ToolbarInForm, ModeButtonsSetTheToolsMode)
{
    form->onInsertDimDrawing(1);
    click(1, &Ui_DimensioningToolbarUI::pushButtonLocation);
    EXPECT_EQ(tool(1).mode, render::ISM_DISTANCE);
    click(1, &Ui_DimensioningToolbarUI::pushButtonDeleteDim);
    // The modes replace one another: the last button pressed decides, with no need to leave the
    // location mode first.
    EXPECT_EQ(tool(1).mode, render::ISM_DELETE_LINE);
}

// The fixture's project is imperial, so every view opens with fractions.
TEST_F(ToolbarInForm, DecimalsInOneViewSwitchOnlyThatViewsLabels)
{
    form->setViewNum(2);
    form->onInsertDimDrawing(1);
    // Both views are dimensioning at the same time, so a setting that spread from one to the other
    // would show up in view 4.
    form->onInsertDimDrawing(4);
    render::OgreView* other = form->layout()->getOgreView(4);
    ASSERT_TRUE(perspective()->fractionsForDimLines());
    ASSERT_TRUE(other->fractionsForDimLines());
    const int before = controller->undoCount();
    onModal<DimensionSettingsDialog>([](DimensionSettingsDialog& dialog) {
        // The values are fractions off and font size 24.
        dialog.setSettings({false, 24});
        dialog.accept();
    });
    click(1, &Ui_DimensioningToolbarUI::pushButtonProperties);
    EXPECT_FALSE(perspective()->fractionsForDimLines());
    EXPECT_EQ(perspective()->getDimensionFontSize(), 24);
    EXPECT_TRUE(other->fractionsForDimLines());
    // The project now stores 24, yet the other open view keeps the 16 it had. The new size is not
    // pushed to views already open.
    EXPECT_EQ(other->getDimensionFontSize(), 16);
    EXPECT_EQ(DALUtils::getDimensionFontSize(project), 24);
    // Format and font size are changed together, and the whole dialog costs a single undo step.
    EXPECT_EQ(controller->undoCount(), before + 1);
}

class DrawingDialogsInForm : public ToolbarInForm
{
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the widgets live entirely within the
        // lifetime of the form and the project.
        ToolbarInForm::SetUp();
        widgets = std::make_unique<DimensioningWidgets>();
    }
    void TearDown() override
    {
        widgets.reset();
        ToolbarInForm::TearDown();
    }

    std::unique_ptr<DimensioningWidgets> widgets;
};

TEST_F(DrawingDialogsInForm, EditDrawingListsTheViewsDrawingsWithAPreviewAndOpensTheChosenOne)
{
    // This drawing belongs to view 4 and must be missing from the list that view 1 opens.
    storedDrawing("Top only", 4);
    const int id = storedDrawing("Perspective A", 1);
    QStringList listed;
    bool previewShown = false;
    // Capturing locals by reference works because the dialog is opened, scripted and closed before
    // the emit below returns.
    onModal<CSelectDimensionDrawingDialog>([&](CSelectDimensionDrawingDialog& dialog) {
        StyledTableView* table = dialog.form().tableView;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            listed << table->model()->index(row, 0).data().toString();
        // Item views take mouse events on their viewport, and visualRect is in viewport
        // coordinates, so the click has to go there and not to the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
        const QPixmap* preview = dialog.form().labelPreview->pixmap();
        // The label returns a null pointer when it has no pixmap, and a pixmap can itself be
        // empty, so both are checked.
        previewShown = preview && !preview->isNull();
        QTest::mouseClick(dialog.form().pushButtonOk, Qt::LeftButton);
    });
    // What the view's Shop Drawing menu sends for Edit Drawing.
    emit perspective()->showSelectDimensioningDialogOgre(1, false);
    EXPECT_EQ(listed, QStringList{"Perspective A"});
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(openIn(1), id);
    EXPECT_TRUE(bar(1).isVisibleTo(form.get()));
    EXPECT_TRUE(bar(1).form().pushButtonSize->isEnabled());

    // Show Drawing opens the chosen one read-only.
    click(1, &Ui_DimensioningToolbarUI::pushButtonCancel);
    onModal<CSelectDimensionDrawingDialog>([](CSelectDimensionDrawingDialog& dialog) {
        StyledTableView* table = dialog.form().tableView;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
        QTest::mouseClick(dialog.form().pushButtonOk, Qt::LeftButton);
    });
    emit perspective()->showSelectDimensioningDialogOgre(1, true);
    EXPECT_EQ(openIn(1), id);
    EXPECT_FALSE(bar(1).form().pushButtonSize->isEnabled());
}

TEST_F(DrawingDialogsInForm, WithoutDrawingsTheListIsNotOpened)
{
    form->onSelectDimDrawing(1, true);
    // An empty list gives a message instead of the dialog, which is why no onModal script is set
    // up here.
    EXPECT_EQ(questions->shown, QStringList{"Dimension drawings: List of drawings is empty"});
    EXPECT_EQ(openIn(1), -1);
}

TEST_F(DrawingDialogsInForm, SaveProposesTheFirstFreeNameAndPrintOpensTheShopDrawings)
{
    project->setName("Cabinet");
    // The name with number 1 is taken, so the proposal for view 3 has to move on to
    // Cabinet_Front_2.
    storedDrawing("Cabinet_Front_1", 3);
    form->onInsertDimDrawing(3);
    const int id = openIn(3);
    QString proposed;
    // The naming dialog is matched as a plain QDialog and its parts are found by object name. OK
    // is pressed without typing, so the proposal itself becomes the name.
    onModal<QDialog>([&](QDialog& dialog) {
        proposed = dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    bool shopDrawings = false;
    // The shop drawings dialog arrives at this handler, which notes its type and answers Rejected.
    ModalDialogs::install([&](QDialog& dialog) {
        shopDrawings = qobject_cast<ShopDrawingsDialog*>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    click(3, &Ui_DimensioningToolbarUI::pushButtonPrint);
    // The handler refers to a local variable, so it has to be removed before the test returns.
    ModalDialogs::install(nullptr);
    EXPECT_EQ(proposed, "Cabinet_Front_2");
    EXPECT_EQ(drawing(id)->getName(), "Cabinet_Front_2");
    EXPECT_TRUE(shopDrawings) << "after the save";
}

} // namespace
