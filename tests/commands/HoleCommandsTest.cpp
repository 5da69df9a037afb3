// Insert and delete hole commands: change sources, model ids over undo and redo, the face's
// current hole, and what a restored hole keeps of its database row.

#include "CommandFixture.h"

#include "commands/AttributeActionDetails.h"
#include "commands/CDeleteHoleCommand.h"
#include "commands/CInsertHoleCommand.h"

#include "Model/CHoleMixinCollection.h"

#include <algorithm>
#include <memory>

namespace {

// The tests pass the result straight to CInsertHoleCommand::create() and do not delete it
// themselves. It has no contouring.
CHole* newHole(const std::string& name)
{
    auto* hole = new CHole;
    hole->setHoleType(eRoundHole);
    hole->setDiameter(5);
    hole->setCoordinates({10, 20, 0});
    hole->setHoleName(name);
    return hole;
}

// Edges and surfaces both serve as hole collections, so one helper covers both. The result is a
// model id, or -1 when the face has no current hole.
int currentHole(CHoleMixinCollection& holes)
{
    return holes.collection().getCurrentId();
}

} // namespace

// The change source must name the kind of face the hole sits in, both on the command before it
// runs and in the records of Do and Undo.
TEST_F(ControllerFixture, InsertHoleReportsTheFaceKind)
{
    int id = -1;
    struct Case
    {
        const char* name;
        IEntity* face;
        eElementChangeSource source;
    };
    const Case cases[] = {{"edge", side->getEdgeByIndex(2), eHoleInEdge},
                          {"surface", side->getSurfaceByNumber(1, id), eHoleInSurface}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The command is run directly, not through the controller, so the test owns it and has to
        // free it.
        std::unique_ptr<CInsertHoleCommand> command(CInsertHoleCommand::create(faceOf(*c.face), newHole("pin")));
        EXPECT_EQ(command->getChangeSource(), c.source);
        std::vector<CActionInfo> records = command->Do(model());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].getChangeSource(), c.source);
        EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eInsertAction);
        records = command->Undo(model());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].getChangeSource(), c.source);
        // After an undo the effective action is the reverse of the command's own, so an undone
        // insert reports a deletion here.
        EXPECT_EQ(records[0].getDetails()->getDoUndoActionType(), ActionDetails::eDeleteAction);
    }
}

TEST_F(ControllerFixture, InsertHoleRedoKeepsModelIdAndIdentifier)
{
    CEdge* edge = side->getEdgeByIndex(1);
    int dowelId = -1;
    // The number goes in and the model id comes back through the second argument. It is kept
    // because this hole must become current again after the undo.
    edge->getHoleByNumber(0, dowelId);
    std::unique_ptr<CInsertHoleCommand> command(CInsertHoleCommand::create(faceOf(*edge), newHole("pin")));

    std::vector<CActionInfo> records = command->Do(model());
    // Read after Do(), since the hole gets its id when it enters the collection. The redo below
    // has to arrive at the same id.
    const int id = command->getModelId();
    ASSERT_GE(id, 0);
    const AttributeIdentifier first = holeOf(*edge->getHoleByID(id));
    EXPECT_EQ(AttributeIdentifier(records[0].getDetails()->getIdentifier()), first);
    EXPECT_EQ(currentHole(*edge), id);
    EXPECT_EQ(edge->getHoleByID(id)->getHoleName(), "pin");

    command->Undo(model());
    EXPECT_EQ(edge->getHoleByID(id), nullptr);
    EXPECT_EQ(currentHole(*edge), dowelId);

    // Do() doubles as redo. The hole must return under its first id, or identifiers taken earlier
    // would no longer find it.
    records = command->Do(model());
    EXPECT_EQ(command->getModelId(), id);
    ASSERT_NE(edge->getHoleByID(id), nullptr);
    EXPECT_EQ(holeOf(*edge->getHoleByID(id)), first);
    EXPECT_EQ(currentHole(*edge), id);
    // The undo took the hole out before it was ever saved. Once it is back, no trace may remain
    // among the deleted elements.
    EXPECT_EQ(edge->collection().unsavedDeletedElements().size(), 0u);
    // The dowel and one pin: a redo that inserted a second copy would make three.
    EXPECT_EQ(edge->getHoles().size(), 2);
}

TEST_F(ControllerFixture, InsertHoleOnAMissingFaceChangesNothing)
{
    FaceIdentifier missing = faceOf(*side->getEdgeByIndex(1));
    // Only the last id of the path is changed, so the board is still found and the lookup fails at
    // the edge.
    missing.ids.back() = 99;
    std::unique_ptr<CInsertHoleCommand> command(CInsertHoleCommand::create(missing, newHole("pin")));
    const std::string before = dump();
    EXPECT_TRUE(command->Do(model()).empty());
    // Undo after a Do that changed nothing must also do nothing, and not try to remove a hole that
    // was never inserted.
    EXPECT_TRUE(command->Undo(model()).empty());
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, DeleteHoleUndoRedoKeepsTheModelId)
{
    int id = -1;
    CSurface* surface = side->getSurfaceByNumber(0, id);
    int cupId = -1;
    CHole* cup = surface->getHoleByNumber(0, cupId);
    int slotId = -1;
    surface->getHoleByNumber(1, slotId);
    // Makes the hole about to be deleted the current one, so that the deletion has to choose
    // another and the undo has to switch back.
    surface->collection().setCurrentId(slotId);
    const AttributeIdentifier slot = holeOf(*surface->getHoleByID(slotId));
    ASSERT_EQ(cup->getHoleName(), "cup");

    std::unique_ptr<CDeleteHoleCommand> command(CDeleteHoleCommand::create(slot));
    // The second round repeats the checks for a redo and its undo, which must behave just as the
    // first pair did.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<CActionInfo> records = command->Do(model());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].getChangeSource(), eHoleInSurface);
        EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eDeleteAction);
        EXPECT_EQ(surface->getHoleByID(slotId), nullptr);
        // With the slot gone, the remaining cup becomes current.
        EXPECT_EQ(currentHole(*surface), cupId);

        records = command->Undo(model());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].getDetails()->getDoUndoActionType(), ActionDetails::eInsertAction);
        // Looked up again by the old id, since a pointer taken before the deletion need not be the
        // restored hole.
        CHole* back = surface->getHoleByID(slotId);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getHoleName(), "slot");
        // The row is still there: the restored hole updates it.
        EXPECT_EQ(back->getId(), 900);
        EXPECT_EQ(holeOf(*back), slot);
        EXPECT_EQ(currentHole(*surface), slotId);
        // A hole that is live again must not stay listed as deleted, or the next save would treat
        // its row as one to remove.
        EXPECT_TRUE(surface->collection().savedDeletedElements().empty());
    }
}

TEST_F(ControllerFixture, DeleteHoleUndoAfterTheRowWentStoresItAnew)
{
    CEdge* edge = side->getEdgeByIndex(1);
    int id = -1;
    const AttributeIdentifier dowel = holeOf(*edge->getHoleByNumber(0, id));
    std::unique_ptr<CDeleteHoleCommand> command(CDeleteHoleCommand::create(dowel));
    command->Do(model());
    // The dowel is the only hole on this edge, so no other can become current.
    EXPECT_EQ(currentHole(*edge), -1);
    // What a save does with the rows of deleted holes.
    edge->collection().clearSavedDeleted();
    command->Undo(model());
    ASSERT_NE(edge->getHoleByID(id), nullptr);
    // The model id is the old one but the row id is 0, which marks the hole as not stored: the
    // next save writes a new row instead of updating one that is gone.
    EXPECT_EQ(edge->getHoleByID(id)->getId(), 0);
}

// A single Undo() must restore the entire dumped state, so whatever the controller changes along
// with the deletion has to belong to the same step.
TEST_F(ControllerFixture, DeleteHoleThroughTheControllerIsOneUndoStep)
{
    CEdge* edge = side->getEdgeByIndex(1);
    int id = -1;
    const AttributeIdentifier dowel = holeOf(*edge->getHoleByNumber(0, id));
    const std::string before = dump();
    EXPECT_TRUE(CDeleteHoleCommand::createAndExecute(dowel, eBoardInAssembly));
    EXPECT_EQ(edge->getHoleByID(id), nullptr);
    controller->Undo();
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, DeleteHoleThroughTheControllerReportsTheHoleAsItIs)
{
    CEdge* edge = side->getEdgeByIndex(1);
    int id = -1;
    const AttributeIdentifier dowel = holeOf(*edge->getHoleByNumber(0, id));
    // The lookup finds the edge's hole even when the caller names the wrong kind of face hole.
    AttributeIdentifier asked = dowel;
    asked.attributeType = eHoleInSurface;
    std::vector<CActionInfo> records;
    // The slot writes to a local of this test, so the connection must not be used after the test
    // ends. It goes into the fixture's list of connections. Each signal replaces the records of
    // the one before.
    connections.push_back(QObject::connect(controller, &IController::ModelChanged,
                                           [&records](const std::vector<CActionInfo>& r) { records = r; }));

    ASSERT_TRUE(CDeleteHoleCommand::createAndExecute(asked, eBoardInAssembly));

    // The deletion is picked out by the type of its details, not by position, because the signal
    // may carry other records as well.
    const auto deletion = std::find_if(records.begin(), records.end(), [](const CActionInfo& record) {
        return dynamic_cast<const AttributeActionDetails*>(record.getDetails()) != nullptr;
    });
    ASSERT_NE(deletion, records.end());
    // The source follows from the hole that was found, an edge hole, and not from the surface type
    // that was asked for. The reported identifier must likewise be the true one.
    EXPECT_EQ(deletion->getChangeSource(), eHoleInEdge);
    const auto* named = deletion->getDetails()->getIdentifier();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(AttributeIdentifier(named), dowel);
}

// Covers both ways in: the bare command must give no records for Do and Undo, and the controller
// path must leave the model as it was.
TEST_F(ControllerFixture, DeleteMissingHoleChangesNothing)
{
    CEdge* edge = side->getEdgeByIndex(1);
    int id = -1;
    AttributeIdentifier missing = holeOf(*edge->getHoleByNumber(0, id));
    missing.ids.back() = 77;
    const std::string before = dump();
    std::unique_ptr<CDeleteHoleCommand> command(CDeleteHoleCommand::create(missing));
    EXPECT_TRUE(command->Do(model()).empty());
    EXPECT_TRUE(command->Undo(model()).empty());
    CDeleteHoleCommand::createAndExecute(missing, eBoardInAssembly);
    EXPECT_TRUE(sameState(dump(), before));
}
