// The dialog that lists the boards that do not fit: leaving them out, going to them in the
// design, quitting, and adding a stock size through the material dialogs.

#include "MaterialGroupsFixture.h"
#include "TreeClicks.h"

#include "Model/ItemIdentifier.h"

#include <QListWidget>
#include <QSignalSpy>

using namespace OptimizationColumns;

namespace {

class Conflicts : public MaterialGroups
{
protected:
    void SetUp() override
    {
        MaterialGroups::SetUp();
        ply = material("Ply", 1, 48, 96, 0.75);
        oak = material("Oak", 0, 48, 96, 0.75);
        // Against the 48 x 96 sheet Shelf fits, Long is over by 4 in length, Wide by 2 in width,
        // and Lone by 24 on the other material. Wide would fit if turned, 50 along 96 and 40
        // across 48, yet it counts as a misfit, so boards of Ply are not turned.
        board("Shelf", ply, 40, 20, 0.75);
        longBoard = board("Long", ply, 100, 20, 0.75);
        wide = board("Wide", ply, 40, 50, 0.75);
        lone = board("Lone", oak, 120, 20, 0.75);
        OptimizerMaterialDialogs::install(&dialogs);
        build();
    }

    // Looked up on each call and usable only once a build has created the conflicts dialog.
    QListWidget* list() const { return conflictsDialog()->findChild<QListWidget*>("partsLst"); }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }
    void click(const char* button) { QTest::mouseClick(conflictsDialog()->findChild<QPushButton*>(button), Qt::LeftButton); }

    // Answers just whether the group at this index still yields something to optimize; the values
    // it fills in are dropped.
    bool params(int index)
    {
        int sizeId = 0;
        std::vector<CBoard*> boards;
        HeightWidth size;
        MaterialOptimizationWidget::Pieces offcuts;
        return widget->getGroupParams(index, sizeId, boards, size, offcuts);
    }

    StandInDialogs dialogs;
    int ply = 0, oak = 0;
    CBoard* longBoard = nullptr;
    CBoard* wide = nullptr;
    CBoard* lone = nullptr;
};

} // namespace

TEST_F(Conflicts, TheDialogListsTheRedBoardsWithTheFirstSelected)
{
    ASSERT_NE(conflictsDialog(), nullptr);
    EXPECT_TRUE(conflictsDialog()->isVisible());
    // Shelf is absent because it fits. The other tests pick boards by their row in this order.
    EXPECT_EQ(listed(), (QStringList{"Lone", "Long", "Wide"}));
    EXPECT_EQ(list()->currentRow(), 0);
}

TEST_F(Conflicts, IgnoreLeavesBoardsOutAndTheDialogHidesWhenNoneAreLeft)
{
    // The index is taken while the Oak group is there. Ignoring its one board removes the group
    // from the tree, but the group count stays at 2 and this index just stops giving parameters,
    // so the indexes of other groups do not shift.
    const int oakGroup = widget->getMaterialGroupIndex(oak, 0.75);
    ASSERT_TRUE(params(oakGroup));
    click("ignoreBtn");
    EXPECT_EQ(listed(), (QStringList{"Long", "Wide"}));
    EXPECT_EQ(boardItem("Lone"), nullptr);
    EXPECT_EQ(group("Oak"), nullptr);
    EXPECT_EQ(widget->getGroupCount(), 2);
    EXPECT_FALSE(params(oakGroup));
    EXPECT_TRUE(conflictsDialog()->isVisible());

    // No row is chosen between the clicks: after each removal another board has to be selected, or
    // the second click would leave Wide in the list.
    click("ignoreBtn");
    click("ignoreBtn");
    EXPECT_FALSE(conflictsDialog()->isVisible());
    EXPECT_EQ(childNames(group("Ply")), QStringList{"Shelf"});
    EXPECT_TRUE(group("Ply")->data(kName, kVerifiedRole).toBool());
    EXPECT_TRUE(widget->isOkEnabled());

    // Boards left out stay out when the tree is rebuilt; otherwise Long and Wide would return and
    // bring the dialog back.
    widget->onRefresh();
    EXPECT_EQ(childNames(group("Ply")), QStringList{"Shelf"});
    EXPECT_FALSE(conflictsDialog()->isVisible());
}

TEST_F(Conflicts, SelectPartInDesignGoesToTheBoardAndAsksToLeave)
{
    QSignalSpy exit(widget, &MaterialOptimizationWidget::exitRequest);
    // Row 1 is Long; the default selection would lead to Lone instead.
    list()->setCurrentRow(1);
    click("selPartInDesBtn");
    ItemIdentifier expected;
    longBoard->getIdentifier(&expected);
    // The conversion changes the identifier in place, so a copy is used and the board's own
    // remains for the selection check.
    ItemIdentifier container = expected;
    container.convert2ParentIdent();
    EXPECT_EQ(model()->getCurrentContainer(), container);
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{expected});
    EXPECT_EQ(exit.count(), 1);
    EXPECT_FALSE(conflictsDialog()->isVisible());
}

TEST_F(Conflicts, QuitHidesTheDialogAndAsksToLeave)
{
    // The dialog reports quit and the widget passes it on as its own exit request. Counting both
    // shows that one click is not reported twice.
    QSignalSpy quit(conflictsDialog(), &ResolveMaterialsDialog::quit);
    QSignalSpy exit(widget, &MaterialOptimizationWidget::exitRequest);
    click("quitBtn");
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_FALSE(conflictsDialog()->isVisible());
}

TEST_F(Conflicts, AddMaterialSizeOpensTheStockSizesForTheBoardsGroupAndRebuilds)
{
    // Row 2 is Wide, so the request has to name Ply; with the first row left selected it would
    // have been for Oak.
    list()->setCurrentRow(2);
    // What changed meanwhile shows once the tree is rebuilt.
    board("Added", ply, 10, 10, 0.75);
    ASSERT_EQ(boardItem("Added"), nullptr);
    click("addMatSizeBtn");
    ASSERT_EQ(dialogs.stockRequests.size(), 1u);
    EXPECT_EQ(dialogs.stockRequests[0].materialId, ply);
    EXPECT_EQ(dialogs.stockRequests[0].materialType, 1);
    EXPECT_EQ(dialogs.stockRequests[0].thickness, 0.75);
    EXPECT_NE(boardItem("Added"), nullptr);
    EXPECT_EQ(listed(), (QStringList{"Lone", "Long", "Wide"}));
}

TEST_F(Conflicts, ADoubleClickOnARedBoardShowsTheDialogAgain)
{
    // Quitting hides the dialog without settling anything, so Long is still red and can call it up
    // again.
    click("quitBtn");
    ASSERT_FALSE(conflictsDialog()->isVisible());
    QTreeWidgetItem* item = boardItem("Long");
    // The item has to be visible to be clicked, and a child of a collapsed group has no place on
    // screen.
    ASSERT_TRUE(item->parent()->isExpanded());
    doubleClickCell(tree(), item, kName);
    EXPECT_TRUE(conflictsDialog()->isVisible());
}
