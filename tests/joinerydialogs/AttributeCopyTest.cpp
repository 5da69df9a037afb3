// Copying an edge's or a surface's attributes onto other faces of its board, run through the
// controller on a project read back from a real database file.

#include "BoxBoard.h"
#include "LoadedProjectFixture.h"

#include "Joinery/AttributeCopy.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardDetailsCommand.h"

#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CSurface.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

// Copies joinery, contours and holes from one face of a loaded shelf onto its other faces and
// reads the result back from the model. The fixture dresses edge 0 as the source and bands edges 1
// and 2; a test then has AttributeCopy::build make one nested command and gives it to the
// controller. The four flags passed as kinds are, in order, joinery, contour, non-round holes and
// round holes. Children have to be inspected before the command is run, because running gives the
// command away.
CJoinery* tenon()
{
    auto* joinery = new CJoinery;
    joinery->setJoineryType(eJoineryTenon);
    joinery->setDimension({6});
    joinery->setTotal(6);
    joinery->setHeigth(6);
    joinery->setVOffset(6);
    return joinery;
}

// A cove of radius 3 along the whole edge of the 18 thick board.
CContouring* cove()
{
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringCove);
    contouring->setDimension({18, 0, 3});
    contouring->setTotal(3);
    return contouring;
}

// The result goes straight to setEdging and is not deleted by the tests. Material numbers must not
// be 0, which bandMaterial uses for an edge without a band.
CEdging* band(int material)
{
    auto* edging = new CEdging;
    edging->setMaterialId(material);
    edging->setShortensBy(1.5);
    return edging;
}

// Only shape and name vary. The depth is 12 for each hole, which the refused copy relies on when
// it adds a wall profile of 40.
CHole* hole(const std::string& name, bool round)
{
    auto* made = new CHole;
    made->setHoleType(round ? eRoundHole : eRectangularHole);
    made->setDiameter(5);
    made->setDimensions({10, 5, 0});
    made->setDepthVal(12);
    made->setHoleName(name);
    return made;
}

// Names come in the face's own hole order, so a comparison with a list also checks the order of
// insertion.
std::vector<std::string> holeNames(const CHoleMixinCollection& face)
{
    std::vector<std::string> names;
    // getHoleByNumber needs a variable to take the id; the value is not used here.
    int id = -1;
    for (int n = 0; n < face.getHoles().size(); ++n)
        names.push_back(face.getHoleByNumber(n, id)->getHoleName());
    return names;
}

// Gives 0 for an edge without joinery, so a test can compare bare and joined edges without
// touching a null pointer.
int joineryType(const CEdge* edge)
{
    return edge->joinery() ? static_cast<int>(edge->joinery()->getJoineryType()) : 0;
}

int bandMaterial(const CEdge* edge)
{
    return edge->edging() ? edge->edging()->getMaterialId() : 0;
}

} // namespace

// Edge 0 carries a tenon and a cove, edge 1 band 7, edge 2 band 8, and edge 3 stays bare. The two
// materials differ so that a band moved from one edge to the other would show.
class AttributeCopyTest : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        int id = -1;
        shelf = loadedBase()->getBoardByNumber(1, id);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with the
        // wrong board.
        ASSERT_EQ(shelf->getName(), "Shelf");
        source = shelf->getEdgeByIndex(0);
        // These attributes are set on the model directly, not through the controller, so undoing a
        // copy does not take them away.
        source->setJoinery(tenon());
        source->setContouring(cove());
        shelf->getEdgeByIndex(1)->setEdging(band(7));
        shelf->getEdgeByIndex(2)->setEdging(band(8));
    }

    void addItems() override { base->insertBoard(boxBoard("Shelf", {600, 18, 400}, {20, 100, 20}), -1); }

    CEdge* edge(int index) const { return shelf->getEdgeByIndex(index); }
    CSurface* surface(int number) const
    {
        int id = -1;
        return shelf->getSurfaceByNumber(number, id);
    }

    // The source is a pair of edge and surface with one of them null. Here it is the edge, and no
    // surfaces are offered as destinations.
    std::unique_ptr<CNestedCommands> copyFromEdge(const AttributeCopy::Kinds& kinds, const std::vector<CEdge*>& onto)
    {
        return AttributeCopy::build(*shelf, {source, nullptr}, kinds, onto, {});
    }

    ::testing::AssertionResult run(std::unique_ptr<CNestedCommands> copy)
    {
        // Messages are cleared first, so those left afterwards belong to this run alone.
        messages.clear();
        // release() gives up ownership before the call, so nothing here deletes the command,
        // whether it is accepted or refused.
        if (controller->executeCommand(copy.release(), &messages))
            return ::testing::AssertionSuccess();
        std::string text;
        for (const std::string& message : messages)
            text += message + "\n";
        return ::testing::AssertionFailure() << "refused: " << text;
    }

    CBoard* shelf = nullptr;
    CEdge* source = nullptr;
    std::list<std::string> messages;
};

// The destinations are given as edge 2, then edge 1, and the children must come in that same
// order, not in the order of the board's edges. One child is expected for each edge.
TEST_F(AttributeCopyTest, JoineryOntoTwoEdgesIsOneUndoStepInTableOrderKeepingTheirBands)
{
    auto copy = copyFromEdge({true, false, false, false}, {edge(2), edge(1)});
    ASSERT_EQ(copy->children().size(), 2u);
    std::vector<int> order;
    // The cast is unchecked and relies on each child being a board details update. The first key
    // of its joinery map is the id of the edge it changes.
    for (ICommand* child : copy->children())
        order.push_back(static_cast<CUpdateBoardDetailsCommand*>(child)->m_joineries.begin()->first);
    int second = -1;
    int first = -1;
    // Edges are addressed by index in the test but by id in the command, so the ids are fetched
    // for the comparison.
    shelf->getEdgeByIndex(2, first);
    shelf->getEdgeByIndex(1, second);
    EXPECT_EQ(order, (std::vector<int>{first, second}));

    const int undoBefore = controller->undoCount();
    ASSERT_TRUE(run(std::move(copy)));
    EXPECT_EQ(controller->undoCount(), undoBefore + 1);
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(joineryType(edge(index)), eJoineryTenon);
        EXPECT_EQ(edge(index)->joinery()->getDimension(), (std::vector<double>{6}));
        // The source has a cove too, but the contour flag is off, so it must not come along with
        // the tenon.
        EXPECT_FALSE(edge(index)->hasContouring());
        EXPECT_EQ(bandMaterial(edge(index)), index == 1 ? 7 : 8);
    }
    EXPECT_EQ(joineryType(edge(3)), 0);

    // A single undo must clear both edges and leave their bands, which were there before the copy.
    controller->Undo(false);
    EXPECT_EQ(joineryType(edge(1)), 0);
    EXPECT_EQ(joineryType(edge(2)), 0);
    EXPECT_EQ(bandMaterial(edge(1)), 7);
    controller->Redo();
    EXPECT_EQ(joineryType(edge(1)), eJoineryTenon);
    EXPECT_EQ(joineryType(edge(2)), eJoineryTenon);
    EXPECT_EQ(bandMaterial(edge(2)), 8);
}

// Two kinds for one edge share a single child command. Neither may overwrite the other, and the
// edge's band 7 stays.
TEST_F(AttributeCopyTest, JoineryAndContourEdgeTogetherAreBothKept)
{
    auto copy = copyFromEdge({true, true, false, false}, {edge(1)});
    EXPECT_EQ(copy->children().size(), 1u);
    ASSERT_TRUE(run(std::move(copy)));
    EXPECT_EQ(joineryType(edge(1)), eJoineryTenon);
    ASSERT_TRUE(edge(1)->hasContouring());
    EXPECT_EQ(edge(1)->contouring()->getContouringType(), eContouringCove);
    EXPECT_EQ(edge(1)->contouring()->getDimension(), (std::vector<double>{18, 0, 3}));
    EXPECT_EQ(bandMaterial(edge(1)), 7);
}

// Bore, Slot, Pin on the source become Slot, Bore, Pin on the copy: the non-round hole moves
// ahead, and the round ones keep their order among themselves. Three holes make three children,
// yet one undo removes them together.
TEST_F(AttributeCopyTest, NonRoundHolesComeBeforeRoundOnesEachItsOwnInsert)
{
    source->insertHole(hole("Bore", true), -1);
    source->insertHole(hole("Slot", false), -1);
    source->insertHole(hole("Pin", true), -1);
    auto copy = copyFromEdge({false, false, true, true}, {edge(3)});
    EXPECT_EQ(copy->children().size(), 3u);
    ASSERT_TRUE(run(std::move(copy)));
    EXPECT_EQ(holeNames(*edge(3)), (std::vector<std::string>{"Slot 2", "Bore 2", "Pin 2"}));
    EXPECT_EQ(holeNames(*source), (std::vector<std::string>{"Bore", "Slot", "Pin"}));
    controller->Undo(false);
    EXPECT_TRUE(holeNames(*edge(3)).empty());
}

TEST_F(AttributeCopyTest, OnlyTheTickedKindOfHolesIsCopied)
{
    source->insertHole(hole("Bore", true), -1);
    source->insertHole(hole("Slot", false), -1);
    ASSERT_TRUE(run(copyFromEdge({false, false, false, true}, {edge(3)})));
    EXPECT_EQ(holeNames(*edge(3)), (std::vector<std::string>{"Bore 2"}));
}

// A number at the end of the name is raised until no hole of the board has the result; a name
// without one gets a space and 2. For "Hole 1" the next name, "Hole 2", is taken, so the copy is
// "Hole 3".
TEST_F(AttributeCopyTest, CopiedHolesGetNamesNoHoleOfTheBoardHas)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> others;
        std::string expected;
    };
    // The comparison ignores letter case and spaces: "drill 2" blocks "Drill 2", and "1 3" blocks
    // "13", which gives "14". The text before the number is kept as it is, so "Hole3" gains no
    // space and "Hole-3" counts up to "Hole-4".
    const std::vector<Case> cases{
        {"Hole 1", {"Hole 2"}, "Hole 3"},
        {"Drill", {"drill 2"}, "Drill 3"},
        {"Drill", {}, "Drill 2"},
        {"12", {}, "13"},
        {"12", {"1 3"}, "14"},
        {"Hole3", {}, "Hole4"},
        {"Hole-3", {}, "Hole-4"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one board, so holes of the case before must go, or their names would
        // count as taken. The undo at the end of the loop clears edge 1.
        source->getHoles().clear();
        surface(0)->getHoles().clear();
        source->insertHole(hole(test.name, false), -1);
        // The other names sit on a surface, neither source nor destination, which shows that names
        // are compared over the whole board.
        for (const std::string& other : test.others)
            surface(0)->insertHole(hole(other, true), -1);
        auto copy = copyFromEdge({false, false, true, false}, {edge(1)});
        ASSERT_TRUE(run(std::move(copy)));
        EXPECT_EQ(holeNames(*edge(1)).back(), test.expected);
        controller->Undo(false);
    }
}

// Names given earlier in the same run count as taken, although those holes are not on the board
// when the command is built. Edge 1 takes 3 and 4, so edge 2 must go on with 5 and 6.
TEST_F(AttributeCopyTest, CopiesOfOneRunTakeDifferentNames)
{
    source->insertHole(hole("Hole 1", false), -1);
    source->insertHole(hole("Hole 2", false), -1);
    ASSERT_TRUE(run(copyFromEdge({false, false, true, false}, {edge(1), edge(2)})));
    EXPECT_EQ(holeNames(*edge(1)), (std::vector<std::string>{"Hole 3", "Hole 4"}));
    EXPECT_EQ(holeNames(*edge(2)), (std::vector<std::string>{"Hole 5", "Hole 6"}));
}

// Each kind is ticked and an edge is offered, but a surface source yields just its one hole for
// the other surface. The edge gets neither hole nor joinery.
TEST_F(AttributeCopyTest, SurfaceSourceCopiesItsHolesOntoSurfacesOnly)
{
    surface(0)->insertHole(hole("Shelf pin", true), -1);
    auto copy = AttributeCopy::build(*shelf, {nullptr, surface(0)}, {true, true, true, true}, {edge(1)}, {surface(1)});
    EXPECT_EQ(copy->children().size(), 1u);
    ASSERT_TRUE(run(std::move(copy)));
    EXPECT_EQ(holeNames(*surface(1)), (std::vector<std::string>{"Shelf pin 2"}));
    EXPECT_TRUE(holeNames(*edge(1)).empty());
    EXPECT_EQ(joineryType(edge(1)), 0);
}

TEST_F(AttributeCopyTest, RefusedCopyLeavesTheModelAsItWas)
{
    // A wall profile deeper than the hole: the copy fails the hole's own check.
    CHole* deep = hole("Deep", true);
    auto* wall = new CContouring;
    wall->setContouringType(eContouringRoundOver);
    wall->setDimension({40, 0, 40});
    wall->setTotal(40);
    deep->setContouring(wall);
    source->insertHole(deep, -1);
    const int undoBefore = controller->undoCount();
    // Joinery is ticked along with the round hole, though nothing is wrong with the tenon itself.
    // It must not stay on edge 1 once the hole is refused: the copy applies whole or not at all.
    EXPECT_FALSE(run(copyFromEdge({true, false, false, true}, {edge(1)})));
    EXPECT_FALSE(messages.empty());
    EXPECT_EQ(controller->undoCount(), undoBefore);
    EXPECT_TRUE(holeNames(*edge(1)).empty());
    EXPECT_EQ(joineryType(edge(1)), 0);
    EXPECT_EQ(bandMaterial(edge(1)), 7);
}
