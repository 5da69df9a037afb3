/*
 * Drives the shape form as a user would, with clicks and typed values, and checks the effect on
 * the outline editor and on the board's outline. A test lays out its outline with edit(), which
 * makes the editor, and only then calls open(), which hands that editor to a new form. Tests that
 * select a point or an edge also call aim(), which gives the editor a camera at a known scale.
 * Typed values travel from field to field inside the form, and the Update buttons write them to
 * the outline.
 */
#include "ShapeFixture.h"

#include "FoldoutWidget.h"

#include "Widgets/FractionSpinBox.h"
#include "commands/CController.h"
#include "commands/ICommand.h"
#include "Forms/shape/ShapeForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// An undoable step that changes nothing, for the panel's count of the setup's commands.
class EmptyStep : public ICommand
{
public:
    // Both directions report no changes, so the step counts as a command without touching the
    // model.
    std::vector<CActionInfo> Do(IModel*) override { return {}; }
    std::vector<CActionInfo> Undo(IModel*) override { return {}; }
    eElementChangeSource getChangeSource() const override { return eAllItems; }
};

class ShapePanel : public ShapeEditing
{
protected:
    void open(bool fractional = false)
    {
        // Each call replaces the form, so a test can lay out a new outline with edit() and open
        // again on the new editor.
        form = std::make_unique<ShapeForm>();
        form->init({fractional, editor.get()});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        form.reset();
        ShapeEditing::TearDown();
    }

    const ShapeForm::Ui& ui() const { return form->ui(); }
    static double value(const FractionSpinBox* field) { return field->value(); }

    std::unique_ptr<ShapeForm> form;
};

// A 300 x 200 rectangle in spite of the name, matching the board's size in edit(). Point 1 is the
// corner (300, 0), whose x several tests follow.
const std::vector<Ogre::Vector2> kSquare{{0, 0}, {300, 0}, {300, 200}, {0, 200}};

TEST_F(ShapePanel, ASetupStartsOnSelectAndEachToolButtonSetsTheEditorsToolAndDescription)
{
    edit(kSquare);
    open();
    EXPECT_EQ(form->currentTool(), ShapeForm::SelectTool);
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::Select);
    EXPECT_TRUE(ui().pointPropertiesFoldoutWidget->isHidden());
    EXPECT_TRUE(ui().linePropertiesFoldoutWidget->isHidden());
    QTest::mouseClick(ui().addPointActionButton, Qt::LeftButton);
    EXPECT_TRUE(ui().addPointActionButton->isChecked());
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::AddPoint);
    EXPECT_EQ(ui().toolDescriptionLabel->text(),
              QStringLiteral("Click on a line or curved edge to place a new control point."));
    EXPECT_EQ(ui().addPointActionButton->toolTip(), ui().toolDescriptionLabel->text());
    // A second click on the checked tool goes back to Select, not to NoAction.
    QTest::mouseClick(ui().addPointActionButton, Qt::LeftButton);
    EXPECT_FALSE(ui().addPointActionButton->isChecked());
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::Select);
    QTest::mouseClick(ui().convertToSplineActionButton, Qt::LeftButton);
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::ConvertToSpline);
}

TEST_F(ShapePanel, CircleConvertsOnceLeavesNoToolAndStaysCheckedUntilAnotherTool)
{
    edit(kSquare);
    open();
    QSignalSpy edits(editor.get(), &OgreContourEditor::contourChanged);
    QTest::mouseClick(ui().circleActionButton, Qt::LeftButton);
    // The click itself converts the outline, with no press on the board, and counts as one edit.
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::NoAction);
    EXPECT_TRUE(ui().circleActionButton->isChecked());
    EXPECT_FLOAT_EQ(location(1).x, 200);
    QTest::mouseClick(ui().deletePointActionButton, Qt::LeftButton);
    EXPECT_FALSE(ui().circleActionButton->isChecked());
    EXPECT_TRUE(ui().deletePointActionButton->isChecked());
    EXPECT_EQ(edits.count(), 1);
}

TEST_F(ShapePanel, TheEdgeOfA345TriangleFollowsTypedLengthAngleAndDelta)
{
    edit({{0, 0}, {3, 4}, {0, 10}});
    aim(0.05f);
    open();
    // Halfway along the edge from (0, 0) to (3, 4), which has length 5 and angle atan2(4, 3) =
    // 53.130 degrees.
    press({1.5f, 2}, OgreContourEditor::Select);
    ASSERT_FALSE(ui().linePropertiesFoldoutWidget->isHidden());
    EXPECT_NEAR(value(ui().lineLengthSpinBox), 5, 1e-3);
    EXPECT_NEAR(value(ui().lineAngleSpinBox), 53.130, 1e-3);
    // The first point and the direction stay, so the second point moves to 10 * (3/5, 4/5) = (6,
    // 8).
    type(ui().lineLengthSpinBox, QStringLiteral("10"));
    EXPECT_NEAR(value(ui().secondLinePointCoordinateXSpinBox), 6, 1e-3);
    EXPECT_NEAR(value(ui().secondLinePointCoordinateYSpinBox), 8, 1e-3);
    EXPECT_NEAR(value(ui().lineDeltaCoordinateXSpinBox), 6, 1e-3);
    EXPECT_NEAR(value(ui().lineAngleSpinBox), 53.130, 1e-3);
    QTest::mouseClick(ui().updateLinePropertiesButton, Qt::LeftButton);
    EXPECT_NEAR(location(1).x, 6, 1e-4);
    EXPECT_NEAR(location(1).y, 8, 1e-4);

    // Update wrote (6, 8) to the outline, so the triangle is laid out afresh. The new editor has
    // no camera until aim() runs again.
    edit({{0, 0}, {3, 4}, {0, 10}});
    aim(0.05f);
    open();
    press({1.5f, 2}, OgreContourEditor::Select);
    // Turning the edge keeps its length of 5, which puts the second point at (5, 0).
    type(ui().lineAngleSpinBox, QStringLiteral("0"));
    EXPECT_NEAR(value(ui().secondLinePointCoordinateXSpinBox), 5, 1e-3);
    EXPECT_NEAR(value(ui().secondLinePointCoordinateYSpinBox), 0, 1e-3);

    press({1.5f, 2}, OgreContourEditor::Select);
    // The deltas count from the first point, which stays at (0, 0): the second becomes (1, 1), the
    // length the root of 2 and the angle 45 degrees.
    type(ui().lineDeltaCoordinateXSpinBox, QStringLiteral("1"));
    type(ui().lineDeltaCoordinateYSpinBox, QStringLiteral("1"));
    EXPECT_NEAR(value(ui().secondLinePointCoordinateXSpinBox), 1, 1e-3);
    EXPECT_NEAR(value(ui().secondLinePointCoordinateYSpinBox), 1, 1e-3);
    EXPECT_NEAR(value(ui().lineLengthSpinBox), 1.414, 1e-3);
    EXPECT_NEAR(value(ui().lineAngleSpinBox), 45, 1e-3);
    EXPECT_NEAR(value(ui().firstLinePointCoordinateXSpinBox), 0, 1e-3);
}

TEST_F(ShapePanel, AnEdgeRunningBackToTheOriginShowsTheNegativeAngle)
{
    edit({{3, 4}, {0, 0}, {10, 0}});
    aim(0.05f);
    open();
    press({1.5f, 2}, OgreContourEditor::Select);
    EXPECT_NEAR(value(ui().lineDeltaCoordinateXSpinBox), -3, 1e-3);
    EXPECT_NEAR(value(ui().lineDeltaCoordinateYSpinBox), -4, 1e-3);
    // atan2(-4, -3) keeps the quadrant; the bare quotient 4/3 would give 53.130, the angle of the
    // opposite direction.
    EXPECT_NEAR(value(ui().lineAngleSpinBox), -126.870, 1e-3);
}

TEST_F(ShapePanel, ABoardThickAlongXShowsItsPointExchangedAndWritesItBack)
{
    edit({{2, 5}, {100, 5}, {100, 100}, {2, 100}}, render::Board::ThicknessAlongX);
    aim(0.05f);
    open();
    QSignalSpy edits(editor.get(), &OgreContourEditor::contourChanged);
    press({2, 5}, OgreContourEditor::Select);
    ASSERT_FALSE(ui().pointPropertiesFoldoutWidget->isHidden());
    // The outline holds (z, x) on such a board, so the stored (2, 5) is shown as X = 5 and Y = 2.
    EXPECT_NEAR(value(ui().pointCoordinateXSpinBox), 5, 1e-4);
    EXPECT_NEAR(value(ui().pointCoordinateYSpinBox), 2, 1e-4);
    EXPECT_EQ(ui().pointCoordinateXLabel->text(), QStringLiteral("Front"));
    EXPECT_EQ(ui().pointCoordinateYLabel->text(), QStringLiteral("Bottom"));
    EXPECT_TRUE(ui().tangent1PropertiesContainer->isHidden());
    // Update with untouched fields must exchange the coordinates once more on the way back;
    // without that the point would land on (5, 2).
    QTest::mouseClick(ui().updatePointPropertiesButton, Qt::LeftButton);
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(location(0), Ogre::Vector2(2, 5));
}

TEST_F(ShapePanel, SaveReportsTheSetupsStepsAndNoneAsMinusOne)
{
    edit(kSquare);
    CController* controller = CController::getController();
    controller->newModel();
    open();
    EXPECT_EQ(form->getExecutedCommandCount(), IShapeSetupForm::kNone);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(controller->executeCommand(new EmptyStep, nullptr));
    QSignalSpy finished(form.get(), &ShapeForm::finished);
    QTest::mouseClick(ui().saveButton, Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(form->getExecutedCommandCount(), 3);
}

TEST_F(ShapePanel, CancelRestoresTheStartingOutlineAndReportsMinusOne)
{
    edit(kSquare);
    open();
    // Moves point 1 through the editor and not the form, so Cancel has a change to take back.
    editor->movePointManually(1, 1, 250);
    ASSERT_FLOAT_EQ(location(1).x, 250);
    QSignalSpy finished(form.get(), &ShapeForm::finished);
    QTest::mouseClick(ui().cancelButton, Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FLOAT_EQ(location(1).x, 300);
    EXPECT_EQ(form->getExecutedCommandCount(), IShapeSetupForm::kNone);
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::NoAction);
}

TEST_F(ShapePanel, TheEditorDestroyedDisablesEveryControlAndReportsMinusOne)
{
    edit(kSquare);
    open();
    QSignalSpy finished(form.get(), &ShapeForm::finished);
    // The form outlives its editor here: it has to end the setup by itself and leave no control
    // that could still reach the editor.
    editor.reset();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(form->getExecutedCommandCount(), IShapeSetupForm::kNone);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui().addPointActionButton, ui().convertToSplineActionButton, ui().gridOptionsContentWidget,
             ui().pointPropertiesContentWidget, ui().linePropertiesContentWidget, ui().toolDescriptionContentWidget,
             ui().saveButton})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Cancelling with the editor already gone must still work, and it emits finished a second
    // time.
    form->forceCancel();
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(ShapePanel, FractionalSetupsShowEveryLengthAsFractionsAndTheAngleInDegrees)
{
    edit(kSquare);
    open(true);
    const QList<FractionSpinBox*> fields = form->findChildren<FractionSpinBox*>();
    // A field added to the form changes this count. Hidden fields are found too, so no selection
    // is needed.
    EXPECT_EQ(fields.size(), 15);
    for (FractionSpinBox* field : fields) {
        // 0.5 is exact in both notations, and each text is read right after its value is set,
        // before setting another field can change it.
        field->setValue(0.5);
        const bool angle = field == ui().lineAngleSpinBox;
        EXPECT_EQ(field->text(), angle ? QStringLiteral("0.5") : QStringLiteral("1/2"))
            << field->objectName().toStdString();
    }
}

} // namespace
