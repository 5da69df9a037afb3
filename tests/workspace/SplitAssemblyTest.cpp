// Split mode from the Tools menu without views: when "Split Assembly" is offered, the panel
// shown while the mode is on and cleared when it ends; and the dialog for crossed items: its
// side names, its moves and the identifiers it hands back.

#include "WorkspaceFixture.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/EntityGraphOperations.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/ProjectEditModes.h"
#include "Split/SplitIntersectionsDialog.h"
#include "Split/SplitWidget.h"
#include "Split/Ui_SplitIntersectionsDialogForm.h"
#include "Split/Ui_SplitWidgetForm.h"
#include "Widgets/FractionSpinBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Drives split mode through the menu item, the edit modes of the project and the panel, then tests
// the panel and the dialog for crossed items on their own. Most window tests start by opening the
// fixture project, going to the project level and selecting the first assembly by a command, since
// the menu item is enabled only then. The panel follows the mode stored with the project, so undo
// brings it back as well as the menu does. The dialog tests move rows between three tables and
// read back the identifiers of the two outer ones.
class SplitAssembly : public WorkspaceFixture
{
protected:
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    QAction* splitItem() const { return window->findChild<QAction*>(QStringLiteral("miToolsSplitAssembly")); }
    SplitWidget* panel() const { return window->findChild<SplitWidget*>(QStringLiteral("splitWidget")); }

    CAssembly* firstAssembly() const
    {
        // The call also fills in an id through its second argument; the tests here need only the
        // assembly.
        int id = -1;
        return model()->getCurrentProject()->getAssemblyByNumber(0, id);
    }

    // Selection commands and the dialog's results speak of identifiers, not pointers; this builds
    // one from the entity, so that both can be compared with entities of the open model.
    static ItemIdentifier identifierOf(const IEntity& entity)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(entity, identifier);
        return identifier;
    }

    void openWithAssemblySelected()
    {
        openFixtureProject();
        // The level is set before the selection, because the item is offered for an assembly
        // selected at the project level.
        model()->setCurrentLevel(eProjectLevel);
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(identifierOf(*firstAssembly()), false),
                                               nullptr));
    }
};

TEST_F(SplitAssembly, TheToolsMenuOffersItOnlyAtTheProjectLevelWithAnAssemblyAndNoMode)
{
    ASSERT_NE(splitItem(), nullptr);
    EXPECT_TRUE(ui().menuTools->actions().contains(splitItem()));
    EXPECT_EQ(splitItem()->text(), QStringLiteral("Split Assembly"));
    // No project is open yet, so there is nothing to split.
    EXPECT_FALSE(splitItem()->isEnabled());

    openWithAssemblySelected();
    EXPECT_TRUE(splitItem()->isEnabled());
    // Another edit mode is enough to block the item, and leaving that mode offers it again with
    // the selection unchanged.
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSlantingCommand::create(true), nullptr));
    EXPECT_FALSE(splitItem()->isEnabled());
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSlantingCommand::create(false), nullptr));
    EXPECT_TRUE(splitItem()->isEnabled());
    model()->setCurrentLevel(eAssemblyLevel);
    // The level is changed on the model directly; the signal stands in for opening the menu, upon
    // which the item's state is expected to be right.
    emit ui().menuTools->aboutToShow();
    EXPECT_FALSE(splitItem()->isEnabled());
}

TEST_F(SplitAssembly, ThePanelShowsWhileTheModeIsOnAndExitEndsIt)
{
    openWithAssemblySelected();
    showWindow();
    // Counted after the selection, so that only the steps added by the menu item are compared:
    // switching the mode on is one undo step.
    const int steps = controller->undoCount();
    splitItem()->trigger();
    ASSERT_TRUE(ProjectEditModes::of(*model()->getCurrentProject()).splitMode);
    EXPECT_EQ(controller->undoCount(), steps + 1);
    EXPECT_FALSE(splitItem()->isEnabled());
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    // The panel measures the assembly: its whole width on the right of a plane at 0.
    EXPECT_DOUBLE_EQ(panel()->ui().RightTopBackSpinBox->value(), firstAssembly()->getDimensions().y);

    QTest::mouseClick(panel()->ui().exitButton, Qt::LeftButton);
    EXPECT_FALSE(ProjectEditModes::of(*model()->getCurrentProject()).splitMode);
    EXPECT_FALSE(panel()->isVisible());
    // Leaving the mode is undoable too. Undoing it puts the mode back on, and the panel has to
    // show again without the menu item being used.
    controller->Undo();
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(SplitAssembly, TheOrientationNamesTheSidesAndTheLocationFollowsIt)
{
    openWithAssemblySelected();
    SplitWidget split;
    split.setAssembly(firstAssembly());
    const Ui_SplitWidgetForm& form = split.ui();
    form.BTOrientationRadioButton->setChecked(true);
    // The dimensions used in these tests are x for the height, y for the width and z for the
    // depth, so each orientation measures another member.
    EXPECT_EQ(split.orientation(), eHeight);
    EXPECT_EQ(form.LeftBottomFrontButton->text(), QStringLiteral("Bottom"));
    EXPECT_EQ(form.RightTopBackButton->text(), QStringLiteral("Top"));
    EXPECT_DOUBLE_EQ(form.RightTopBackSpinBox->value(), firstAssembly()->getDimensions().x);
    form.FBOrientationRadioButton->setChecked(true);
    EXPECT_EQ(form.LeftBottomFrontButton->text(), QStringLiteral("Front"));
    EXPECT_EQ(form.RightTopBackButton->text(), QStringLiteral("Back"));
    // A value beyond the assembly is cut to its size, and the other side gets the rest. With a
    // depth of 600, typing 1e6 gives 600 on the right and 0 on the left.
    form.RightTopBackSpinBox->setValue(1e6);
    EXPECT_DOUBLE_EQ(form.RightTopBackSpinBox->value(), firstAssembly()->getDimensions().z);
    EXPECT_DOUBLE_EQ(form.LeftBottomFrontSpinBox->value(), 0);
    // Clears one bit of the section mask: the buttons go and the orientation group stays. The
    // widget is never shown here, so isVisible() would be false for both; isVisibleTo() tells
    // whether a part would show along with it.
    split.setupSections(SplitWidget::kAllSections & ~4);
    EXPECT_TRUE(form.orientationGroupBox->isVisibleTo(&split));
    EXPECT_FALSE(form.buttonsWidget->isVisibleTo(&split));
}

struct NamesRow
{
    const char* name;
    // Passed to the dialog as it is, so a row can also hold a number that is none of the three
    // named directions.
    eDimensionNames orientation;
    const char* left;
    const char* right;
};

class DialogSideNames : public ::testing::TestWithParam<NamesRow>
{
};

// The names depend on the orientation alone, so the dialog is tested without a project or a
// window.
TEST_P(DialogSideNames, FollowTheOrientation)
{
    SplitIntersectionsDialog dialog;
    dialog.setOrientationNames(GetParam().orientation);
    EXPECT_EQ(dialog.ui().leftLabel->text(), QString::fromLatin1(GetParam().left));
    EXPECT_EQ(dialog.ui().rightLabel->text(), QString::fromLatin1(GetParam().right));
}

// The last row casts 7 to the enum: such a value gets the same names as the width.
INSTANTIATE_TEST_SUITE_P(
    Orientations, DialogSideNames,
    ::testing::Values(NamesRow{"Height", eHeight, "Bottom Assembly", "Top Assembly"},
                      NamesRow{"Width", eWidth, "Left Assembly", "Right Assembly"},
                      NamesRow{"Depth", eDepth, "Front Assembly", "Back Assembly"},
                      NamesRow{"Other", static_cast<eDimensionNames>(7), "Left Assembly", "Right Assembly"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplitAssembly, TheDialogHandsBackTheItemsOfEachSideInTheirOrder)
{
    openFixtureProject();
    std::list<IEntity*> crossed;
    int id = -1;
    // The fixture's first assembly has to hold at least three boards. Call them A, B and C in the
    // comments below.
    for (int n = 0; n < 3; ++n)
        crossed.push_back(firstAssembly()->getBoardByNumber(n, id));
    SplitIntersectionsDialog dialog;
    dialog.setIntersectedEntitiesList(crossed);
    const Ui_SplitIntersectionsDialogForm& form = dialog.ui();
    ASSERT_EQ(form.centralTableWidget->rowCount(), 3);
    EXPECT_EQ(form.centralTableWidget->item(0, 0)->text(), QString::fromStdString(crossed.front()->getName()));
    // OK stays disabled as long as the middle table has a row, so that no crossed item is left
    // without a side.
    EXPECT_FALSE(form.okButton->isEnabled());

    // Without a current row a move does nothing.
    form.leftTableWidget->setCurrentCell(-1, -1);
    QTest::mouseClick(form.fromLeftPushButton, Qt::LeftButton);
    EXPECT_EQ(form.centralTableWidget->rowCount(), 3);

    // Rows are counted anew after each move. Row 2 sends C to the right; row 0 then sends A to the
    // left, and the next row 0 is B. The middle is now empty and OK is enabled.
    form.centralTableWidget->setCurrentCell(2, 0);
    QTest::mouseClick(form.toRightPushButton, Qt::LeftButton);
    form.centralTableWidget->setCurrentCell(0, 0);
    QTest::mouseClick(form.toLeftPushButton, Qt::LeftButton);
    EXPECT_FALSE(form.okButton->isEnabled());
    form.centralTableWidget->setCurrentCell(0, 0);
    QTest::mouseClick(form.toLeftPushButton, Qt::LeftButton);
    EXPECT_TRUE(form.okButton->isEnabled());
    // One back and forth again.
    form.rightTableWidget->setCurrentCell(0, 0);
    // Taking C back to the middle must disable OK again, even though it was enabled before.
    QTest::mouseClick(form.fromRightPushButton, Qt::LeftButton);
    EXPECT_FALSE(form.okButton->isEnabled());
    form.centralTableWidget->setCurrentCell(0, 0);
    QTest::mouseClick(form.toRightPushButton, Qt::LeftButton);

    // Copied to a vector only to reach the boards by index, which a list does not offer.
    std::vector<IEntity*> boards(crossed.begin(), crossed.end());
    const std::vector<ItemIdentifier> left = dialog.getLeftBottomFrontEntitiesIdentifiers();
    const std::vector<ItemIdentifier> right = dialog.getRightTopBackEntitiesIdentifiers();
    // After the moves the left side holds A, then B, and the right side C; comparing vectors
    // checks the order as well as the items.
    EXPECT_EQ(left, (std::vector<ItemIdentifier>{identifierOf(*boards[0]), identifierOf(*boards[1])}));
    EXPECT_EQ(right, (std::vector<ItemIdentifier>{identifierOf(*boards[2])}));
}

} // namespace

namespace {

// The panel must not keep an assembly of a model that has gone.
TEST_F(SplitAssembly, ANewModelTakesThePanelAndItsAssemblyAway)
{
    openWithAssemblySelected();
    showWindow();
    splitItem()->trigger();
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(panel()->isVisible());
    controller->newModel();
    EXPECT_FALSE(panel()->isVisible());
    // The hidden panel's button is clicked on purpose: if the panel still held the old assembly,
    // this could run a split on it. A count of 0 shows that no command was added to the new model.
    QTest::mouseClick(panel()->ui().splitButton, Qt::LeftButton);
    EXPECT_EQ(controller->undoCount(), 0);
}

} // namespace
