// Boxes in the assembly frame, the hole and edge frames, and the update commands of the
// resize tools.

#include "Tools/CollectEntitiesWithBBoxesInAssemblyDelegate.h"
#include "Tools/EntityWithBBox.h"
#include "Tools/ResizeRoutines.h"

#include "../commands/ControllerFixture.h"
#include "../model/ProjectFixture.h"

#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateHoleCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using geometry::Vec3;

namespace {

// Lies outside the edge quadrants 0 to 3, so that one field can name either an edge or the
// surface.
constexpr int kSurface = -1;

// Vectors are compared in their printed form, such as (611,221,543): two of them count as equal
// when they print the same.
std::string text(const Vec3& v)
{
    return ModelDump::vec(v);
}

// A board of that thickness axis whose outline is 400 along outline x and 300 along outline y,
// so that edge k runs in direction quadrant k.
std::unique_ptr<CBoard> quadrantBoard(eDimensionNames thickness)
{
    // Indexed by the enum's value, so this relies on eHeight, eWidth and eDepth being 0, 1 and 2.
    // The 18 stands on the thickness axis in each row.
    const Vec3 sizes[3] = {{18, 400, 300}, {400, 18, 300}, {300, 400, 18}};
    return std::unique_ptr<CBoard>(fixture::board("Board", thickness, sizes[thickness]));
}

struct HoleFrameCase
{
    const char* name;
    eDimensionNames thickness;
    int face; // the edge (its quadrant), or kSurface
    bool round;
    // Place and size as the hole stores them. For an edge hole x runs across the edge face, y
    // along the edge and z into the board; a round hole stores its centre, a rectangular one its
    // corner.
    Vec3 at;
    Vec3 size;
    // The same hole in the frame of the board's box, as minimum corner and extents. A round hole's
    // centre is turned into a corner on the way: in round_width_q2 the centre 44 along a 400 long
    // edge that runs back gives 400 - 44 - 4 = 352.
    Vec3 boxAt;
    Vec3 boxSize;
};

// GoogleTest finds this by its name and prints the case's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const HoleFrameCase& c, std::ostream* os) { *os << c.name; }

class HoleFrame : public ::testing::TestWithParam<HoleFrameCase>
{
};

TEST_P(HoleFrame, ToTheBoardBoxFrameAndBack)
{
    const HoleFrameCase& c = GetParam();
    std::unique_ptr<CBoard> board = quadrantBoard(c.thickness);
    CHole* hole = fixture::hole(c.round ? eRoundHole : eRectangularHole, c.at, c.size, 0, "h");
    int id = -1;
    // The hole has to be in its face before the conversion. The routines get nothing but the hole,
    // so the board's thickness axis and the edge's direction can only come from where it sits.
    if (c.face == kSurface)
        board->getSurfaceByNumber(0, id)->insertHole(hole, -1);
    else
        board->getEdgeByIndex(c.face)->insertHole(hole, -1);

    Vec3 position;
    Vec3 size;
    // Example height_q1: edge 1 stands at the far end of outline x, 400, and runs along z. The
    // hole goes 30 into the board, so y = 400 - 30 = 370, and its place along the edge, 40,
    // becomes z. In height_q2 the edge runs back, so y = 400 - 40 - 20 = 340 and z = 300 - 30 =
    // 270.
    ResizeRoutines::toWorldCoordAndDims(hole, position, size);
    EXPECT_EQ(text(position), text(c.boxAt));
    EXPECT_EQ(text(size), text(c.boxSize));

    // Position and size are converted in place, while the hole only supplies the frame. For a
    // round hole this must also turn the corner back into the centre, for instance (5, 40) into
    // (9, 44).
    ResizeRoutines::fromWorldCoordAndDims(hole, position, size);
    Vec3 stored = c.at;
    // An edge hole starts at the edge face, so its place into the board comes back as 0.
    if (c.face != kSurface)
        stored.z = 0;
    EXPECT_EQ(text(position), text(stored));
    EXPECT_EQ(text(size), text(c.size));
}

// Rectangular edge holes stand at 5 across the edge face and 40 along the edge, 8 by 20,
// 30 deep; round ones are 8 across with their centre at (9, 44). Surface holes stand at
// (10, 20, 3), 30 by 40 by 5.
INSTANTIATE_TEST_SUITE_P(
    ResizeRoutines, HoleFrame,
    ::testing::Values(
        HoleFrameCase{"height_q0", eHeight, 0, false, {5, 40, 0}, {8, 20, 30}, {5, 40, 0}, {8, 20, 30}},
        HoleFrameCase{"height_q1", eHeight, 1, false, {5, 40, 0}, {8, 20, 30}, {5, 370, 40}, {8, 30, 20}},
        HoleFrameCase{"height_q2", eHeight, 2, false, {5, 40, 0}, {8, 20, 30}, {5, 340, 270}, {8, 20, 30}},
        HoleFrameCase{"height_q3", eHeight, 3, false, {5, 40, 0}, {8, 20, 30}, {5, 0, 240}, {8, 30, 20}},
        HoleFrameCase{"width_q0", eWidth, 0, false, {5, 40, 0}, {8, 20, 30}, {40, 5, 0}, {20, 8, 30}},
        HoleFrameCase{"width_q1", eWidth, 1, false, {5, 40, 0}, {8, 20, 30}, {370, 5, 40}, {30, 8, 20}},
        HoleFrameCase{"width_q2", eWidth, 2, false, {5, 40, 0}, {8, 20, 30}, {340, 5, 270}, {20, 8, 30}},
        HoleFrameCase{"width_q3", eWidth, 3, false, {5, 40, 0}, {8, 20, 30}, {0, 5, 240}, {30, 8, 20}},
        HoleFrameCase{"depth_q0", eDepth, 0, false, {5, 40, 0}, {8, 20, 30}, {0, 40, 5}, {30, 20, 8}},
        HoleFrameCase{"depth_q1", eDepth, 1, false, {5, 40, 0}, {8, 20, 30}, {40, 370, 5}, {20, 30, 8}},
        HoleFrameCase{"depth_q2", eDepth, 2, false, {5, 40, 0}, {8, 20, 30}, {270, 340, 5}, {30, 20, 8}},
        HoleFrameCase{"depth_q3", eDepth, 3, false, {5, 40, 0}, {8, 20, 30}, {240, 0, 5}, {20, 30, 8}},
        HoleFrameCase{"round_width_q0", eWidth, 0, true, {9, 44, 0}, {8, 8, 30}, {40, 5, 0}, {8, 8, 30}},
        HoleFrameCase{"round_width_q1", eWidth, 1, true, {9, 44, 0}, {8, 8, 30}, {370, 5, 40}, {30, 8, 8}},
        HoleFrameCase{"round_width_q2", eWidth, 2, true, {9, 44, 0}, {8, 8, 30}, {352, 5, 270}, {8, 8, 30}},
        HoleFrameCase{"round_width_q3", eWidth, 3, true, {9, 44, 0}, {8, 8, 30}, {0, 5, 252}, {30, 8, 8}},
        HoleFrameCase{"round_depth_q2", eDepth, 2, true, {9, 44, 0}, {8, 8, 30}, {270, 352, 5}, {30, 8, 8}},
        HoleFrameCase{"surface_height", eHeight, kSurface, false, {10, 20, 3}, {30, 40, 5}, {3, 20, 10}, {5, 40, 30}},
        HoleFrameCase{"surface_width", eWidth, kSurface, false, {10, 20, 3}, {30, 40, 5}, {20, 3, 10}, {40, 5, 30}},
        HoleFrameCase{"surface_depth", eDepth, kSurface, false, {10, 20, 3}, {30, 40, 5}, {10, 20, 3}, {30, 40, 5}},
        HoleFrameCase{"round_surface_depth", eDepth, kSurface, true, {50, 60, 0}, {8, 8, 12}, {46, 56, 0},
                      {8, 8, 12}}),
    [](const ::testing::TestParamInfo<HoleFrameCase>& info) { return std::string(info.param.name); });

TEST(ResizeRoutines, OnlyEdgesRunningBackAreOpposite)
{
    std::unique_ptr<CBoard> board = quadrantBoard(eDepth);
    // Quadrants 0 and 1 run along the outline's axes, 2 and 3 against them. On the last two a
    // position along the edge counts from the far end of the board's box.
    const bool expected[4] = {false, false, true, true};
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(ResizeRoutines::isOnEdgeWithOppositeDirection(board->getEdgeByIndex(q)), expected[q]) << q;
    int id = -1;
    auto* onSurface = new CHole;
    board->getSurfaceByNumber(0, id)->insertHole(onSurface, -1);
    auto* onBackEdge = new CHole;
    board->getEdgeByIndex(2)->insertHole(onBackEdge, -1);
    EXPECT_FALSE(ResizeRoutines::isOnEdgeWithOppositeDirection(onSurface));
    EXPECT_TRUE(ResizeRoutines::isOnEdgeWithOppositeDirection(onBackEdge));
    // The cast gives the null pointer the hole's type, as the function is called with edges too. A
    // null hole answers false.
    EXPECT_FALSE(ResizeRoutines::isOnEdgeWithOppositeDirection(static_cast<const CHole*>(nullptr)));
}

TEST(ResizeRoutines, BoxesThatOnlyTouchDoNotIntersect)
{
    // The next box shares only the plane x = 10 with this one, and the third reaches half a unit
    // into it on each axis.
    const Ogre::AxisAlignedBox a(0, 0, 0, 10, 10, 10);
    const Ogre::AxisAlignedBox touching(10, 0, 0, 20, 10, 10);
    const Ogre::AxisAlignedBox overlapping(9.5f, 9.5f, 9.5f, 20, 20, 20);
    EXPECT_FALSE(ResizeRoutines::intersects(a, touching));
    EXPECT_FALSE(ResizeRoutines::intersects(touching, a));
    EXPECT_TRUE(a.intersects(touching)) << "the engine's own test counts touching boxes";
    EXPECT_TRUE(ResizeRoutines::intersects(a, overlapping));
    // A null box meets nothing, not even a box with a volume, while the infinite one below counts
    // as overlapping.
    EXPECT_FALSE(ResizeRoutines::intersects(a, Ogre::AxisAlignedBox::BOX_NULL));
    EXPECT_TRUE(ResizeRoutines::intersects(touching, Ogre::AxisAlignedBox::BOX_INFINITE));
}

TEST(ResizeRoutines, PositionsInTheAssemblyFrameAddThePlacingAncestors)
{
    ProjectFixture f;
    int id = -1;
    CBoard* grip = f.door->getHardwareByNumber(0, id)->getBoardByNumber(0, id);
    // Starts at a value other than zero because the call adds to what it is given: x is 1 + 600 +
    // 10 = 611, y is 1 + 218 + 2 = 221 and z is 1 + 542 = 543.
    Vec3 position{1, 1, 1};
    ResizeRoutines::getAbsolutePosInAssembly(grip, position);
    // The grip at 0 in the handle at (600, 218, 0) in the door at (10, 2, 542); the assembly's
    // own place does not count.
    EXPECT_EQ(text(position), "(611,221,543)");
    // Takes the same ancestors off again, so the two calls cancel out and the starting value
    // returns.
    ResizeRoutines::getLocalPosInBoard(grip, position);
    EXPECT_EQ(text(position), "(1,1,1)");
    // The assembly is the origin of its own frame, wherever it stands in the project.
    EXPECT_EQ(text(ResizeRoutines::assemblyPosition(f.assembly)), "(0,0,0)");
    // Without an entity there is nothing to add, and the position stays as it was passed in.
    ResizeRoutines::getAbsolutePosInAssembly(nullptr, position);
    EXPECT_EQ(text(position), "(1,1,1)");
}

struct CollectCase
{
    const char* name;
    int joinery; // -1 none
    int contouring; // -1 none
    bool collected;
};

class CollectedEdge : public ::testing::TestWithParam<CollectCase>
{
};

// Joinery is decisive where there is any. A rabbet, a flipped rabbet or a tenon lists the edge,
// whereas a dado keeps it out even beside a profile. Contouring counts when the joinery is absent
// or is an empty eJoineryNone record.
TEST_P(CollectedEdge, DependsOnTheEdgesJoineryOrContouring)
{
    const CollectCase& c = GetParam();
    ProjectFixture f;
    CBoard* board = fixture::board("Plain", eDepth, {300, 400, 18}, {10, 20, 30});
    f.assembly->insertBoard(board, -1);
    CEdge* edge = board->getEdgeByIndex(0);
    // With -1 the edge gets no record at all, which is a different state from a record whose type
    // is none; the table covers both.
    if (c.joinery >= 0)
        edge->setJoinery(fixture::joinery(c.joinery, 8));
    if (c.contouring >= 0)
        edge->setContouring(fixture::profile(c.contouring));

    EntityWithBBoxList list;
    // The delegate writes into this list while the assembly's children are walked, so the list has
    // to outlive the walk.
    CollectEntitiesWithBBoxesInAssemblyDelegate collect(list);
    f.assembly->forEachChild(collect);

    EXPECT_EQ(EntityWithBBoxUtils::contains(list, edge), c.collected);
    EXPECT_TRUE(EntityWithBBoxUtils::contains(list, board));
    // Edge 1 was given neither record, so it shows that one listed edge does not bring in its
    // neighbours.
    EXPECT_FALSE(EntityWithBBoxUtils::contains(list, board->getEdgeByIndex(1)));
}

INSTANTIATE_TEST_SUITE_P(ResizeRoutines, CollectedEdge,
                         ::testing::Values(CollectCase{"plain", -1, -1, false},
                                           CollectCase{"rabbet", eJoineryRabbet, -1, true},
                                           CollectCase{"rabbet_flipped", eJoineryRabbetFlipped, -1, true},
                                           CollectCase{"old_rabbet", eJoineryRabbetOld, -1, false},
                                           CollectCase{"old_rabbet_flipped", eJoineryRabbetFlippedOld, -1, false},
                                           CollectCase{"dado", eJoineryDado, -1, false},
                                           CollectCase{"tenon", eJoineryTenon, -1, true},
                                           CollectCase{"profile_only", -1, eContouringRoundOver, true},
                                           CollectCase{"dado_with_profile", eJoineryDado, eContouringRoundOver, false},
                                           // Empty records, as every board-details update leaves them.
                                           CollectCase{"profile_with_empty_joinery", eJoineryNone,
                                                       eContouringRoundOver, true},
                                           CollectCase{"empty_records_only", eJoineryNone, eContouringNone, false},
                                           CollectCase{"tenon_with_empty_profile", eJoineryTenon, eContouringNone,
                                                       true}),
                         [](const ::testing::TestParamInfo<CollectCase>& info) { return std::string(info.param.name); });

TEST(ResizeRoutines, CollectedBoxesSitInTheAssemblyFrame)
{
    ProjectFixture f;
    EntityWithBBoxList list;
    CollectEntitiesWithBBoxesInAssemblyDelegate collect(list);
    f.assembly->forEachChild(collect);

    const int door = EntityWithBBoxUtils::find(list, f.door);
    // find() gives an index into the list, or -1 when the entity is missing, so it is checked
    // before it is used as a subscript.
    ASSERT_GE(door, 0);
    // The maximum is place plus size: 10 + 700, 2 + 596 and 542 + 18.
    EXPECT_EQ(list[door].second, Ogre::AxisAlignedBox(10, 2, 542, 710, 598, 560));
    int id = -1;
    CHardware* handle = f.door->getHardwareByNumber(0, id);
    const int inDoor = EntityWithBBoxUtils::find(list, handle);
    ASSERT_GE(inDoor, 0);
    // The handle stands at (600, 218, 0) in the door. Adding the door's place gives (610, 220,
    // 542), so the box does not depend on the assembly's own place.
    EXPECT_EQ(list[inDoor].second, Ogre::AxisAlignedBox(610, 220, 542, 630, 380, 560));
    // The side's contouring on edge 1 spans 20 to 120 along the edge from (720, 0), at the
    // side's place, across the whole thickness.
    const int profiled = EntityWithBBoxUtils::find(list, f.side->getEdgeByIndex(1));
    ASSERT_GE(profiled, 0);
    // The box is flat in x, from 720 to 720, because the edge is a face of the board and has no
    // extent into it.
    EXPECT_EQ(list[profiled].second, Ogre::AxisAlignedBox(720, 0, 20, 720, 18, 120));
    EXPECT_EQ(EntityWithBBoxUtils::find(list, f.assembly), -1) << "the walked container is not listed";
    EXPECT_EQ(EntityWithBBoxUtils::find({}, f.door), -1);
}

TEST(ResizeRoutines, ATurnedBoardsTotalBoxHoldsItsTurnedExtent)
{
    ProjectFixture f;
    CBoard* board = fixture::board("Shelf", eHeight, {18, 300, 500}, {10, 20, 30});
    f.assembly->insertBoard(board, -1);
    EXPECT_EQ(ResizeRoutines::getEntityTotalBBox(board), Ogre::AxisAlignedBox(10, 20, 30, 28, 320, 530));
    // RotAngleZ turns about the height, x in these vectors, so the 300 and the 500 change places.
    board->setRotAngleZ(90);
    const Ogre::AxisAlignedBox turned = ResizeRoutines::getEntityTotalBBox(board);
    // Only the extents follow the turn. The minimum stays at the stored place, even though turning
    // the board about its corner carries part of it to lower y.
    EXPECT_EQ(turned.getMinimum(), Ogre::Vector3(10, 20, 30)) << "placed at its origin";
    EXPECT_NEAR(turned.getSize().y, 500, 1e-3);
    EXPECT_NEAR(turned.getSize().z, 300, 1e-3);
    // The box relative to the parent ignores the turn and equals the one of the unturned board, so
    // the two functions cannot stand in for each other once an item is turned.
    EXPECT_EQ(ResizeRoutines::getEntityBBoxRelativeToParent(board), Ogre::AxisAlignedBox(10, 20, 30, 28, 320, 530));
}

struct StretchCase
{
    const char* name;
    Vec3 angles; // X, Y, Z
    // The offset moves the item and the growth is added to its size; position and size further
    // down are the expected results.
    Vec3 offset;
    Vec3 growth;
    bool force;
    Vec3 position;
    Vec3 size;
};

class StretchOffset : public ::testing::TestWithParam<StretchCase>
{
};

// The offset is applied in each row, turned or not. Growth is dropped when the item is turned
// about an axis other than the one that grows, unless forced: with Z at 30, growth along y leaves
// 500, but growth along x gives 750.
TEST_P(StretchOffset, MovesAndResizesUnlessTurnedOffTheAxis)
{
    const StretchCase& c = GetParam();
    CDoor door;
    door.setCoordinates({10, 20, 30});
    door.setDimensions({700, 500, 18});
    // The angle names do not match the vector's axes: Z turns about the height, x in the vectors,
    // and X about the depth, z. That is why Z at 30 still allows growth along x. In
    // first_changed_axis_decides X is 30 and y is the first axis to grow, so the growth of 7 along
    // z is refused with it.
    door.setRotAngleX(c.angles.x);
    door.setRotAngleY(c.angles.y);
    door.setRotAngleZ(c.angles.z);
    Vec3 position;
    Vec3 size;
    // The results come back through position and size, and they start from the door's stored
    // values: with no offset and no growth these come out unchanged.
    ResizeRoutines::applyStretchOffset(&door, &c.offset, &c.growth, position, size, c.force);
    EXPECT_EQ(text(position), text(c.position));
    EXPECT_EQ(text(size), text(c.size));
}

INSTANTIATE_TEST_SUITE_P(
    ResizeRoutines, StretchOffset,
    ::testing::Values(
        StretchCase{"unturned", {}, {0, -5, 0}, {0, 50, 0}, false, {10, 15, 30}, {700, 550, 18}},
        StretchCase{"nothing_to_do", {0, 0, 30}, {}, {}, false, {10, 20, 30}, {700, 500, 18}},
        StretchCase{"turned_about_another_axis", {0, 0, 30}, {0, -5, 0}, {0, 50, 0}, false, {10, 15, 30},
                    {700, 500, 18}},
        StretchCase{"forced", {0, 0, 30}, {0, -5, 0}, {0, 50, 0}, true, {10, 15, 30}, {700, 550, 18}},
        StretchCase{"turned_about_the_changed_axis", {0, 0, 30}, {-5, 0, 0}, {50, 0, 0}, false, {5, 20, 30},
                    {750, 500, 18}},
        StretchCase{"first_changed_axis_decides", {30, 0, 0}, {0, 0, 0}, {0, 50, 7}, false, {10, 20, 30},
                    {700, 500, 18}}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

// The resize commands run on the controller's model with the fixture project.
class ResizeCommands : public ControllerFixture
{
protected:
    // The dump with the entity's stored place and size put back as they were.
    template <class Entity>
    std::string dumpWithBoxOf(Entity* entity, const Vec3& coordinates, const Vec3& dimensions)
    {
        // Puts the earlier place and size in just for the dump and then restores what the command
        // had written. If the dump equals the one taken before the command, nothing but the box
        // has changed. Restoring matters because the caller goes on to undo the command from the
        // state it left.
        const Vec3 nowAt = entity->getCoordinates();
        const Vec3 nowSize = entity->getDimensions();
        entity->setCoordinates(coordinates);
        entity->setDimensions(dimensions);
        const std::string text = dump();
        entity->setCoordinates(nowAt);
        entity->setDimensions(nowSize);
        return text;
    }
};

TEST_F(ResizeCommands, ContainerCommandsChangeOnlyPlaceAndSizeWhichStayAtLeastATenth)
{
    // Metric, so that the commands write sizes on a grid of thousandths.
    project->setUnits(eUnits::eMetric);
    int id = -1;
    CHardware* hinge = assembly->getHardwareByNumber(0, id);
    CDrawer* drawer = assembly->getDrawerByNumber(0, id);
    const Vec3 shift{0, 5, 0};
    // Larger than the size of any of the four items along y, so the result would be negative and
    // has to stop at the floor of 0.1.
    const Vec3 shrink{0, -1000, 0};
    struct Row
    {
        const char* name;
        IEntity* entity;
        // Builds the command when called, inside the loop. It then reads the entity's values after
        // the row before it has been undone.
        std::function<ICommand*()> make;
    };
    const Row rows[] = {
        {"assembly", assembly,
         [&] {
             return ResizeRoutines::createUpdateCommand<CUpdateAssemblyCommand, CAssembly>(
                     eAssemblyItem, assembly, &shift, &shrink, nullptr, false);
         }},
        {"door", door,
         [&] {
             return ResizeRoutines::createUpdateCommand<CUpdateDoorCommand, CDoor>(eDoorInAssembly, door, &shift,
                                                                                   &shrink, nullptr, false);
         }},
        {"drawer", drawer,
         [&] {
             return ResizeRoutines::createUpdateCommand<CUpdateDrawerCommand, CDrawer>(eDrawerInAssembly, drawer,
                                                                                       &shift, &shrink, nullptr, false);
         }},
        {"hardware", hinge,
         [&] {
             return ResizeRoutines::createUpdateCommand<CUpdateHardwareCommand, CHardware>(
                     eHardwareInAssembly, hinge, &shift, &shrink, nullptr, false);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = dump();
        const Vec3 at = row.entity->getCoordinates();
        const Vec3 size = row.entity->getDimensions();
        // The caller owns the command that the factory returns.
        std::unique_ptr<ICommand> command(row.make());
        ASSERT_TRUE(command);
        command->Do(model());
        EXPECT_EQ(text(row.entity->getCoordinates()), text(at + shift));
        // An exact comparison, which holds because the written size sits on the grid set up by the
        // metric units.
        EXPECT_EQ(row.entity->getDimensions().y, 0.1);
        EXPECT_EQ(row.entity->getDimensions().x, size.x);
        EXPECT_TRUE(sameState(dumpWithBoxOf(row.entity, at, size), before)) << "nothing else changed";
        command->Undo(model());
        // Undo has to bring back the whole state, which also gives the next row its clean start.
        EXPECT_TRUE(sameState(dump(), before));
    }
}

TEST_F(ResizeCommands, BoardCommandKeepsEveryOtherValueAndCarriesTheStretchPoint)
{
    // Values unlike a new board's, so that a command which failed to carry one of them over would
    // show up in the dump.
    side->setBoardNotes("left side");
    side->setCost(true);
    side->setTextureId(7);
    const std::string before = dump();
    const Vec3 shift{5, 0, 0};
    // A null growth leaves the size alone, just as the null shift further down leaves the place
    // alone.
    std::unique_ptr<CUpdateBoardCommand> moved(ResizeRoutines::createUpdateCommand<CUpdateBoardCommand, CBoard>(
            eBoardInAssembly, side, &shift, nullptr, nullptr, false));
    moved->Do(model());
    EXPECT_EQ(text(side->getCoordinates()), "(5,0,0)");
    // These are the side's place and size from before the move.
    EXPECT_TRUE(sameState(dumpWithBoxOf(side, {0, 0, 0}, {720, 18, 560}), before));
    moved->Undo(model());
    EXPECT_TRUE(sameState(dump(), before));

    const Vec3 stretch{0, 0, 300};
    const Vec3 growth{0, 0, 40};
    // This command is never run; its fields are read straight after it is built. The depth becomes
    // 560 + 40 = 600.
    std::unique_ptr<CUpdateBoardCommand> stretched(ResizeRoutines::createUpdateCommand<CUpdateBoardCommand, CBoard>(
            eBoardInAssembly, side, nullptr, &growth, &stretch, false));
    ASSERT_TRUE(stretched->stretchPoint);
    EXPECT_EQ(text(*stretched->stretchPoint), "(0,0,300)");
    EXPECT_EQ(text(stretched->dimensions), "(720,18,600)");
    // An edge as the source still yields a command, but the stretch point is left out of it.
    std::unique_ptr<CUpdateBoardCommand> wrongSource(
            ResizeRoutines::createUpdateCommand<CUpdateBoardCommand, CBoard>(eEdge, side, nullptr, &growth, &stretch,
                                                                              false));
    EXPECT_FALSE(wrongSource->stretchPoint) << "only a board source completes a board command";
    // A null entity gives no command, so a caller must check the result before running it. The
    // extra parentheses keep the commas between the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((ResizeRoutines::createUpdateCommand<CUpdateBoardCommand, CBoard>(eBoardInAssembly, nullptr, &shift,
                                                                                 nullptr, nullptr, false)),
              nullptr);
}

TEST_F(ResizeCommands, EdgeSpansMoveAndShrinkButKeepAFloor)
{
    // Each row sets the span of the profile on edge 1 and then changes it. The change is given
    // along y in some rows and along z in another, and both reach the span.
    struct Case
    {
        const char* name;
        double length;
        double offset;
        Vec3 shift;
        Vec3 growth;
        // The offset stops at 0: 20 - 50 would be -30. The length has a floor that depends on its
        // start: 0.5 - 1 would be -0.5 and stops at 0.2, while a span that starts at 0 stays at 0.
        double newOffset;
        double newLength;
    };
    const Case cases[] = {
        {"short span shrinks to nothing", 0.0, 20, {}, {0, -1, 0}, 20, 0.0},
        {"longer span keeps two tenths", 0.5, 20, {}, {0, -1, 0}, 20, 0.2},
        {"moves and grows", 100, 20, {0, 0, 5}, {0, 0, 30}, 25, 130},
        {"never before the edge's start", 100, 20, {0, -50, 0}, {}, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEdge* edge = side->getEdgeByIndex(1);
        CContouring* profile = edge->contouring();
        ASSERT_TRUE(profile);
        profile->setLenght(c.length);
        profile->setOffset(c.offset);
        // Dumped after the row's own length and offset are set, since that is the state Undo must
        // return to.
        const std::string before = dump();
        std::unique_ptr<CUpdateBoardDetailsCommand> command(
                ResizeRoutines::createUpdateCommand<CUpdateBoardDetailsCommand, CEdge>(eEdge, edge, &c.shift,
                                                                                      &c.growth, nullptr, false));
        command->Do(model());
        // Read through the edge again rather than through the earlier pointer, so the check sees
        // the record the edge holds after the command.
        EXPECT_NEAR(edge->contouring()->getOffset(), c.newOffset, 1e-12);
        EXPECT_NEAR(edge->contouring()->getLenght(), c.newLength, 1e-12);
        // Only the span may change; the profile's own dimensions have to pass through the command
        // untouched.
        EXPECT_EQ(edge->contouring()->getDimension(), (std::vector<double>{6, 15, 3}));
        command->Undo(model());
        EXPECT_TRUE(sameState(dump(), before));
    }
}

TEST_F(ResizeCommands, ATenonBesideAnEmptyProfileRecordTakesTheStretch)
{
    CEdge* edge = side->getEdgeByIndex(1);
    ASSERT_TRUE(edge->contouring());
    // The record stays on the edge but no longer describes a profile, so the command has to look
    // at its type and not just at whether the pointer is set.
    edge->contouring()->setContouringType(eContouringNone);
    auto* tenon = new CJoinery;
    tenon->setJoineryType(eJoineryTenon);
    tenon->setDimension({10});
    tenon->setOffset(20);
    tenon->setLenght(100);
    edge->setJoinery(tenon);
    const Vec3 shift{0, 0, 5};
    const Vec3 growth{0, 0, 30};
    // Noted before the command runs, to show later that the empty record did not take the shift or
    // the growth meant for the tenon.
    const double profileOffset = edge->contouring()->getOffset();
    const double profileLength = edge->contouring()->getLenght();
    std::unique_ptr<CUpdateBoardDetailsCommand> command(
            ResizeRoutines::createUpdateCommand<CUpdateBoardDetailsCommand, CEdge>(eEdge, edge, &shift, &growth,
                                                                                  nullptr, false));
    command->Do(model());
    // The tenon takes both changes: 20 + 5 = 25 and 100 + 30 = 130.
    EXPECT_DOUBLE_EQ(edge->joinery()->getOffset(), 25);
    EXPECT_DOUBLE_EQ(edge->joinery()->getLenght(), 130);
    EXPECT_DOUBLE_EQ(edge->contouring()->getOffset(), profileOffset) << "the empty record stays";
    EXPECT_DOUBLE_EQ(edge->contouring()->getLenght(), profileLength);
}

TEST_F(ResizeCommands, HoleCommandMovesTheHoleInItsBoardsFrame)
{
    // The side's edge 1 runs up the outline (quadrant 1): the hole's position along the edge
    // follows the board's depth.
    CEdge* edge = side->getEdgeByIndex(1);
    int id = -1;
    CHole* dowel = edge->getHoleByNumber(0, id);
    const Vec3 at = dowel->getCoordinates();
    const Vec3 shift{0, 0, 15};
    const Vec3 growth{0, 0, -20};
    std::unique_ptr<CUpdateHoleCommand> command(ResizeRoutines::createUpdateCommand<CUpdateHoleCommand, CHole>(
            eHoleInEdge, dowel, &shift, &growth, nullptr, false));
    command->Do(model());
    // The shift of 15 along the board's z arrives as 15 along the hole's y, its place along the
    // edge.
    EXPECT_EQ(text(dowel->getCoordinates()), text(at + Vec3{0, 15, 0}));
    // The growth of -20 lies along the edge, where a round hole has only its diameter, so the size
    // is left alone.
    EXPECT_EQ(text(dowel->getDimensions()), "(8,8,30)") << "a round hole keeps its footprint";

    CSurface* face = side->getSurfaceByNumber(0, id);
    CHole* slot = face->getHoleByNumber(1, id);
    // Along the board's x, the height. The slot is shorter than 100 that way, so its second size
    // stops at the floor of 0.1.
    const Vec3 shrink{-100, 0, 0};
    std::unique_ptr<CUpdateHoleCommand> shrunk(ResizeRoutines::createUpdateCommand<CUpdateHoleCommand, CHole>(
            eHoleInSurface, slot, nullptr, &shrink, nullptr, false));
    shrunk->Do(model());
    EXPECT_EQ(text(slot->getDimensions()), "(40,0.1,8)") << "the board's height is the hole's second size";
    // The depth into the board lies on another axis and must come through the shrink unchanged.
    EXPECT_EQ(slot->getDepthVal(), 8);
}

} // namespace
