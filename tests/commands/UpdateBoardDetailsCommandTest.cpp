// Board details update command: one set of edge attributes for a list of edges, with the
// board's own values, exchanged so that undo puts every field back and the edges keep their
// attribute objects.

#include "CommandPropertyTable.h"

#include "commands/CUpdateBoardDetailsCommand.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// What the board-details panel starts from: the board's values as they are.
CUpdateBoardDetailsCommand* detailsOf(CBoard& board, bool geometry)
{
    // The caller takes ownership. No edge is listed yet, and the three attribute templates still
    // have their default values.
    auto* command = new CUpdateBoardDetailsCommand;
    command->m_applyGeometry = geometry;
    command->m_identifier = itemOf(board);
    // Filling in the live box, and the other live values below, means that whatever a test sets
    // afterwards is the sole difference from the board.
    board.getAABB(command->m_coordinates, command->m_dimensions);
    command->m_name = board.getName();
    command->m_notes = board.getBoardNotes();
    command->m_fractional = board.isFractional();
    command->m_fractionConverted = board.isFractionConverted();
    return command;
}

// The command addresses edges by id while the tests think in positions; the lookup writes the id
// into its second argument.
int edgeId(CBoard& board, int index)
{
    int id = -1;
    board.getEdgeByIndex(index, id);
    return id;
}

// The initialiser is there for its side effect: the rows are registered during static
// initialisation, before main runs.
const bool registered = addCommandRows({
        {"update board details",
         [](ControllerFixture&, IModel&, CBoard& side) {
             // An attribute attached by Do stays after Undo; edge 2 starts with all three.
             side.getEdgeByIndex(2)->setContouring(new CContouring);
             // With the attributes present beforehand, Do exchanges values instead of attaching
             // objects, so Undo can return to exactly the starting state.
             side.getEdgeByIndex(2)->setEdging(new CEdging);
             CUpdateBoardDetailsCommand* command = detailsOf(side, true);
             command->m_name = "Left side";
             command->m_contouring.setContouringType(eContouringRoundOver);
             command->m_joinery.setOffset(5);
             command->m_edging.setMaterialId(7);
             command->addEdgeId(edgeId(side, 2));
             return command;
         },
         "6:3 ", "6:3u "},
});

} // namespace

TEST_F(ControllerFixture, BoardDetailsGeometryFlagOnlyForRealChanges)
{
    // Edge 1 carries all three attributes; the templates start as copies of them.
    CEdge* edge = side->getEdgeByIndex(1);
    // Borrowed from edges 0 and 3. Edge 1 brings its own contouring, which is dereferenced below.
    edge->setJoinery(new CJoinery(*side->getEdgeByIndex(0)->joinery()));
    edge->setEdging(new CEdging(*side->getEdgeByIndex(3)->edging()));
    using Change = std::function<void(CUpdateBoardDetailsCommand&)>;
    struct Case
    {
        const char* name;
        Change change;
        // Expected flag, the same for Do and Undo.
        bool geometry;
    };
    // Compares unequal to everything, itself included, so it has to count as a change.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The box has a tolerance: a shift of 0.0005 is no change, one of 0.5 is. The attributes are
    // held to a finer measure, as 1e-9 on the edging already counts. Names and notes never set the
    // flag.
    const std::vector<Case> cases = {
            {"nothing", [](CUpdateBoardDetailsCommand&) {}, false},
            {"name and notes",
             [](CUpdateBoardDetailsCommand& c) {
                 c.m_name = "Left side";
                 c.m_notes = "oak";
             },
             false},
            {"moved by 0.0005", [](CUpdateBoardDetailsCommand& c) { c.m_coordinates.y += 0.0005; }, false},
            {"moved by 0.5", [](CUpdateBoardDetailsCommand& c) { c.m_coordinates.y += 0.5; }, true},
            {"taller by 0.5", [](CUpdateBoardDetailsCommand& c) { c.m_dimensions.x += 0.5; }, true},
            {"fractional", [](CUpdateBoardDetailsCommand& c) { c.m_fractional = !c.m_fractional; }, true},
            {"fraction converted",
             [](CUpdateBoardDetailsCommand& c) { c.m_fractionConverted = !c.m_fractionConverted; }, true},
            {"contouring notes", [](CUpdateBoardDetailsCommand& c) { c.m_contouring.setNotes("sanded"); }, false},
            {"joinery notes", [](CUpdateBoardDetailsCommand& c) { c.m_joinery.setNotes("glued"); }, false},
            {"contouring flipped", [](CUpdateBoardDetailsCommand& c) { c.m_contouring.setIsFlippedY(true); }, true},
            {"contouring dimension list longer",
             [](CUpdateBoardDetailsCommand& c) {
                 std::vector<double> list = c.m_contouring.getDimension();
                 // The added value is 0, so the difference lies in the length of the list and not
                 // in a number that stands out.
                 list.push_back(0);
                 c.m_contouring.setDimension(list);
             },
             true},
            {"joinery height", [](CUpdateBoardDetailsCommand& c) { c.m_joinery.setHeigth(3); }, true},
            {"joinery centred", [](CUpdateBoardDetailsCommand& c) { c.m_joinery.setIsHCentered(true); }, true},
            {"joinery total NaN", [nan](CUpdateBoardDetailsCommand& c) { c.m_joinery.setTotal(nan); }, true},
            {"edging material", [](CUpdateBoardDetailsCommand& c) { c.m_edging.setMaterialId(13); }, true},
            {"edging shortening at full precision",
             [](CUpdateBoardDetailsCommand& c) { c.m_edging.setShortensBy(c.m_edging.getShortensBy() + 1e-9); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, because all of them run on the same board and rely on the
        // previous undo.
        const std::string before = dump();
        std::unique_ptr<CUpdateBoardDetailsCommand> command(detailsOf(*side, true));
        // Replaces the default templates with the edge's present values; otherwise the "nothing"
        // case would already change geometry.
        command->m_contouring = *edge->contouring();
        command->m_joinery = *edge->joinery();
        command->m_edging = *edge->edging();
        command->addEdgeId(edgeId(*side, 1));
        // Runs after the edge was added, so the command has to read its templates when it is done,
        // not when addEdgeId is called.
        c.change(*command);

        // Do first, then Undo on the same command object. Both have to report the same geometry
        // flag, since going back moves as much as going forward.
        for (bool undo : {false, true}) {
            const std::vector<CActionInfo> records = undo ? command->Undo(model()) : command->Do(model());
            // Fatal on mismatch, because the checks below index the first record.
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].getChangeSource(), eBoardInAssembly);
            const ActionDetails* details = records[0].getDetails();
            EXPECT_EQ(details->actionType, ActionDetails::eUpdateAction);
            EXPECT_EQ(details->undo, undo);
            EXPECT_EQ(details->geometryChanged, c.geometry);
            EXPECT_EQ(ItemIdentifier(*details->getIdentifier()), kSide);
        }
        EXPECT_TRUE(sameState(dump(), before));
        // The NaN case puts a NaN into the live joinery; after the undo it must be gone.
        EXPECT_TRUE(std::isfinite(edge->joinery()->getTotal()));
    }
}

TEST_F(ControllerFixture, BoardDetailsJoineryEndsWithItsEdge)
{
    CEdge* edge = side->getEdgeByIndex(0);
    CJoinery* own = edge->joinery();
    // A copy by value is needed: the live object is changed in place, so the pointer alone would
    // show the new values.
    const CJoinery previous(*own);
    const double length = edge->getLength();
    // Built without detailsOf, so the identifier and name have to be set by hand. Leaving the name
    // out would not keep the board's own.
    std::unique_ptr<CUpdateBoardDetailsCommand> command(new CUpdateBoardDetailsCommand(false, edgeId(*side, 0)));
    command->m_identifier = kSide;
    command->m_name = side->getName();
    command->m_joinery.setOffset(20);
    // Asks for more than the edge has. The result is cut to what is left after the offset: on an
    // edge of 700 with offset 20, a request for 800 ends as 680.
    command->m_joinery.setLenght(length + 100);

    // The second round is the redo: it shows that Undo put the new values back into the command,
    // ready to be exchanged again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        command->Do(model());
        ASSERT_EQ(edge->joinery(), own);
        EXPECT_DOUBLE_EQ(own->getLenght(), length - 20);
        EXPECT_EQ(own->getOffset(), 20);
        command->Undo(model());
        // The same object, so its stored row is updated, not replaced.
        ASSERT_EQ(edge->joinery(), own);
        // The id has to survive along with the object, as it ties the joinery to its stored row.
        EXPECT_EQ(own->getId(), 300);
        EXPECT_EQ(own->getLenght(), previous.getLenght());
        EXPECT_EQ(own->getOffset(), previous.getOffset());
        EXPECT_EQ(own->getDimension(), previous.getDimension());
        EXPECT_EQ(own->getJoineryType(), previous.getJoineryType());
    }
}

TEST_F(ControllerFixture, BoardDetailsAttachesMissingAttributes)
{
    // Edge 0 has a joinery only.
    CEdge* edge = side->getEdgeByIndex(0);
    // The case is about attaching, so the edge must really lack both attributes at the start.
    ASSERT_EQ(edge->contouring(), nullptr);
    ASSERT_EQ(edge->edging(), nullptr);
    std::unique_ptr<CUpdateBoardDetailsCommand> command(detailsOf(*side, true));
    command->m_contouring.setContouringType(eContouringRoundOver);
    command->m_contouring.setOffset(4);
    command->m_edging.setMaterialId(12);
    command->addEdgeId(edgeId(*side, 0));

    // Has no objects to exchange with for contouring and edging, so it attaches new ones that take
    // the template values.
    command->Do(model());
    ASSERT_NE(edge->contouring(), nullptr);
    EXPECT_EQ(edge->contouring()->getContouringType(), eContouringRoundOver);
    EXPECT_EQ(edge->contouring()->getOffset(), 4);
    ASSERT_NE(edge->edging(), nullptr);
    EXPECT_EQ(edge->edging()->getMaterialId(), 12);

    command->Undo(model());
    // Undo leaves the attached objects in place and resets their values, so the comparison is with
    // a default contouring and not with null.
    const CContouring fresh;
    ASSERT_NE(edge->contouring(), nullptr);
    EXPECT_EQ(edge->contouring()->getContouringType(), fresh.getContouringType());
    EXPECT_EQ(edge->contouring()->getOffset(), fresh.getOffset());
    ASSERT_NE(edge->edging(), nullptr);
    EXPECT_EQ(edge->edging()->getMaterialId(), 0);
}

TEST_F(ControllerFixture, BoardDetailsGeometrySwitchOffLeavesThePlace)
{
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    side->getAABB(coordinates, dimensions);
    std::unique_ptr<CUpdateBoardDetailsCommand> command(detailsOf(*side, false));
    // Both the shifted place and the tiny size are requests the command has to ignore, because the
    // geometry switch is off.
    command->m_coordinates = {coordinates.x + 50, coordinates.y, coordinates.z};
    command->m_dimensions = {1, 1, 1};
    command->m_name = "Left side";
    const std::vector<CActionInfo> records = command->Do(model());
    geometry::Vec3 after;
    geometry::Vec3 afterSize;
    side->getAABB(after, afterSize);
    EXPECT_EQ(after.x, coordinates.x);
    EXPECT_EQ(afterSize.y, dimensions.y);
    // The switch covers the place and size; the name is applied all the same.
    EXPECT_EQ(side->getName(), "Left side");
    // The flag tells what was done, not what was asked: the coordinates differ by 50 but were
    // never used.
    EXPECT_FALSE(records[0].getDetails()->geometryChanged);
}

TEST_F(ControllerFixture, BoardDetailsSkipsEdgesThatAreGone)
{
    CEdge* kept = side->getEdgeByIndex(1);
    // Copied, so it still holds the old profile after Do has overwritten the live one.
    const std::vector<double> profile = kept->contouring()->getDimension();
    std::unique_ptr<CUpdateBoardDetailsCommand> command(detailsOf(*side, true));
    command->m_contouring.setDimension({9, 9, 9});
    command->addEdgeId(edgeId(*side, 1));
    command->addEdgeId(edgeId(*side, 2));
    // A repeated id adds nothing, which keeps one exchange entry per edge. Two entries for an edge
    // would swap its values twice.
    command->addEdgeId(edgeId(*side, 2));
    EXPECT_EQ(command->m_contourings.size(), 2u);
    EXPECT_EQ(command->m_joineries.size(), 2u);
    EXPECT_EQ(command->m_edgings.size(), 2u);

    command->Do(model());
    EXPECT_EQ(kept->contouring()->getDimension(), (std::vector<double>{9, 9, 9}));
    // Removes one of the two edges between Do and Undo. The undo has to pass over the missing edge
    // and still restore the one that is left.
    side->deleteEdge(edgeId(*side, 2));
    command->Undo(model());
    EXPECT_EQ(kept->contouring()->getDimension(), profile);
}

TEST_F(ControllerFixture, BoardDetailsOfAMissingBoardChangeNothing)
{
    std::unique_ptr<CUpdateBoardDetailsCommand> command(detailsOf(*side, true));
    // Assembly 0 exists but has no board 9, so the lookup fails at the last step.
    command->m_identifier = ItemIdentifier(0, 9, eBoardInAssembly);
    command->m_name = "Ghost";
    command->addEdgeId(0);
    const std::string before = dump();
    const std::vector<CActionInfo> records = command->Do(model());
    // A record is returned even then, with the change source filled in and eNoAction telling that
    // nothing happened.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getChangeSource(), eBoardInAssembly);
    EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eNoAction);
    EXPECT_TRUE(sameState(dump(), before));
}
