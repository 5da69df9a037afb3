/*
 * Checks the tool bar that the outline editor makes for itself: its bounds, its checkable tool
 * buttons, its grid options and the arithmetic between its line fields. The editor creates it
 * through createShapeToolBar() and hands it out through getToolBar(); the tests then find its
 * widgets by object name. A click on a tool button sets the editor's tool, while for an edge the
 * test itself passes the captured index from the editor to setLine(). The tests on a captured edge
 * lay out their own triangle and do without open().
 */
#include "ShapeFixture.h"

#include "ShapeGUI/ShapeToolBar.h"
#include "Utils/EditLimits.h"
#include "Views/OgreView.h"
#include "Widgets/FractionSpinBoxRW.h"
#include "SpinBoxTyping.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const std::vector<Ogre::Vector2> kSquare{{0, 0}, {300, 0}, {300, 200}, {0, 200}};
// Object names exactly as the tool bar spells them. checkedButtons() uses each lookup's result
// directly, so every name has to match a button.
const char* const kCheckable[] = {"mBtnInsertPoint", "mBtnDeletePoint",  "mBtnPointFillet",   "mBtnConverToCurve",
                                  "mBtnConverToSegment", "mBtnConvertToSpline", "mBtnSelect"};

class ShapeBar : public ShapeEditing
{
protected:
    void open()
    {
        edit(kSquare);
        editor->createShapeToolBar(limits());
        bar = static_cast<ShapeToolBar*>(editor->getToolBar());
        ASSERT_NE(bar, nullptr);
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    }

    QPushButton* button(const char* name) const { return bar->findChild<QPushButton*>(QString::fromLatin1(name)); }

    int checkedButtons() const
    {
        int checked = 0;
        for (const char* name : kCheckable)
            checked += button(name)->isChecked() ? 1 : 0;
        return checked;
    }

    QString description() const { return bar->findChild<QTextEdit*>()->toPlainText(); }

    // The table's farthest position at the tool bar's three decimals, as a creator gives it.
    static double farthest() { return EditLimits::highestShown(EditLimits::kPosition, 3); }

    // The bounds a creator gives from the table of limits.
    static ShapeFieldLimits limits()
    {
        // In order: position, length, grid spacing, angle. Positions reach equally far both ways,
        // while a length shares their upper bound but starts at its own lowest value.
        return {{-farthest(), farthest()},
                {EditLimits::kLength.lowest, farthest()},
                {EditLimits::kGridSpacing.lowest, EditLimits::kGridSpacing.highest},
                {EditLimits::kStoredAngle.lowest, EditLimits::kStoredAngle.highest}};
    }

    ShapeToolBar* bar = nullptr;
};

TEST_F(ShapeBar, ItsFieldsReachAsFarAsTheTableOfLimitsGoes)
{
    open();
    for (const char* name : {"mSpinBoxPointX", "mSpinBoxTangent1Y", "mSpinBoxFirstX", "mSpinBoxDeltaY"}) {
        auto* box = bar->findChild<Widgets::FractionSpinBoxRW*>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_DOUBLE_EQ(box->maximum(), farthest()) << name << ": the shape panel's positions, not 9999";
        EXPECT_DOUBLE_EQ(box->minimum(), -farthest()) << name;
    }
    auto* length = bar->findChild<Widgets::FractionSpinBoxRW*>("mSpinBoxLength");
    // A length has no sign, so unlike the positions it stops at zero.
    EXPECT_DOUBLE_EQ(length->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(length->maximum(), farthest());
    auto* spacing = bar->findChild<Widgets::FractionSpinBoxRW*>("mSpinBoxSpacing");
    EXPECT_DOUBLE_EQ(spacing->minimum(), EditLimits::kGridSpacing.lowest);
    EXPECT_DOUBLE_EQ(spacing->maximum(), EditLimits::kGridSpacing.highest);
    auto* angle = bar->findChild<Widgets::FractionSpinBoxRW*>("mSpinBoxAngle");
    EXPECT_DOUBLE_EQ(angle->minimum(), EditLimits::kStoredAngle.lowest) << "as the shape panel's edge angle";
    EXPECT_DOUBLE_EQ(angle->maximum(), EditLimits::kStoredAngle.highest);
}

TEST_F(ShapeBar, ItIsMadeOnceNamedForTheLeftDockArea)
{
    open();
    // The second call must leave the first bar in place, since pointers to it, such as the
    // fixture's, are still held.
    editor->createShapeToolBar(limits());
    EXPECT_EQ(editor->getToolBar(), bar);
    EXPECT_EQ(bar->objectName(), QStringLiteral("OgreContourEditorShapeToolBar"));
    EXPECT_EQ(bar->allowedAreas(), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(button("btnExitShape")->isHidden());
}

TEST_F(ShapeBar, OneCheckedButtonUnchecksTheOthersAndAgainLeavesNoTool)
{
    open();
    QTest::mouseClick(button("mBtnPointFillet"), Qt::LeftButton);
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::PointFillet);
    QTest::mouseClick(button("mBtnConvertToSpline"), Qt::LeftButton);
    EXPECT_EQ(checkedButtons(), 1);
    EXPECT_TRUE(button("mBtnConvertToSpline")->isChecked());
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::ConvertToSpline);
    EXPECT_EQ(description(), button("mBtnConvertToSpline")->toolTip());
    // Clicking the checked button leaves NoAction, where the shape form goes back to Select.
    QTest::mouseClick(button("mBtnConvertToSpline"), Qt::LeftButton);
    EXPECT_EQ(checkedButtons(), 0);
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::NoAction);
    EXPECT_EQ(description(), QStringLiteral("No tool selected"));
}

TEST_F(ShapeBar, InCircleInOvalAndCancelLeaveEveryButtonUnchecked)
{
    open();
    // Cancel has to stay last: the check after the loop expects the starting outline back.
    for (const char* name : {"mBtnInCircle", "mBtnInOval", "mBtnCancel"}) {
        // Each round starts from a checked button, so the zero after the next click is that
        // click's doing.
        QTest::mouseClick(button("mBtnSelect"), Qt::LeftButton);
        ASSERT_EQ(checkedButtons(), 1);
        QTest::mouseClick(button(name), Qt::LeftButton);
        EXPECT_EQ(checkedButtons(), 0) << name;
        EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::NoAction) << name;
        EXPECT_EQ(description(), QStringLiteral("No tool selected")) << name;
    }
    // Cancel went back to the outline the setup started from.
    EXPECT_EQ(location(1), Ogre::Vector2(300, 0));
}

TEST_F(ShapeBar, AHiddenGridDisablesSnappingAndSpacingAndTheButtonReadsShow)
{
    open();
    showLayout(false);
    // The grid is shown or hidden per view, so the editor is given one before syncGridOptions()
    // brings the bar up to date.
    editor->setOwnerView(view(0));
    bar->syncGridOptions();
    // The caption names what the next click does, so "Hide" means that the grid is shown.
    EXPECT_EQ(button("mBtnShowHideGrid")->text(), QStringLiteral("Hide"));
    QTest::mouseClick(button("mBtnShowHideGrid"), Qt::LeftButton);
    EXPECT_FALSE(view(0)->contourEditorGridShown());
    EXPECT_EQ(button("mBtnShowHideGrid")->text(), QStringLiteral("Show"));
    EXPECT_FALSE(bar->findChild<QCheckBox*>(QStringLiteral("mCheckBoxSnapToGrid"))->isEnabled());
    EXPECT_FALSE(bar->findChild<QLabel*>(QStringLiteral("mLabelGridSpacing"))->isEnabled());
    EXPECT_FALSE(bar->findChild<Widgets::FractionSpinBoxRW*>(QStringLiteral("mSpinBoxSpacing"))->isEnabled());
}

TEST_F(ShapeBar, ADeltaOfOneOneOnThe345EdgeGivesLength1_414At45Degrees)
{
    edit({{0, 0}, {3, 4}, {0, 10}});
    editor->createShapeToolBar(limits());
    bar = static_cast<ShapeToolBar*>(editor->getToolBar());
    bar->setFractionalInfo(false);
    // The order counts: the camera has to be set before a press can hit the edge, and the press
    // has to come before the captured index is read.
    aim(0.05f);
    press({1.5f, 2}, OgreContourEditor::Select);
    bar->setLine(editor->getCapturedEdgeIndex());
    bar->show();
    auto* deltaX = bar->findChild<Widgets::FractionSpinBoxRW*>(QStringLiteral("mSpinBoxDeltaX"));
    auto* deltaY = bar->findChild<Widgets::FractionSpinBoxRW*>(QStringLiteral("mSpinBoxDeltaY"));
    // Setting the values is enough to recalculate the line, without typing. The first point stays
    // at (0, 0), so the second becomes (1, 1), the length the root of 2 and the angle 45 degrees.
    deltaX->setValue(1);
    deltaY->setValue(1);
    auto field = [this](const char* name) {
        return bar->findChild<Widgets::FractionSpinBoxRW*>(QString::fromLatin1(name))->value();
    };
    EXPECT_NEAR(field("mSpinBoxSecondX"), 1, 1e-3);
    EXPECT_NEAR(field("mSpinBoxSecondY"), 1, 1e-3);
    EXPECT_NEAR(field("mSpinBoxLength"), 1.414, 1e-3);
    EXPECT_NEAR(field("mSpinBoxAngle"), 45, 1e-3);
    EXPECT_NEAR(field("mSpinBoxFirstX"), 0, 1e-3);
}


// In inches every length field of a captured edge shows a text that, typed back into the same
// field, is the same length: a mixed number on the 1/64 grid or the decimals, never a fraction
// the field would refuse (such as 6 500/703).
TEST_F(ShapeBar, InInchesEveryLengthFieldReadsBackItsOwnText)
{
    edit({{0, 0}, {3, 4}, {0, 10}});
    editor->createShapeToolBar(limits());
    bar = static_cast<ShapeToolBar*>(editor->getToolBar());
    bar->setFractionalInfo(true);
    aim(0.05f);
    // Halfway along the edge from (3, 4) to (0, 10). Its delta is (-3, 6), so the fields include a
    // negative number, and its length is the root of 45.
    press({1.5f, 7}, OgreContourEditor::Select);
    bar->setLine(editor->getCapturedEdgeIndex());
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    // Three forms pass: a whole number with or without a fraction, a bare fraction, and decimals,
    // as in 1 1/2, 3/4 and 6.708204. Denominators are powers of two up to 64, so 6 500/703 fails.
    const QRegularExpression onGrid(QStringLiteral("^-?\\d+( \\d+/(2|4|8|16|32|64))?$|^-?\\d+/(2|4|8|16|32|64)$|^-?\\d+\\.\\d+$"));
    for (const char* name : {"mSpinBoxLength", "mSpinBoxFirstX", "mSpinBoxFirstY", "mSpinBoxSecondX",
                             "mSpinBoxSecondY", "mSpinBoxDeltaX", "mSpinBoxDeltaY"}) {
        SCOPED_TRACE(name);
        auto* box = bar->findChild<Widgets::FractionSpinBoxRW*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        const QString shown = shownText(*box);
        // Read before the text is typed back; finding the same value afterwards means that the
        // text dropped no digits of it.
        const double value = box->value();
        EXPECT_TRUE(onGrid.match(shown).hasMatch()) << shown.toStdString();
        commit(*box, shown);
        EXPECT_DOUBLE_EQ(box->value(), value) << shown.toStdString();
        EXPECT_EQ(shownText(*box), shown);
    }
    // The root of 45 is about 6.7082039, and 0.7082 * 64 = 45.3 is not a whole number of 64ths, so
    // the text is in decimals.
    EXPECT_EQ(shownText(*bar->findChild<Widgets::FractionSpinBoxRW*>(QStringLiteral("mSpinBoxLength"))),
              QStringLiteral("6.708204"));
}

} // namespace
