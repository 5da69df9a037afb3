// The project navigator fed by real commands on a project loaded from a database: the tree
// after a load, inserts, deletes and their undo, renames, and the user's selection and
// double-click becoming commands.

#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "../commands/ProbeCommands.h"

#include "ui/navigation-widget/NavigationModel.h"
#include "Workspace/NavigationWidget.h"
#include "Workspace/NavigationWidgetController.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "ui/docks/DockWidget.h"

using namespace shop;

namespace
{
// Texts of the direct children in row order. The parent has to be a valid index, since an invalid
// one has no model to ask; callers pass rows that are known to exist.
QStringList childTexts(const QModelIndex& parent)
{
    QStringList texts;
    for (int row = 0; row < parent.model()->rowCount(parent); ++row)
        texts << parent.model()->index(row, 0, parent).data().toString();
    return texts;
}
}

// Starts each test from the shop project saved to a database and loaded back, so the tree has been
// filled by the load path and not by direct calls on its model.
class Navigator : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(database.ready());
        navigator = window->navigator();
        showWindow();
        // Comes before the load so that a navigator seen afterwards was shown by the load itself.
        navigator->showNavigator(false);
        ASSERT_TRUE(saveAndLoad(*controller));
    }

    NavigationModel* model() const { return navigator->model(); }
    NavigationWidget* view() const { return navigator->view(); }
    // Looks the row up afresh on each call. A plain QModelIndex must not be kept across inserts,
    // deletes or undo, which can leave it pointing at the wrong row.
    QModelIndex row(const ItemIdentifier& identifier) const { return model()->indexForIdentifier(identifier); }

    // Sorted, so that expectations do not depend on the order in which Qt lists the selected rows.
    QStringList selectedTexts() const
    {
        QStringList texts;
        for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
            texts << index.data().toString();
        texts.sort();
        return texts;
    }

    bool execute(ICommand* command) { return controller->executeCommand(command, nullptr); }

    // Counts from the moment it is called, so a test calls it after its preparing steps. The
    // window is the context object, which ends the connection when the window goes.
    void recordBroadcasts()
    {
        QObject::connect(controller, &IController::ModelChanged, window.get(),
                         [this](const std::vector<CActionInfo>&) { ++broadcasts; });
    }

    ProjectDatabase database;
    NavigationWidgetController* navigator = nullptr;
    int broadcasts = 0;
};

TEST_F(Navigator, ALoadShowsTheProjectExpandedAndItsAssembliesClosed)
{
    EXPECT_TRUE(navigator->dock()->isVisible()) << "every load shows the navigator";
    const QModelIndex project = model()->index(0, 0);
    EXPECT_EQ(project.data().toString(), QStringLiteral("Shop"));
    // The project is the only top row; assemblies and boards hang below it.
    EXPECT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(childTexts(project), QStringList({"Base", "Wall"}));
    EXPECT_EQ(childTexts(row(kBase)), QStringList({"Side", "Top", "Front"}));
    EXPECT_EQ(childTexts(row(kFront)), QStringList{"Panel"});
    EXPECT_TRUE(view()->isExpanded(project));
    EXPECT_FALSE(view()->isExpanded(row(kBase)));
    EXPECT_FALSE(view()->isExpanded(row(kFront)));
    // The tip quotes the item's name as it was when the row was made, which the rename test relies
    // on.
    EXPECT_EQ(row(kSide).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Double click \"Side\" to enter Assembly Board level."));
    // Checks the way back: identifier to row to identifier gives the same value.
    EXPECT_EQ(model()->identifierFromIndex(row(kPanel)), kPanel);
}

TEST_F(Navigator, AnInsertSelectsOnlyItsRowAndUndoRemovesIt)
{
    // Selects another row first, so the insert has to replace a selection and not merely add to an
    // empty one.
    view()->selectionModel()->select(row(kWall), QItemSelectionModel::Select);
    ASSERT_TRUE(execute(CInsertObjectCommand::create(eBoardInAssembly, "Shelf 2", nullptr, kBase)));
    // A new board goes behind its existing siblings.
    EXPECT_EQ(childTexts(row(kBase)).last(), QStringLiteral("Shelf 2"));
    EXPECT_EQ(selectedTexts(), QStringList{"Shelf 2"});

    controller->Undo(false);
    EXPECT_EQ(childTexts(row(kBase)), QStringList({"Side", "Top", "Front"}));
}

// The undo removes the selected row, which moves Qt's selection of the tree; that is no choice
// of the user, and a selection command made from it would cut off the redo.
TEST_F(Navigator, UndoingAnInsertWhoseRowIsSelectedKeepsTheRedo)
{
    ASSERT_TRUE(execute(CInsertObjectCommand::create(eBoardInAssembly, "Shelf 2", nullptr, kBase)));
    {
        // Its assembly's row selected too, as after the user's own picks.
        const QSignalBlocker quiet(view()->selectionModel());
        // With the selection model's signals blocked, the navigator does not hear of this pick and
        // makes no command from it, so the insert stays the last step to undo.
        view()->selectionModel()->select(row(kBase), QItemSelectionModel::Select);
    }
    // Guards the starting point: unless the inserted row is selected, its removal would not move
    // the selection and the test would prove nothing.
    ASSERT_EQ(selectedTexts(), QStringList({"Base", "Shelf 2"}));

    controller->Undo(false);
    // A selection command executed during the undo would have emptied the redo list.
    EXPECT_TRUE(controller->isRedoAvailable());
    controller->Redo();
    EXPECT_EQ(childTexts(row(kBase)).last(), QStringLiteral("Shelf 2"));
}

TEST_F(Navigator, UndoingADeleteRestoresTheSubtreeUnderItsParent)
{
    ASSERT_TRUE(execute(CDeleteObjectCommand::create(kFront)));
    EXPECT_EQ(childTexts(row(kBase)), QStringList({"Side", "Top"}));
    // Deleting the front takes its panel along, so the panel's identifier has no row any more.
    EXPECT_FALSE(row(kPanel).isValid());

    controller->Undo(false);
    EXPECT_EQ(childTexts(row(kBase)), QStringList({"Side", "Top", "Front"}));
    // The restored row brings its own child back, not just itself.
    EXPECT_EQ(childTexts(row(kFront)), QStringList{"Panel"});
    EXPECT_TRUE(selectedTexts().contains(QStringLiteral("Base")));
}

TEST_F(Navigator, ARenameChangesTheTextButNotTheToolTip)
{
    // Appends to the name, giving "Side left", while the tip keeps quoting "Side".
    ASSERT_TRUE(execute(new AppendNameCommand(kSide, " left")));
    EXPECT_EQ(row(kSide).data().toString(), QStringLiteral("Side left"));
    EXPECT_EQ(row(kSide).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Double click \"Side\" to enter Assembly Board level."));
}

TEST_F(Navigator, ClickingARowSelectsItsItemInTheModel)
{
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // view. Wall can be clicked because the load leaves the project expanded.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(row(kWall)).center());
    const std::vector<ItemIdentifier> selection = controller->accessModel()->getCurrentSelection();
    EXPECT_EQ(selection, std::vector<ItemIdentifier>{kWall});
    EXPECT_EQ(selectedTexts(), QStringList{"Wall"}) << "the model's selection comes back without a command";
}

TEST_F(Navigator, ADoubleClickEntersTheLevelOfTheRowThroughOneCommand)
{
    // A row under a folded parent has an empty rectangle, so Base is opened before the position of
    // Front is taken.
    view()->expand(row(kBase));
    const QPoint front = view()->visualRect(row(kFront)).center();
    // The plain click that comes before a double-click selects the row. It is sent before counting
    // starts, so its own broadcast is left out.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, front);
    recordBroadcasts();
    // Remembered because a tree view by default folds or unfolds a row on double-click, which must
    // not happen here.
    const bool expanded = view()->isExpanded(row(kFront));
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, front);
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(controller->accessModel()->getCurrentContainer(), kFront);
    EXPECT_EQ(view()->isExpanded(row(kFront)), expanded);
}

TEST_F(Navigator, ADoubleClickOnAFoldedRowAfterALoadEntersItsLevel)
{
    ASSERT_FALSE(view()->isExpanded(row(kBase))) << "folded as a load leaves it";
    // No click and no expanding come first: the row is double-clicked exactly as the load left it.
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(row(kBase)).center());
    EXPECT_EQ(controller->accessModel()->getCurrentContainer(), kBase);
    EXPECT_EQ(controller->accessModel()->getCurrentLevel(), eAssemblyLevel);
}

TEST_F(Navigator, ALevelChangeAloneClearsTheTreesSelection)
{
    view()->selectionModel()->select(row(kWall), QItemSelectionModel::Select);
    // The record carries a level and no item details, so there is nothing in it to select.
    controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    EXPECT_TRUE(selectedTexts().isEmpty());
}

TEST_F(Navigator, RecordsOfFacesAndOfNoActionLeaveTheTreeAlone)
{
    view()->selectionModel()->select(row(kWall), QItemSelectionModel::Select);
    auto face = std::make_shared<ActionDetails>();
    face->itemKind = eEdge;
    // A delete that carries Side's identifier but is of edge kind. Taken for an item's delete, it
    // would remove the Side row.
    face->actionType = ActionDetails::eDeleteAction;
    face->setIdentifier(kSide);
    auto none = std::make_shared<ActionDetails>();
    // The kind is a board, which the tree does show, so only the action type tells the navigator
    // to skip it.
    none->actionType = ActionDetails::eNoAction;
    none->setIdentifier(kTop);
    controller->emitModelChanged({CActionInfo(eEdge, face), CActionInfo(eBoardInAssembly, none)});
    EXPECT_EQ(childTexts(row(kBase)), QStringList({"Side", "Top", "Front"}));
    EXPECT_EQ(selectedTexts(), QStringList{"Wall"});
}

TEST_F(Navigator, AModelResetEmptiesTheTree)
{
    // The project row goes too, so the count is 0 and not 1.
    controller->newModel();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(row(kBase).isValid());
}
