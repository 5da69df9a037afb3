#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"

#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Model/CModel.h"
#include "Persistence/ModelPersistence.h"

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

class PendingDeletionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        assembly = addAssembly(*project, "Cabinet");
    }

    bool save()
    {
        m_database->connect();
        ModelPersistence persistence(*m_context, nullptr);
        const bool saved = persistence.saveModel(*m_database, customer, *project);
        m_database->disconnect();
        return saved;
    }

    CProject& reload()
    {
        model = std::make_unique<CModel>();
        model->load(0, project->getId());
        return *model->getCurrentProject();
    }

    // A drawing with one line, so both tables show what a save leaves behind.
    static void addDrawing(CDimensionDrawingMixinCollection& owner, const std::string& name)
    {
        auto* drawing = new CDimensionDrawing();
        drawing->setName(name);
        drawing->insertDimensionLine(new CDimensionLine(), -1);
        owner.insertDimensionDrawing(drawing, -1);
    }

    ItemIdentifier boardId(const CBoard& board) const
    {
        return ItemIdentifier(assembly->modelId(), board.modelId(), eBoardInAssembly);
    }

    CCustomerInfo customer;
    std::unique_ptr<CProject> project = std::make_unique<CProject>();
    CAssembly* assembly = nullptr;
    std::unique_ptr<CModel> model;
};

// Undo of an insert discards the saved board; redo inserts a copy with its row's id.
TEST_F(PendingDeletionTest, InsertSaveUndoRedoSaveStoresTheBoardOnce)
{
    CBoard* board = addBoard(*assembly, "Shelf");
    ASSERT_TRUE(save());
    std::unique_ptr<IBoard> copy(board->clone(true, true));
    const ItemIdentifier inserted = boardId(*board);
    assembly->deleteObject(inserted);
    assembly->removeObjectFromDeleted(inserted);
    assembly->insertObject(copy.release(), -1);
    ASSERT_TRUE(save());

    EXPECT_EQ(count("board"), 1);
    EXPECT_EQ(count("edge"), 4);
    int first = -1;
    EXPECT_EQ(reload().getAssemblyByNumber(0, first)->boards().size(), 1);
}

TEST_F(PendingDeletionTest, DiscardedSavedBoardIsDeletedWithItsTreeAtTheNextSave)
{
    CBoard* board = addBoard(*assembly, "Shelf");
    int id = -1;
    auto* hole = new CHole();
    board->getSurfaceByNumber(0, id)->insertHole(hole, -1);
    board->getEdgeByIndex(0)->setJoinery(new CJoinery());
    addBoard(*assembly, "Keep");
    ASSERT_TRUE(save());
    const ItemIdentifier shelf = boardId(*board);
    assembly->deleteObject(shelf);
    assembly->removeObjectFromDeleted(shelf);
    ASSERT_EQ(assembly->boards().discardedDatabaseIds().size(), 1u);

    ASSERT_TRUE(save());

    EXPECT_EQ(count("board"), 1);
    EXPECT_EQ(count("edge"), 4);
    EXPECT_EQ(count("surface"), 2);
    EXPECT_EQ(count("control_point"), 4);
    EXPECT_EQ(count("hole"), 0);
    EXPECT_EQ(count("joinery"), 0);
    EXPECT_TRUE(assembly->boards().discardedDatabaseIds().empty());
    int first = -1;
    EXPECT_EQ(reload().getAssemblyByNumber(0, first)->getBoardByNumber(0, first)->getName(), "Keep");
}

// The drawings of a discarded item are found by the item's place in the project; the row ids
// they name are handed out again, so a drawing left behind would turn up on a new item.
TEST_F(PendingDeletionTest, DiscardedSavedBoardTakesItsDrawings)
{
    CBoard* board = addBoard(*assembly, "Shelf");
    addDrawing(*board, "Shelf holes");
    ASSERT_TRUE(save());
    ASSERT_EQ(count("dimension_drawing"), 1);
    const ItemIdentifier shelf = boardId(*board);
    assembly->deleteObject(shelf);
    assembly->removeObjectFromDeleted(shelf);
    CBoard* next = addBoard(*assembly, "Shelf");
    addDrawing(*next, "New holes");

    ASSERT_TRUE(save());

    EXPECT_EQ(count("dimension_drawing"), 1);
    EXPECT_EQ(count("dimension_line"), 1);
    int first = -1;
    EXPECT_EQ(reload().getAssemblyByNumber(0, first)->getBoardByNumber(0, first)->dimensionDrawings().size(), 1);
}

TEST_F(PendingDeletionTest, DiscardedSavedAssemblyTakesTheDrawingsOfItsTree)
{
    addDrawing(*assembly, "Front");
    addDrawing(*addBoard(*assembly, "Side"), "Side holes");
    ASSERT_TRUE(save());
    ASSERT_EQ(count("dimension_drawing"), 2);
    const ItemIdentifier cabinet(assembly->modelId(), eAssemblyItem);
    project->deleteObject(cabinet);
    project->removeObjectFromDeleted(cabinet);

    ASSERT_TRUE(save());

    EXPECT_EQ(count("assembly"), 0);
    EXPECT_EQ(count("board"), 0);
    EXPECT_EQ(count("dimension_drawing"), 0);
    EXPECT_EQ(count("dimension_line"), 0);
}

// The board's owner is itself deleted, detached from the project, when its rows go.
TEST_F(PendingDeletionTest, BoardDiscardedInADeletedAssemblyTakesItsDrawings)
{
    CBoard* board = addBoard(*assembly, "Shelf");
    addDrawing(*board, "Shelf holes");
    ASSERT_TRUE(save());
    const ItemIdentifier shelf = boardId(*board);
    assembly->deleteObject(shelf);
    assembly->removeObjectFromDeleted(shelf);
    project->deleteObject(ItemIdentifier(assembly->modelId(), eAssemblyItem));

    ASSERT_TRUE(save());

    EXPECT_EQ(count("assembly"), 0);
    EXPECT_EQ(count("board"), 0);
    EXPECT_EQ(count("dimension_drawing"), 0);
    EXPECT_EQ(count("dimension_line"), 0);
}

TEST_F(PendingDeletionTest, DeletedSavedBoardIsGoneAfterSaveAndReload)
{
    CBoard* board = addBoard(*assembly, "Shelf");
    ASSERT_TRUE(save());
    assembly->deleteObject(boardId(*board));
    ASSERT_TRUE(save());

    EXPECT_EQ(count("board"), 0);
    EXPECT_EQ(count("edge"), 0);
    EXPECT_TRUE(assembly->boards().savedDeletedElements().empty());
    int first = -1;
    EXPECT_EQ(reload().getAssemblyByNumber(0, first)->boards().size(), 0);
}

// A never-saved deletion stays pending: it can still be undone after the save.
TEST_F(PendingDeletionTest, UnsavedDeletionStaysPendingThroughASave)
{
    CBoard* board = addBoard(*assembly, "Draft");
    assembly->deleteObject(boardId(*board));
    ASSERT_TRUE(save());
    EXPECT_EQ(count("board"), 0);
    EXPECT_EQ(assembly->boards().unsavedDeletedElements().size(), 1u);
}

// A hole deleted on a board, then the board deleted and restored: the hole's deletion is
// still pending in the restored board and reaches the database at the next save.
TEST_F(PendingDeletionTest, RestoredBoardKeepsTheDeletionsMadeInsideIt)
{
    CBoard* board = addBoard(*assembly, "Side");
    int surfaceId = -1;
    CSurface* surface = board->getSurfaceByNumber(0, surfaceId);
    surface->insertHole(new CHole(), -1);
    surface->insertHole(new CHole(), -1);
    ASSERT_TRUE(save());
    ASSERT_EQ(count("hole"), 2);
    int holeId = -1;
    surface->getHoleByNumber(0, holeId);
    surface->getHoles().deleteElem(holeId);
    const int boardModelId = board->modelId();
    assembly->deleteObject(boardId(*board));
    assembly->insertObject(assembly->boards().extractPendingDeletion(boardModelId).release(), boardModelId);

    ASSERT_TRUE(save());

    EXPECT_EQ(count("board"), 1);
    EXPECT_EQ(count("hole"), 1);
}

TEST_F(PendingDeletionTest, DeletedAssemblyTakesItsWholeTree)
{
    ProjectFixture fixture;
    m_database->connect();
    ModelPersistence persistence(*m_context, nullptr);
    ASSERT_TRUE(persistence.saveModel(*m_database, *fixture.customer, *fixture.project));
    fixture.project->deleteObject(ItemIdentifier(fixture.assembly->modelId(), eAssemblyItem));
    ASSERT_TRUE(persistence.saveModel(*m_database, *fixture.customer, *fixture.project));
    m_database->disconnect();

    for (const char* table : {"assembly", "board", "door", "drawer", "hardware", "edge", "surface", "control_point",
                              "hole", "contouring", "joinery", "edging", "slanting_data", "nonslanted_control_point"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(count("project"), 1);
    EXPECT_EQ(count("wall"), 1);
}

} // namespace
