// Insert and delete histories saved to a real database and read back.

#include "SavedProjectFixture.h"
#include "ControllerFixture.h"
#include "ProjectDatabase.h"

#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"

#include "Model/CEdge.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// Model id 0 is the fixture's base assembly. The tests pass this both as the item to rotate or
// delete and as the parent for a new board.
const ItemIdentifier kBase(0, eAssemblyItem);

// Commands run through the controller, so that undo and redo step through its history, and results
// are read from the database, not from the edited model. reloaded() shows which names were stored,
// and storedRows() also counts rows that no loaded object shows.
class EditingHistoryDatabase : public SavedProjectFixture
{
protected:
    // Two tests call this again after newModel() to start a case from an unedited project, so it
    // has to build everything a case needs.
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        // The order fixes the ids the tests rely on: Side becomes board 0 and Top board 1 of the
        // assembly.
        for (const char* name : {"Side", "Top"}) {
            auto* board = new CBoard;
            board->setName(name);
            base->insertBoard(board, -1);
        }
        model()->setCurrentProject(saved);
    }

    bool execute(ICommand* command) { return controller->executeCommand(command, nullptr); }
    // Has to return void, because a fatal gtest assertion returns from the function it stands in.
    void save() { ASSERT_TRUE(controller->saveModel()); }
    void undo() { controller->Undo(false); }

    // "Assembly: board, board" per assembly, in id order, as the database holds them.
    std::vector<std::string> reloaded() const
    {
        // A separate model, filled only by load(), so an edit that was never saved cannot show up
        // in the result.
        CModel fresh;
        fresh.load(0, model()->getCurrentProject()->getId());
        std::vector<std::string> lines;
        CProject* project = fresh.getCurrentProject();
        if (!project)
            return {"no project"};
        for (const auto& assembly : project->assemblies().liveElements()) {
            std::vector<std::string> boards;
            for (const auto& board : dynamic_cast<CAssembly&>(*assembly.second).boards().liveElements())
                boards.push_back(board.second->getName());
            // Sorting by name makes the result independent of insertion order: Shelf, inserted
            // last, still comes out before Side and Top. Duplicates are kept, so an item stored
            // twice appears twice in the line.
            std::sort(boards.begin(), boards.end());
            std::string line = assembly.second->getName() + ":";
            for (const std::string& board : boards)
                line += " " + board;
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Rows of the tables an assembly of boards is stored in, orphans included.
    static std::vector<int> storedRows()
    {
        std::vector<int> rows;
        for (const char* table : {"assembly", "board", "edge", "surface", "control_point", "joinery", "edging"}) {
            QSqlQuery query = CDatabaseServiceManager::context()->database().createQuery();
            // Counts the whole table, whatever project a row belongs to, so a result means
            // something only when compared with another call's. The table name goes in as text
            // because SQL cannot bind an identifier as a value. A failed count gives -1, which
            // differs from an empty table's 0.
            const bool counted = query.exec(QString("SELECT COUNT(*) FROM \"%1\"").arg(table)) && query.next();
            rows.push_back(counted ? query.value(0).toInt() : -1);
        }
        return rows;
    }
};

} // namespace

// Shelf has a row from the first save, leaves the model on undo and returns on redo before the
// second save. That save must neither delete the row nor add another, which would read "Shelf
// Shelf Side Top".
TEST_F(EditingHistoryDatabase, InsertSaveUndoRedoSaveStoresTheItemOnce)
{
    ASSERT_TRUE(execute(CInsertObjectCommand::create(eBoardInAssembly, "Shelf", nullptr, kBase)));
    save();
    undo();
    controller->Redo();
    save();
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"Base: Shelf Side Top"}));
}

TEST_F(EditingHistoryDatabase, InsertedAssemblyUndoneAfterASaveIsDeletedAtTheNextSave)
{
    // The parent here is the project itself, named with an empty id list because nothing stands
    // above it.
    ASSERT_TRUE(execute(CInsertObjectCommand::create(eAssemblyItem, "Wall unit", nullptr, ItemIdentifier(eProjectItem, {}))));
    save();
    undo();
    // The stored row now has no counterpart in the model. If this save left it, reloaded() would
    // return a second line for the wall unit.
    save();
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"Base: Side Top"}));
}

TEST_F(EditingHistoryDatabase, DeletedSavedItemRestoredByUndo)
{
    const ItemIdentifier side(0, 0, eBoardInAssembly);
    struct Case
    {
        const char* name;
        bool saveBetween;
    };
    // The cases share one project: the first ends with Side restored and saved, which is the state
    // the second starts from.
    for (const Case& c : {Case{"undo before the save", false}, Case{"undo after a save", true}}) {
        SCOPED_TRACE(c.name);
        save();
        ASSERT_TRUE(execute(CDeleteObjectCommand::create(side)));
        if (c.saveBetween) {
            save();
            // Shows that the deletion reached the database, so the undo below has to store Side
            // again and not just keep its row.
            EXPECT_EQ(reloaded(), (std::vector<std::string>{"Base: Top"}));
        }
        undo();
        save();
        EXPECT_EQ(reloaded(), (std::vector<std::string>{"Base: Side Top"}));
    }
}

// The board goes first, then the assembly around it, so undo brings the assembly back first. One
// undo must return it without Top, and the second must return Top as well.
TEST_F(EditingHistoryDatabase, RestoredAssemblyKeepsTheDeletionMadeInsideIt)
{
    const ItemIdentifier top(0, 1, eBoardInAssembly);
    struct Case
    {
        const char* name;
        int undos;
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"assembly deletion undone", 1, {"Base: Side"}},
        {"both undone", 2, {"Base: Side Top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->newModel();
        SetUp();
        save();
        ASSERT_TRUE(execute(CDeleteObjectCommand::create(top)));
        ASSERT_TRUE(execute(CDeleteObjectCommand::create(kBase)));
        for (int i = 0; i < c.undos; ++i)
            undo();
        save();
        EXPECT_EQ(reloaded(), c.stored);
        // Nothing was edited since the last save, so saving again must leave the stored boards as
        // they are.
        save();
        EXPECT_EQ(reloaded(), c.stored);
    }
}

// The item gets its rows between the turn and its undo or redo: the restored state must
// update those rows, not store the item a second time.
TEST_F(EditingHistoryDatabase, TurnRestoredAfterASaveStoresTheItemOnce)
{
    struct Case
    {
        const char* name;
        bool redo;
    };
    for (const Case& c : {Case{"undo after the save", false}, Case{"redo after the save", true}}) {
        SCOPED_TRACE(c.name);
        controller->newModel();
        SetUp();
        int id = -1;
        CEdge* edge = base->getBoardByNumber(0, id)->getEdgeByNumber(0, id);
        // The joinery and edging give the turned assembly rows in two more of the tables that
        // storedRows() counts.
        edge->setJoinery(new CJoinery);
        edge->setEdging(new CEdging);
        ASSERT_TRUE(execute(CRotateItemCommand::create(eAssemblyItem, kBase, eRotate90, false)));
        // The redo case saves the unturned state, so the rows belong to it when the redo brings
        // the turned state back.
        if (c.redo)
            undo();
        save();
        const std::vector<int> rows = storedRows();
        if (c.redo)
            controller->Redo();
        else
            undo();
        save();
        EXPECT_EQ(reloaded(), (std::vector<std::string>{"Base: Side Top"}));
        // Board names alone would not show a doubled edge or joinery, but the row counts do.
        EXPECT_EQ(storedRows(), rows);
    }
}
