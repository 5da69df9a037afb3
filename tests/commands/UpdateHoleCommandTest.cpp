// Hole update command: the live hole takes every value of the edited copy and gets its own
// back on undo, keeping its place in the model and the identity of its stored rows.

#include "CommandPropertyTable.h"

#include "commands/AttributeActionDetails.h"
#include "commands/CUpdateHoleCommand.h"

#include <memory>

namespace {

// The total is the figure by which the tests tell one contouring from another.
CContouring* wall(double total)
{
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringRoundOver);
    contouring->setDimension({2, 1});
    contouring->setTotal(total);
    return contouring;
}

// What the holes panel hands over: a copy of the live hole with the user's edits, carrying
// the live hole's parent and model id.
CHole* edited(const CHole& live)
{
    // clone returns a base class pointer, hence the cast. Parent and model id are set separately
    // from the clone call.
    auto* copy = static_cast<CHole*>(live.clone(true, false));
    copy->setParent(live.getParent());
    copy->setModelId(live.modelId());
    return copy;
}

// First hole of edge 1. The reference assumes that the fixture has it; there is no check for null.
CHole& dowelOf(CBoard& side)
{
    int id = -1;
    return *side.getEdgeByIndex(1)->getHoleByNumber(0, id);
}

// As a namespace-scope initialiser this runs before main and adds the row to the shared command
// table.
const bool registered = addCommandRows({
        {"update hole",
         [](ControllerFixture&, IModel&, CBoard& side) {
             CHole& dowel = dowelOf(side);
             CHole* copy = edited(dowel);
             copy->setDiameter(10);
             copy->setHoleName("dowel 10");
             // The edit includes a contouring, so the row also covers the nested object and not
             // just plain values.
             copy->setContouring(wall(2));
             return CUpdateHoleCommand::create(holeOf(dowel), copy);
         },
         "27:3 ", "27:3u "},
});

} // namespace

TEST_F(ControllerFixture, UpdateHoleUndoRestoresTheHoleInItsPlace)
{
    CEdge* edge = side->getEdgeByIndex(1);
    CHole& dowel = dowelOf(*side);
    // Attached before the copy is made, so both holes have a contouring and the command exchanges
    // values between two existing ones.
    dowel.setContouring(wall(3));
    dowel.contouring()->setId(410);
    // The hole stores the contouring's id as well, and both numbers have to come through Do and
    // Undo unchanged.
    dowel.setContouringId(410);
    const geometry::Vec3 at = dowel.getCoordinates();
    const AttributeIdentifier identifier = holeOf(dowel);
    const int modelId = dowel.modelId();

    CHole* copy = edited(dowel);
    copy->setDiameter(10);
    copy->setHoleName("dowel 10");
    copy->setCoordinates({4, 50, 0});
    // Reaches the copy's own contouring; the live one must still have total 3 at this point.
    copy->contouring()->setTotal(5);
    std::unique_ptr<CUpdateHoleCommand> command(CUpdateHoleCommand::create(identifier, copy));

    // Round two repeats Do after an Undo, so the command must hold the edited values again by
    // then.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        command->Do(model());
        // Compares addresses: the values move into the live hole, which is not replaced, so
        // pointers and references to it stay valid.
        EXPECT_EQ(edge->getHoleByID(modelId), &dowel);
        EXPECT_EQ(dowel.getDiameter(), 10);
        EXPECT_EQ(dowel.getHoleName(), "dowel 10");
        ASSERT_NE(dowel.contouring(), nullptr);
        EXPECT_EQ(dowel.contouring()->getTotal(), 5);

        command->Undo(model());
        EXPECT_EQ(edge->getHoleByID(modelId), &dowel);
        // The diameter and name come from the fixture, the contouring total of 3 from the setup
        // above.
        EXPECT_EQ(dowel.getDiameter(), 8);
        EXPECT_EQ(dowel.getHoleName(), "dowel");
        EXPECT_EQ(dowel.getCoordinates().y, at.y);
        EXPECT_EQ(dowel.getCoordinates().x, at.x);
        ASSERT_NE(dowel.contouring(), nullptr);
        EXPECT_EQ(dowel.contouring()->getTotal(), 3);
        // Its place in the model and its stored rows.
        EXPECT_EQ(dowel.getParent(), edge);
        EXPECT_EQ(dowel.modelId(), modelId);
        EXPECT_EQ(holeOf(dowel), identifier);
        // The copy must not bring its own row ids along, or a later save would address other rows.
        EXPECT_EQ(dowel.getId(), 900);
        EXPECT_EQ(dowel.contouring()->getId(), 410);
        EXPECT_EQ(dowel.getContouringId(), 410);
    }
}

TEST_F(ControllerFixture, UpdateHoleContouringComesAndGoes)
{
    int id = -1;
    CSurface* surface = side->getSurfaceByNumber(0, id);
    CHole& cup = *surface->getHoleByNumber(0, id);
    // Starts without a contouring, so Do has to add one where there was nothing to exchange.
    ASSERT_EQ(cup.contouring(), nullptr);
    CHole* copy = edited(cup);
    copy->setContouring(wall(2));
    std::unique_ptr<CUpdateHoleCommand> command(CUpdateHoleCommand::create(holeOf(cup), copy));

    command->Do(model());
    ASSERT_NE(cup.contouring(), nullptr);
    EXPECT_EQ(cup.contouring()->getTotal(), 2);
    command->Undo(model());
    // Undo takes the contouring away again, unlike the edge attributes of the board details
    // command, which stay attached.
    EXPECT_EQ(cup.contouring(), nullptr);
    EXPECT_EQ(cup.getContouringId(), 0);
}

TEST_F(ControllerFixture, UpdateHoleRecords)
{
    int id = -1;
    CSurface* surface = side->getSurfaceByNumber(0, id);
    CHole& cup = *surface->getHoleByNumber(0, id);
    AttributeIdentifier missing = holeOf(cup);
    // The hole id comes last in the identifier, so the face still resolves and only the hole is
    // not found.
    missing.ids.back() = 77;
    struct Case
    {
        const char* name;
        AttributeIdentifier hole;
        eElementChangeSource source;
    };
    // An unchanged hole and a missing one still report a geometry change: the views rebuild.
    const Case cases[] = {{"unchanged hole on a surface", holeOf(cup), eHoleInSurface},
                          {"unchanged hole on an edge", holeOf(dowelOf(*side)), eHoleInEdge},
                          {"missing hole", missing, eHoleInSurface}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = dump();
        // Null for the missing hole; the copy is then made from the cup, as the command needs an
        // edited hole in any case.
        auto* live = dynamic_cast<CHole*>(model()->getEntityFromId(c.hole));
        std::unique_ptr<CUpdateHoleCommand> command(
                CUpdateHoleCommand::create(c.hole, edited(live ? *live : cup)));
        // Available before Do, and correct even for a hole that cannot be found.
        EXPECT_EQ(command->getChangeSource(), c.source);
        for (bool undo : {false, true}) {
            const std::vector<CActionInfo> records = undo ? command->Undo(model()) : command->Do(model());
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].getChangeSource(), c.source);
            const ActionDetails* details = records[0].getDetails();
            // The views need the attribute flavour of the details, as it carries the full hole
            // identifier compared below.
            ASSERT_NE(dynamic_cast<const AttributeActionDetails*>(details), nullptr);
            EXPECT_EQ(details->actionType, ActionDetails::eUpdateAction);
            EXPECT_EQ(details->undo, undo);
            EXPECT_TRUE(details->geometryChanged);
            EXPECT_EQ(AttributeIdentifier(details->getIdentifier()), c.hole);
            // Checked after Do as well as after Undo: the copy has no edits, and a missing hole
            // leaves nothing to write to.
            EXPECT_TRUE(sameState(dump(), before));
        }
    }
}
