// The grouping of a cabinet's contents at the stretch plane and the one nested command that
// stretches, shrinks or batch-moves them, run through the controller.

#include "Tools/ShrinkStretchRoutines.h"

#include "../commands/ControllerFixture.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateHoleCommand.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using geometry::Vec3;
using namespace ShrinkStretchRoutines;

namespace {

// A cabinet 720 high, 600 wide and 560 deep at the project's origin, cut by a flat plane across
// its width at 300. Along the width: Left at 0 and Right at 582 (both 18 thick), the Shelf from
// 18 to 582 across the plane with five holes, the Divider starting on the plane's face, a Flat
// board of no width lying in the plane, and a Turned board across the plane, turned 30 degrees
// about the height axis.
class CabinetAtPlane : public ControllerFixture
{
protected:
    // Builds the whole tree first and makes the project current last. Every Vec3 here is height,
    // width, depth, so the stretch axis is y throughout the tests.
    void SetUp() override
    {
        ControllerFixture::SetUp();
        auto* project = new CProject;
        project->setName("Workshop");
        project->setProjectDimension({3000, 3000, 3000});
        project->setUnits(eUnits::eMetric);
        cabinet = new CAssembly;
        cabinet->setFractional(false);
        cabinet->setName("Cabinet");
        cabinet->setDimensions({720, 600, 560});
        project->insertAssembly(cabinet, -1);
        // Arguments are the name, the axis of the thickness, the size and the position in the
        // cabinet; without a position the board lies at the cabinet's origin.
        add(fixture::board("Left", eWidth, {720, 18, 560}));
        add(fixture::board("Right", eWidth, {720, 18, 560}, {0, 582, 0}));
        shelf = add(fixture::board("Shelf", eHeight, {18, 564, 500}, {300, 18, 0}));
        add(fixture::board("Divider", eWidth, {500, 18, 500}, {100, 300, 0}));
        add(fixture::board("Flat", eWidth, {200, 0, 200}, {400, 300, 100}));
        // Before the turn it covers 200 to 400 along the width, so it crosses the plane at 300,
        // but its length no longer runs along the width.
        add(fixture::board("Turned", eHeight, {18, 200, 100}, {600, 200, 300}))->setRotAngleZ(30);
        // The shelf's outline runs 564 along the width and 500 along the depth: edge 0 along +width,
        // edge 2 back along it. Edge holes are measured from their edge's start.
        int id = -1;
        // The shelf starts at 18, so this hole lies at 18 + 400 = 418 in the cabinet, beyond the
        // plane.
        hole("surface beyond", shelf->getSurfaceByNumber(0, id), {100, 400, 0});
        // On the forward edge the cabinet position is 18 plus the distance: 368 here, and 118 for
        // the next hole.
        hole("front edge beyond", shelf->getEdgeByIndex(0), {5, 350, 0});
        hole("front edge before", shelf->getEdgeByIndex(0), {5, 100, 0});
        // On the backward edge the position is the shelf's end at 582 minus the distance: 182
        // here, before the plane, and 482 for the next hole, beyond it.
        hole("back edge before", shelf->getEdgeByIndex(2), {5, 400, 0});
        hole("back edge beyond", shelf->getEdgeByIndex(2), {5, 100, 0});
        model()->setCurrentProject(project);
    }

    CBoard* add(CBoard* board)
    {
        cabinet->insertBoard(board, -1);
        return board;
    }

    // Puts a hole in an edge or a surface of the shelf and files it under its name for the tests.
    // Edge holes get a smaller section and more depth than surface holes.
    void hole(const std::string& name, IEntity* face, Vec3 at)
    {
        CHole* made = fixture::hole(eRectangularHole, at, face == shelf->getEdgeByIndex(0) || face == shelf->getEdgeByIndex(2)
                                                            ? Vec3{8, 8, 20}
                                                            : Vec3{20, 20, 10},
                                    0, name);
        // What is not an edge is cast to a surface unchecked, so a caller must pass one of these
        // two kinds.
        if (auto* edge = dynamic_cast<CEdge*>(face))
            edge->insertHole(made, -1);
        else
            static_cast<CSurface*>(face)->insertHole(made, -1);
        holes[name] = made;
    }

    // The plane that most tests share. Its size along the width is 0, so a board that starts at
    // 300 lies beyond it instead of crossing it.
    StretchPlane plane() const
    {
        StretchPlane p;
        p.container = cabinet;
        p.orientation = eWidth;
        p.containerSize = Ogre::Vector3(720, 600, 560);
        p.planePosition = Ogre::Vector3(0, 300, 0);
        p.planeSize = Ogre::Vector3(720, 0, 560);
        return p;
    }

    // Looks a board up by name on each call, walking the numbers until the cabinet returns null.
    // An unknown name gives null, which the tests that read coordinates do not check for, so names
    // must match those in SetUp.
    CBoard* board(const std::string& name) const
    {
        int id = -1;
        for (int i = 0; CBoard* b = cabinet->getBoardByNumber(i, id); ++i)
            if (b->getName() == name)
                return b;
        return nullptr;
    }

    // Gives up ownership of the command to the controller. A null command, which a builder returns
    // when there is nothing to change, yields false without reaching the controller.
    bool run(std::unique_ptr<CNestedCommands> nested)
    {
        std::list<std::string> messages;
        return nested && controller->executeCommand(nested.release(), &messages);
    }

    // Names the first group in the listed order that holds the entity, or "none". The names match
    // the group column of the rows.
    static std::string groupOf(const EntityGroups& groups, const IEntity* entity)
    {
        const std::pair<const char*, const EntityWithBBoxList*> all[] = {
                {"kept", &groups.kept}, {"shift", &groups.shift}, {"plane", &groups.plane}, {"stretch", &groups.stretch}};
        for (const auto& [name, group] : all)
            if (EntityWithBBoxUtils::contains(*group, entity))
                return name;
        return "none";
    }

    CAssembly* cabinet = nullptr;
    // Read again after undo and redo, as the holes are, so the commands have to change these
    // objects in place; a replaced board would leave the pointer stale.
    CBoard* shelf = nullptr;
    std::map<std::string, CHole*> holes;
};

struct GroupRow
{
    const char* name;
    // A key of the holes map when isHole is true, otherwise a board name.
    const char* entity;
    bool isHole;
    const char* group;
};

// Makes GoogleTest print the row's name in a failure instead of the raw bytes of the struct.
void PrintTo(const GroupRow& row, std::ostream* os) { *os << row.name; }

class Grouping : public CabinetAtPlane, public ::testing::WithParamInterface<GroupRow>
{
};

TEST_P(Grouping, PutsEachEntityInOneGroup)
{
    const GroupRow& row = GetParam();
    // A wrong hole name throws from at(), while a wrong board name gives null and stops at the
    // assertion below.
    const IEntity* entity = row.isHole ? static_cast<IEntity*>(holes.at(row.entity)) : board(row.entity);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(groupOf(getGroupedEntitiesInAssembly(plane()), entity), row.group);
}

INSTANTIATE_TEST_SUITE_P(
    ShrinkStretch, Grouping,
    ::testing::Values(GroupRow{"BoardBeforeThePlaneIsKept", "Left", false, "kept"},
                      GroupRow{"BoardBeyondThePlaneIsShifted", "Right", false, "shift"},
                      GroupRow{"BoardAcrossThePlaneIsStretched", "Shelf", false, "stretch"},
                      GroupRow{"BoardTouchingThePlaneFaceIsShiftedNotStretched", "Divider", false, "shift"},
                      GroupRow{"FlatBoardInTheFlatPlaneIsInThePlaneGroup", "Flat", false, "plane"},
                      GroupRow{"TurnedBoardAcrossThePlaneIsInTheStretchGroup", "Turned", false, "stretch"},
                      GroupRow{"SurfaceHoleBeyondIsShifted", "surface beyond", true, "shift"},
                      GroupRow{"EdgeHoleBeyondOnAForwardEdgeIsShifted", "front edge beyond", true, "shift"},
                      GroupRow{"EdgeHoleBeforeOnAForwardEdgeStays", "front edge before", true, "kept"},
                      GroupRow{"EdgeHoleBeforeOnABackwardEdgeIsShifted", "back edge before", true, "shift"},
                      GroupRow{"EdgeHoleBeyondOnABackwardEdgeStays", "back edge beyond", true, "kept"}),
    [](const ::testing::TestParamInfo<GroupRow>& info) { return std::string(info.param.name); });

TEST_F(CabinetAtPlane, AStretchMovesWhatIsBeyondAndLengthensWhatCrossesInOneUndoStep)
{
    // The textual state before the change, compared after the undo to show that nothing is left
    // over from any of the nested updates.
    const std::string before = dump();
    const int counter = controller->commandCounter();
    // The last argument chooses the end that grows: false moves the far end, true the end toward
    // the start.
    ASSERT_TRUE(run(buildStretchCommand(plane(), getGroupedEntitiesInAssembly(plane()), 50, false)));
    // However many boards and holes change, the controller counts one command.
    EXPECT_EQ(controller->commandCounter(), counter + 1);

    EXPECT_DOUBLE_EQ(cabinet->getDimensions().y, 650);
    EXPECT_DOUBLE_EQ(cabinet->getCoordinates().y, 0) << "the cabinet grows at its far end";
    EXPECT_DOUBLE_EQ(board("Left")->getCoordinates().y, 0);
    // Beyond the plane, so it moves by the full 50: 582 + 50 = 632. The Divider goes from 300 to
    // 350 in the same way and keeps its thickness.
    EXPECT_DOUBLE_EQ(board("Right")->getCoordinates().y, 632);
    EXPECT_DOUBLE_EQ(board("Divider")->getCoordinates().y, 350);
    EXPECT_DOUBLE_EQ(board("Divider")->getDimensions().y, 18);
    // A crossing board keeps its start and takes the 50 as length, 564 + 50 = 614, so it still
    // ends at Right's inner face, 632.
    EXPECT_DOUBLE_EQ(shelf->getCoordinates().y, 18);
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 614);
    // A board lying in the plane neither moves nor changes size.
    EXPECT_DOUBLE_EQ(board("Flat")->getCoordinates().y, 300);
    EXPECT_DOUBLE_EQ(board("Turned")->getDimensions().y, 200) << "turned off the axis, it keeps its length";
    EXPECT_DOUBLE_EQ(board("Turned")->getCoordinates().y, 200);
    // Along the shelf's front edge the beyond hole moves; along its back edge, measured from the
    // far end, the hole before the plane moves.
    EXPECT_DOUBLE_EQ(holes["surface beyond"]->getCoordinates().y, 450);
    // The shelf's start stays at 18, so a hole measured from it needs a new distance to follow the
    // far part: 350 + 50.
    EXPECT_DOUBLE_EQ(holes["front edge beyond"]->getCoordinates().y, 400);
    EXPECT_DOUBLE_EQ(holes["front edge before"]->getCoordinates().y, 100);
    // The edge now starts at 632. Raising the distance to 450 keeps the hole at 632 - 450 = 182 in
    // the cabinet, where it was.
    EXPECT_DOUBLE_EQ(holes["back edge before"]->getCoordinates().y, 450);
    // With its distance unchanged this hole goes from 582 - 100 = 482 to 632 - 100 = 532, carried
    // along by the moved end.
    EXPECT_DOUBLE_EQ(holes["back edge beyond"]->getCoordinates().y, 100);

    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
    controller->Redo();
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 614);
    EXPECT_DOUBLE_EQ(board("Right")->getCoordinates().y, 632);
}

TEST_F(CabinetAtPlane, AShrinkMovesWhatIsBeyondBackAndShortensWhatCrosses)
{
    // The amount is negative for a shrink. The last argument lets the container itself shrink; the
    // one before it picks the lower end when true.
    ASSERT_TRUE(run(buildShrinkCommand(plane(), getGroupedEntitiesInAssembly(plane()), -50, false, true)));
    EXPECT_DOUBLE_EQ(cabinet->getDimensions().y, 550);
    EXPECT_DOUBLE_EQ(board("Right")->getCoordinates().y, 532);
    // 564 - 50 = 514, so from 18 it again ends at 532, where Right now starts.
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 514);
    EXPECT_DOUBLE_EQ(holes["surface beyond"]->getCoordinates().y, 350);
}

TEST_F(CabinetAtPlane, ABatchMoveMovesEverythingBeyondAPlaneAtTheStartAndResizesNothing)
{
    // Starts from the shared plane but puts it at the cabinet's origin. Left begins exactly there
    // and still counts as beyond, so even the first board moves.
    StretchPlane atStart = plane();
    atStart.planePosition = Ogre::Vector3::ZERO;
    atStart.batchMove = true;
    // The groups have to come from the same plane as the command, since the plane's position and
    // batchMove decide what is in them.
    const EntityGroups groups = getGroupedEntitiesInAssembly(atStart);
    EXPECT_TRUE(groups.stretch.empty());
    ASSERT_TRUE(run(buildStretchCommand(atStart, groups, 100, false)));

    // The cabinet does grow, by the 100 that its contents move, so Right still ends at its far
    // side: 682 + 18 = 700.
    EXPECT_DOUBLE_EQ(cabinet->getDimensions().y, 700);
    const std::pair<const char*, double> moved[] = {{"Left", 100},    {"Right", 682}, {"Shelf", 118},
                                                    {"Divider", 400}, {"Flat", 400},  {"Turned", 300}};
    for (const auto& [name, position] : moved)
        EXPECT_DOUBLE_EQ(board(name)->getCoordinates().y, position) << name;
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 564) << "nothing is stretched";
    // A hole's coordinate is relative to its board, so an unchanged 400 means that it moved with
    // the shelf. Shifting the hole as well would move it twice.
    EXPECT_DOUBLE_EQ(holes["surface beyond"]->getCoordinates().y, 400) << "holes move with their board";
}

TEST_F(CabinetAtPlane, TheNestedCommandHoldsTheContainerFirstWhenStretchingAndLastWhenShrinking)
{
    const EntityGroups groups = getGroupedEntitiesInAssembly(plane());
    // Writes one letter per child in order: C for an assembly, B for a board, h for a hole and ?
    // for anything else, so an unexpected command shows up in the comparison.
    const auto kinds = [](const CNestedCommands& nested) {
        std::string text;
        for (ICommand* child : nested.children())
            text += dynamic_cast<CUpdateAssemblyCommand*>(child) ? "C"
                    : dynamic_cast<CUpdateBoardCommand*>(child)  ? "B"
                    : dynamic_cast<CUpdateHoleCommand*>(child)   ? "h"
                                                                 : "?";
        return text;
    };
    // Stretch group: Shelf, Turned (walked last first); shift group: Right, the shelf's three
    // moving holes, Divider.
    const std::unique_ptr<CNestedCommands> stretch = buildStretchCommand(plane(), groups, 10, false);
    ASSERT_NE(stretch, nullptr);
    // Container, stretch group, shift group. With the cabinet at 610 first, Right has room to end
    // at 592 + 18 = 610; moved first, it would pass the 600 of the old width.
    EXPECT_EQ(kinds(*stretch), "CBBBhhhB");
    // Child 0 is the container, so child 1 is the first command of the stretch group.
    const auto* last = dynamic_cast<CUpdateBoardCommand*>(stretch->children()[1]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name, "Turned") << "the stretch group is walked from its last entry";
    const std::unique_ptr<CNestedCommands> shrink = buildShrinkCommand(plane(), groups, -10, false, true);
    ASSERT_NE(shrink, nullptr);
    // The shift group now comes before the stretch group and the container is last, so the cabinet
    // does not get narrower than its contents while the children run.
    EXPECT_EQ(kinds(*shrink), "BhhhBBBC");
}

TEST_F(CabinetAtPlane, NoSizeABuiltCommandGivesIsBelowATenth)
{
    // Calls the step that fills the nested command directly with the shelf alone. The command is
    // only inspected, not run, so the shelf itself stays 564 wide.
    EntityWithBBoxList crossing{{shelf, Ogre::AxisAlignedBox()}};
    CNestedCommands nested;
    ApplyStretchCommands(&nested, crossing, -1000, eWidth, Ogre::Vector3(0, 300, 0));
    ASSERT_EQ(nested.children().size(), 1u);
    // 564 - 1000 would be -436; the size is held at 0.1 instead of going to zero or below.
    EXPECT_DOUBLE_EQ(static_cast<CUpdateBoardCommand*>(nested.children()[0])->dimensions.y, 0.1);
}

// An empty cabinet 600 wide at width 2000 of a project 3000 wide, in millimetres.
class EmptyCabinet : public CabinetAtPlane
{
protected:
    // The base SetUp has to run first, since it makes the project that receives this second
    // cabinet. The cabinet covers 2000 to 2600 along the width.
    void SetUp() override
    {
        CabinetAtPlane::SetUp();
        empty = new CAssembly;
        empty->setName("Empty");
        empty->setFractional(false);
        empty->setDimensions({720, 600, 560});
        empty->setCoordinates({0, 2000, 0});
        model()->getCurrentProject()->insertAssembly(empty, -1);
    }

    // Only the container is swapped. The size in the shared plane, 720 by 600 by 560, is also that
    // of the empty cabinet.
    StretchPlane emptyPlane() const
    {
        StretchPlane p = plane();
        p.container = empty;
        return p;
    }

    double width() const { return empty->getDimensions().y; }

    CAssembly* empty = nullptr;
};

TEST_F(EmptyCabinet, GrowsByTheAmountAsFarAsItsParentHasRoom)
{
    // A request that fits comes back unchanged. Toward the far side there is 3000 - 2600 = 400 and
    // toward the start 2000, the limits the next two checks reach.
    EXPECT_DOUBLE_EQ(roomInParent(emptyPlane(), 100, false), 100);
    EXPECT_DOUBLE_EQ(roomInParent(emptyPlane(), 900, false), 400) << "up to the project's far side";
    EXPECT_DOUBLE_EQ(roomInParent(emptyPlane(), 2500, true), 2000) << "up to the project's start";
    ASSERT_TRUE(run(buildStretchCommand(emptyPlane(), getGroupedEntitiesInAssembly(emptyPlane()), 100, false)));
    EXPECT_DOUBLE_EQ(width(), 700);
    // Runs on the cabinet as the first stretch left it, 700 wide, and adds to that width although
    // the plane still says 600. Empty groups are enough, as the container alone changes.
    ASSERT_TRUE(run(buildStretchCommand(emptyPlane(), {}, 100, true)));
    EXPECT_DOUBLE_EQ(width(), 800);
    EXPECT_DOUBLE_EQ(empty->getCoordinates().y, 1900) << "the lower end grows toward the start";
}

TEST_F(EmptyCabinet, AtItsParentsFarSideHasNoRoom)
{
    // 2400 + 600 reaches the project's 3000, so no room is left on that side; at 0 the same holds
    // toward the start.
    empty->setCoordinates({0, 2400, 0});
    EXPECT_DOUBLE_EQ(roomInParent(emptyPlane(), 100, false), 0);
    empty->setCoordinates({0, 0, 0});
    EXPECT_DOUBLE_EQ(roomInParent(emptyPlane(), 100, true), 0);
}

TEST_F(EmptyCabinet, ShrinksByTheSmallerOfItsExtentAndTheAmount)
{
    ASSERT_TRUE(run(buildShrinkCommand(emptyPlane(), {}, -100, false, true)));
    EXPECT_DOUBLE_EQ(width(), 500);
    StretchPlane smaller = emptyPlane();
    // The first shrink left 500, and the plane has to say so, because the extent it carries limits
    // the amount: the smaller of 500 and 800 is taken.
    smaller.containerSize = Ogre::Vector3(720, 500, 560);
    ASSERT_TRUE(run(buildShrinkCommand(smaller, {}, -800, true, true)));
    // 500 - 500 gives 0, which is raised to 0.1. The lower end still moves by the full 500, from
    // 2000 to 2500.
    EXPECT_DOUBLE_EQ(width(), 0.1) << "never below a tenth";
    EXPECT_DOUBLE_EQ(empty->getCoordinates().y, 2500) << "a lower end moves up by what it lost";
}

TEST_F(EmptyCabinet, NothingAffectedCreatesNoCommand)
{
    // With empty groups and the container excluded by the last argument there is nothing to
    // update, so the builder returns null rather than an empty command.
    EXPECT_EQ(buildShrinkCommand(emptyPlane(), {}, -100, false, false), nullptr);
    const int counter = controller->commandCounter();
    EXPECT_FALSE(run(buildShrinkCommand(emptyPlane(), {}, -100, false, false)));
    // An unchanged counter shows that no empty step was added for the user to undo.
    EXPECT_EQ(controller->commandCounter(), counter);
}

} // namespace
