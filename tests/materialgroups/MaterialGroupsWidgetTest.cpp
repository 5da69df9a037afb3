// The material groups tree over a real project: categories and groups, the parameters of
// each engine run, the Optimize check boxes and rebuilding.

#include "MaterialGroupsFixture.h"
#include "TreeClicks.h"

#include "Model/CDoor.h"

#include <QDialog>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

using namespace OptimizationColumns;

namespace {

// Covers the cases that decide the grouping: one material in two thicknesses, a board inside a
// door, an object, and a board whose material id belongs to nothing. Four groups come out of it:
// Oak twice, Ply and Glass.
class GroupsOfAProject : public MaterialGroups
{
protected:
    void SetUp() override
    {
        MaterialGroups::SetUp();
        oak = material("Oak", 0, 48, 96, 0.75);
        ply = material("Ply", 1, 48, 96, 0.75);
        glass = material("Glass", 2, 30, 60, 0.25);
        // Type 3 is an object, which is never cut, so Handle gets neither a row nor a place in the
        // notice.
        knob = material("Knob", 3, 2, 2, 1);
        auto* door = new CDoor;
        door->setName("Door");
        door->setDimensions({700, 500, 20});
        assembly->insertDoor(door, -1);
        // Panel goes into the door before Shelf goes into the assembly, so finding Shelf first
        // later shows that the order follows the containers and not the order of creation.
        board("Panel", ply, 40, 20, 0.75, door);
        side = board("Side", oak, 40, 20, 0.75);
        // Only 0.0005 thicker than Side, which is enough for a group of its own.
        board("Top", oak, 40, 20, 0.7505);
        shelf = board("Shelf", ply, 30, 20, 0.75);
        board("Pane", glass, 20, 10, 0.25);
        board("Handle", knob, 1, 1, 1);
        board("Loose", 999, 10, 10, 0.75);
        build();
    }

    int oak = 0, ply = 0, glass = 0, knob = 0;
    CBoard* side = nullptr;
    CBoard* shelf = nullptr;
};

} // namespace

TEST_F(GroupsOfAProject, CategoriesComeInOrderAndGroupsSplitByExactThickness)
{
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_EQ(category(0)->text(kName), "Solid Lumber");
    EXPECT_EQ(category(1)->text(kName), "Sheet Goods");
    EXPECT_EQ(category(2)->text(kName), "Other");
    // The category's row number and the type stored in it have to agree, because category() looks
    // it up by type.
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(category(type)->data(kName, kValueRole).toInt(), type);
    EXPECT_EQ(childNames(category(0)), (QStringList{"Oak", "Oak"}));
    // The values are compared exactly through the stored number, as a rounded text could hide the
    // difference between 0.75 and 0.7505.
    EXPECT_EQ(category(0)->child(0)->data(kThickness, kValueRole).toDouble(), 0.75);
    EXPECT_EQ(category(0)->child(1)->data(kThickness, kValueRole).toDouble(), 0.7505);
    EXPECT_EQ(childNames(category(1)), QStringList{"Ply"});
    EXPECT_EQ(childNames(category(2)), QStringList{"Glass"});
    EXPECT_EQ(widget->getGroupCount(), 4);
}

TEST_F(GroupsOfAProject, BoardsComeContainerFirstAndObjectsAndBoardsWithoutMaterialAreLeftOut)
{
    EXPECT_EQ(childNames(group("Ply")), (QStringList{"Shelf", "Panel"}));
    EXPECT_EQ(boardItem("Handle"), nullptr);
    EXPECT_EQ(boardItem("Loose"), nullptr);
    EXPECT_EQ(widget->notice(), QStringList{"1 board has no material and is left out of the cut: \"Case / Loose\". "
                                            "Give it a material in Tools > Change Materials."})
        << "an object is never cut, so it is not said";
    QTreeWidgetItem* shelfItem = boardItem("Shelf");
    // The text puts the width first, although board() was called with the length 30 first.
    EXPECT_EQ(shelfItem->text(kSize), "W20xL30");
    EXPECT_EQ(shelfItem->text(kThickness), "0.75");
    // The row carries the address of the board itself, so a board must outlive the rows that show
    // it.
    EXPECT_EQ(shelfItem->data(kName, kValueRole).value<void*>(), shelf);
}

TEST_F(GroupsOfAProject, ARegularGroupGivesItsStockSizeBoardsAndOffcuts)
{
    QComboBox* combo = comboOf(group("Ply"));
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), "W48xL96xT0.75");
    EXPECT_EQ(group("Ply")->text(kGrainDirection), "Length");
    // Starts at -2 because -1 is a real result, the one for a group without stock sizes; an
    // untouched value would therefore show.
    int sizeId = -2;
    std::vector<CBoard*> boards;
    HeightWidth size;
    MaterialOptimizationWidget::Pieces offcuts;
    // Groups are addressed by material id and thickness together, since one material can have
    // several groups.
    const int index = widget->getMaterialGroupIndex(ply, 0.75);
    ASSERT_TRUE(widget->getGroupParams(index, sizeId, boards, size, offcuts));
    EXPECT_EQ(sizeId, combo->currentData().toInt());
    EXPECT_EQ(size.materialId, ply);
    EXPECT_EQ(size.width, 48.0);
    // The stock's length of 96 is handed on as the height.
    EXPECT_EQ(size.height, 96.0);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0], shelf);
    EXPECT_TRUE(offcuts.isEmpty());
}

// The stock is 0.0005 thinner than the group asks for and is still offered. The other side of the
// limit is in AGroupWithoutStockSizesGetsTheOneByOnePlaceholder, where a 0.5 stock is not offered
// to a 0.75 group.
TEST_F(GroupsOfAProject, AThinnerStockIsOfferedWithinTheToleranceOnly)
{
    // The Oak stock is 0.75: offered to the 0.7505 group.
    EXPECT_EQ(comboOf(group("Oak", 1))->count(), 1);
}

TEST_F(GroupsOfAProject, BoardsWithSizesOfTheirOwnMakeOneExtraGroupPerSize)
{
    QTreeWidgetItem* plyGroup = group("Ply");
    // Both levels are opened so that the board rows can be double-clicked.
    plyGroup->parent()->setExpanded(true);
    plyGroup->setExpanded(true);
    const int plySize = comboOf(plyGroup)->currentData().toInt();
    const int oakSize = comboOf(group("Oak"))->currentData().toInt();

    // A board's own size equal to its group's adds no group.
    doubleClickCell(tree(), boardItem("Shelf"), kMaterialSize);
    QComboBox* shelfCombo = comboOf(boardItem("Shelf"));
    ASSERT_NE(shelfCombo, nullptr);
    // An open popup would take the mouse events meant for the tree.
    shelfCombo->hidePopup();
    EXPECT_EQ(widget->getGroupCount(), 4);

    // Two boards given the same other size add one group.
    shelfCombo->addItem("other", oakSize);
    // The combo box held just the one Ply size at index 0, so index 1 is the entry added above.
    // Its data is the size id, which is what the grouping goes by.
    shelfCombo->setCurrentIndex(1);
    doubleClickCell(tree(), boardItem("Panel"), kMaterialSize);
    QComboBox* panelCombo = comboOf(boardItem("Panel"));
    ASSERT_NE(panelCombo, nullptr);
    panelCombo->hidePopup();
    panelCombo->addItem("other", oakSize);
    panelCombo->setCurrentIndex(1);
    ASSERT_EQ(widget->getGroupCount(), 5);

    int sizeId = -2;
    std::vector<CBoard*> boards;
    HeightWidth size;
    MaterialOptimizationWidget::Pieces offcuts;
    // The extra group follows the four groups of the tree, so its index is 4.
    ASSERT_TRUE(widget->getGroupParams(4, sizeId, boards, size, offcuts));
    EXPECT_EQ(sizeId, oakSize);
    // The extra group reports the material that the chosen size belongs to, Oak, although both
    // boards are of Ply.
    EXPECT_EQ(size.materialId, oak);
    EXPECT_EQ(boards.size(), 2u);
    ASSERT_TRUE(widget->getGroupParams(widget->getMaterialGroupIndex(ply, 0.75), sizeId, boards, size, offcuts));
    EXPECT_EQ(sizeId, plySize);
    // Both boards moved to the extra group. The Ply group stays in the list and still gives its
    // parameters, with no boards.
    EXPECT_TRUE(boards.empty());

    // A double-click on the board's own combo box takes it away again.
    QTest::mouseDClick(shelfCombo->lineEdit(), Qt::LeftButton);
    // The combo box is removed in the event loop and not during the click itself, so the loop has
    // to turn before the check. The shelfCombo pointer must not be used after this.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(comboOf(boardItem("Shelf")), nullptr);
    // Panel still has the other size, so the extra group remains, now with one board instead of
    // two.
    EXPECT_EQ(widget->getGroupCount(), 5);
    ASSERT_TRUE(widget->getGroupParams(4, sizeId, boards, size, offcuts));
    EXPECT_EQ(boards.size(), 1u);
}

TEST_F(GroupsOfAProject, AnUncheckedGroupIsNotOptimizedAndItsCategoryShowsPartlyChecked)
{
    QSignalSpy setupChanged(widget, &MaterialOptimizationWidget::materialSetupChanged);
    category(0)->setExpanded(true);
    clickCheck(tree(), group("Oak", 1), kOptimize);
    EXPECT_EQ(group("Oak", 1)->checkState(kOptimize), Qt::Unchecked);
    EXPECT_EQ(category(0)->checkState(kOptimize), Qt::PartiallyChecked);
    // Counts the click on the group's own check box.
    EXPECT_EQ(setupChanged.count(), 1);
    int sizeId = -2;
    std::vector<CBoard*> boards;
    HeightWidth size;
    MaterialOptimizationWidget::Pieces offcuts;
    // An unchecked group keeps its index but returns false, while the other Oak group is
    // unaffected.
    EXPECT_FALSE(widget->getGroupParams(widget->getMaterialGroupIndex(oak, 0.7505), sizeId, boards, size, offcuts));
    EXPECT_TRUE(widget->getGroupParams(widget->getMaterialGroupIndex(oak, 0.75), sizeId, boards, size, offcuts));

    // From partly checked, the first click checks both groups and the second one unchecks both.
    clickCheck(tree(), category(0), kOptimize);
    EXPECT_EQ(category(0)->checkState(kOptimize), Qt::Checked);
    EXPECT_EQ(group("Oak", 0)->checkState(kOptimize), Qt::Checked);
    EXPECT_EQ(group("Oak", 1)->checkState(kOptimize), Qt::Checked);
    clickCheck(tree(), category(0), kOptimize);
    EXPECT_EQ(group("Oak", 0)->checkState(kOptimize), Qt::Unchecked);
    EXPECT_EQ(group("Oak", 1)->checkState(kOptimize), Qt::Unchecked);
    // Still the one signal from the group's check box: the two clicks on the category added none.
    EXPECT_EQ(setupChanged.count(), 1);
}

TEST_F(GroupsOfAProject, RefreshingRebuildsTheGroupsAndKeepsIgnoredBoardsOut)
{
    widget->addToIgnoreList(side);
    widget->onRefresh();
    EXPECT_EQ(boardItem("Side"), nullptr);
    // Side was the only board of the 0.75 Oak group, so that group goes with it. The Oak left is
    // the 0.7505 one, and four groups become three.
    EXPECT_EQ(childNames(category(0)), QStringList{"Oak"});
    EXPECT_EQ(widget->getGroupCount(), 3);
    // A second refresh shows that the ignore list outlasts a rebuild and is not used up by the
    // first.
    widget->onRefresh();
    EXPECT_EQ(boardItem("Side"), nullptr);
    EXPECT_EQ(widget->getGroupCount(), 3);
    EXPECT_NE(boardItem("Shelf"), nullptr);
}

// Many boards without a material, some in a door: the first ten are named where the user finds
// them, the rest counted; once they have one, the line goes.
TEST_F(MaterialGroups, BoardsWithoutAMaterialAreNamedUnderTheTreeUntilTheyHaveOne)
{
    const int ply = material("Ply", 1, 48, 96, 0.75);
    auto* door = new CDoor;
    door->setName("Door");
    door->setDimensions({700, 500, 20});
    assembly->insertDoor(door, -1);
    std::vector<CBoard*> loose;
    // Boards 1 to 3 go into the door with id -1 and boards 4 to 12 into the assembly with id 999;
    // both ids count as no material. The notice names the nine of the assembly and then D1, which
    // makes ten, and counts D2 and D3 as 2 more.
    for (int i = 1; i <= 12; ++i)
        loose.push_back(i <= 3 ? board("D" + std::to_string(i), -1, 10, 10, 0.75, door)
                               : board("A" + std::to_string(i), 999, 10, 10, 0.75));
    build();
    auto* notice = widget->findChild<QLabel*>("noticeLabel");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(),
              "12 boards have no material and are left out of the cut: \"Case / A4\", \"Case / A5\", \"Case / A6\", "
              "\"Case / A7\", \"Case / A8\", \"Case / A9\", \"Case / A10\", \"Case / A11\", \"Case / A12\", "
              "\"Case / Door / D1\" and 2 more. Give them a material in Tools > Change Materials.")
        << "the assembly's own boards come before those of its door";
    EXPECT_EQ(widget->getGroupCount(), 0);
    // The names can be selected and copied once the mouse is on them.
    QTest::mouseMove(notice);
    // The enter event is sent directly, so the check does not depend on the platform delivering
    // one for the moved mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(notice, &enter);
    EXPECT_TRUE(notice->textInteractionFlags() & Qt::TextSelectableByMouse);

    // The material is set on the boards without a command, so the widget has to be told to
    // refresh.
    for (CBoard* b : loose)
        b->setTextureId(ply);
    widget->onRefresh();
    EXPECT_TRUE(widget->notice().isEmpty());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(childNames(group("Ply")).size(), 12);
}

TEST_F(MaterialGroups, AGroupWithoutStockSizesGetsTheOneByOnePlaceholder)
{
    // Bare is stocked at 0.5 but the board is 0.75, so its stock is too thin and the group has
    // nothing to offer.
    const int bare = material("Bare", 1, 48, 96, 0.5);
    board("Thick", bare, 40, 20, 0.75);
    build();
    QTreeWidgetItem* bareGroup = group("Bare");
    ASSERT_NE(bareGroup, nullptr);
    EXPECT_EQ(comboOf(bareGroup)->count(), 0);
    int sizeId = 0;
    std::vector<CBoard*> boards;
    HeightWidth size;
    MaterialOptimizationWidget::Pieces offcuts;
    ASSERT_TRUE(widget->getGroupParams(0, sizeId, boards, size, offcuts));
    EXPECT_EQ(sizeId, -1);
    EXPECT_EQ(size.materialId, bare);
    // The placeholder takes the thickness of the group, 0.75, and not that of the material, 0.5;
    // the grain direction is the material's. With size id -1 and a 1 by 1 sheet the group still
    // returns true, so a caller cannot tell from the return value that no stock exists.
    EXPECT_EQ(size.thickness, 0.75);
    EXPECT_EQ(size.width, 1.0);
    EXPECT_EQ(size.height, 1.0);
    EXPECT_EQ(size.grainDirection, 2);
    EXPECT_EQ(boards.size(), 1u);
    EXPECT_FALSE(widget->isOkEnabled());
}

TEST_F(MaterialGroups, WithoutBoardsThereIsNothingToCut)
{
    // A material alone makes no group; groups come from boards.
    material("Ply", 1, 48, 96, 0.75);
    build();
    EXPECT_EQ(widget->getGroupCount(), 0);
    EXPECT_FALSE(widget->isOkEnabled());
}

// One button sends either signal, depending on the docked state, and the widget starts out docked.
// Each signal is counted once over the two clicks.
TEST_F(MaterialGroups, TheDockButtonAsksToUndockWhileDockedAndToDockOtherwise)
{
    build();
    QSignalSpy undock(widget, &MaterialOptimizationWidget::undock);
    QSignalSpy dock(widget, &MaterialOptimizationWidget::dock);
    auto* button = widget->findChild<QPushButton*>("dockButton");
    QTest::mouseClick(button, Qt::LeftButton);
    widget->setDocked(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(undock.count(), 1);
    EXPECT_EQ(dock.count(), 1);
}

TEST_F(MaterialGroups, InADialogOkFollowsWhetherEveryGroupFits)
{
    const int ply = material("Ply", 1, 48, 96, 0.75);
    const int oak = material("Oak", 0, 48, 96, 0.75);
    board("Long", ply, 100, 20, 0.75);
    board("Shelf", oak, 40, 20, 0.75);
    auto* alone = new MaterialOptimizationWidget;
    QDialog dialog;
    alone->displayInDialog(dialog);
    // The tree lookups go through this member. The host stays null as build() is not called, so
    // conflictsDialog() cannot be used and the dialog is searched directly below.
    widget = alone;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.size(), QSize(950, 593));
    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "OK")
            ok = button;
    ASSERT_NE(ok, nullptr);
    // Long needs 100 on a stock of 96, so one group does not fit and OK starts disabled, even
    // though Shelf fits its Oak.
    EXPECT_FALSE(ok->isEnabled());
    ResolveMaterialsDialog* conflicts = dialog.findChild<ResolveMaterialsDialog*>();
    ASSERT_NE(conflicts, nullptr);
    EXPECT_TRUE(conflicts->isVisible());
    // Ignoring the conflict leaves just the group that fits, which is what enables OK.
    QTest::mouseClick(conflicts->findChild<QPushButton*>("ignoreBtn"), Qt::LeftButton);
    EXPECT_TRUE(ok->isEnabled());
}
