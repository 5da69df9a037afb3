/*
 * Checks deep cloning, mirroring and turning on the whole fixture project. Round trips compare
 * text dumps taken before and after a series of transforms that should cancel out. Since an error
 * that undoes itself would pass such a test, a further table gives the exact boxes expected after
 * a single transform, for the assembly, its children and three entities one level further down.
 * Each case builds its own fixture, because the transforms change the tree in place.
 */
#include "ModelDump.h"
#include "ProjectFixture.h"
#include "TestPrinters.h"

#include "Model/EntityGraphOperations.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every entity below the root, with the parent it names.
void collectParents(IEntity& root, std::vector<std::pair<IEntity*, IEntity*>>& out)
{
    // The callback returns true on every call, because the walk has to cover the whole tree.
    root.forEachChild([&out](IEntity& child) {
        out.emplace_back(&child, child.getParent());
        return true;
    });
}

// Compares addresses only and never dereferences the candidate, so null simply gives false. The
// root counts as inside, since its direct children name it as their parent.
bool isInside(IEntity* candidate, IEntity& root)
{
    if (candidate == &root)
        return true;
    bool found = false;
    root.forEachChild([&](IEntity& child) {
        found = found || &child == candidate;
        return true;
    });
    return found;
}

} // namespace

// The dump shows neither database ids nor parent links, so both are checked entity by entity after
// the texts have matched. A parent that still pointed into the source tree would fail isInside().
TEST(ProjectTransforms, DeepCloneGivesTheSameTreeWithFreshIdsAndParentsInsideTheCopy)
{
    ProjectFixture f;
    const std::unique_ptr<IEntity> copy(EntityGraphOperations::clone(*f.project, true, false));
    ASSERT_TRUE(copy);
    EXPECT_EQ(ModelDump::of(*copy), ModelDump::of(*f.project));

    std::vector<std::pair<IEntity*, IEntity*>> links;
    collectParents(*copy, links);
    // Guards the loop below, which would pass without checking anything if the walk found no
    // children.
    ASSERT_GT(links.size(), 50u);
    for (const auto& [child, parent] : links) {
        // An edge owns its profile directly, without a parent link.
        if (child->getTable() == eContouringTable)
            continue;
        EXPECT_TRUE(isInside(parent, *copy)) << ModelDump::of(*child);
        EXPECT_EQ(child->getId(), 0) << ModelDump::of(*child);
    }

    // With the last argument true the database ids are kept: 20 is the one the fixture gives its
    // assembly.
    const std::unique_ptr<IEntity> withIds(EntityGraphOperations::clone(*f.project, true, true));
    EXPECT_EQ(static_cast<CProject&>(*withIds).getAssemblyByID(0)->getId(), 20);
}

class MirrorTwice : public ::testing::TestWithParam<eDimensionNames>
{
};

// The dump covers the whole project although only the assembly is mirrored, since the assembly
// also moves within the project. The check on the first mirror keeps an operation that does
// nothing from passing.
TEST_P(MirrorTwice, AlongEachAxisGivesBackTheOriginal)
{
    ProjectFixture f;
    const std::string before = ModelDump::of(*f.project);
    EntityGraphOperations::mirror(*f.assembly, GetParam());
    const std::string once = ModelDump::of(*f.project);
    EXPECT_NE(once, before);
    EntityGraphOperations::mirror(*f.assembly, GetParam());
    EXPECT_EQ(ModelDump::of(*f.project), before);
}

INSTANTIATE_TEST_SUITE_P(Axes, MirrorTwice, ::testing::Values(eHeight, eWidth, eDepth));

// The turns must add up to whole revolutions, and no shorter run from the start may do so, because
// the test expects a changed dump after every turn but the last. Four turns of 270 make 1080
// degrees, with 270, 180 and 90 left over on the way.
struct TurnSequence
{
    const char* name;
    std::vector<eRotationAngles> turns;
};

class TurnBack : public ::testing::TestWithParam<TurnSequence>
{
};

TEST_P(TurnBack, GivesBackTheOriginal)
{
    ProjectFixture f;
    const std::string before = ModelDump::of(*f.project);
    for (std::size_t i = 0; i < GetParam().turns.size(); ++i) {
        f.assembly->Rotate(GetParam().turns[i]);
        // The last turn is left out here, as it is the one that restores the original.
        if (i + 1 < GetParam().turns.size()) {
            EXPECT_NE(ModelDump::of(*f.project), before) << "after turn " << i;
        }
    }
    EXPECT_EQ(ModelDump::of(*f.project), before);
}

// The last argument names the cases; GoogleTest accepts only unique names made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TurnBack,
    ::testing::Values(TurnSequence{"FourQuarterTurns", {eRotate90, eRotate90, eRotate90, eRotate90}},
                      TurnSequence{"FourThreeQuarterTurns", {eRotate270, eRotate270, eRotate270, eRotate270}},
                      TurnSequence{"TwoHalfTurns", {eRotate180, eRotate180}},
                      TurnSequence{"HalfAndTwoQuarters", {eRotate180, eRotate90, eRotate90}}),
    [](const ::testing::TestParamInfo<TurnSequence>& info) { return std::string(info.param.name); });

// The position is relative to the direct container, and both vectors run in the order height,
// width, depth.
struct Box
{
    geometry::Vec3 at;
    geometry::Vec3 size;
};

// The test indexes the lists without a bounds check, so every case needs six children and three
// grandchildren in the order given below.
struct PlacementCase
{
    const char* name;
    std::function<void(CAssembly&)> transform;
    Box assembly;
    std::vector<Box> children;      // side, bottom, back, door, drawer, hinge
    std::vector<Box> grandchildren; // the door's handle, the drawer's bottom, the hinge's plate
};

class PlacementAfterOneTransform : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(PlacementAfterOneTransform, PutsTheAssemblyAndEveryChildWhereItBelongs)
{
    ProjectFixture f;
    GetParam().transform(*f.assembly);
    EXPECT_EQ(f.assembly->getCoordinates(), GetParam().assembly.at);
    EXPECT_EQ(f.assembly->getDimensions(), GetParam().assembly.size);
    // Has to keep the order of PlacementCase::children, since expected and actual boxes are
    // matched by position alone.
    const std::vector<IEntity*> children = {f.side, f.bottom, f.back, f.door, f.drawer, f.hinge};
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->getCoordinates(), GetParam().children[i].at) << children[i]->getName();
        EXPECT_EQ(children[i]->getDimensions(), GetParam().children[i].size) << children[i]->getName();
    }
    const std::vector<IEntity*> inner = {f.door->getHardwareByID(0), f.drawer->getBoardByID(0),
                                         f.hinge->getBoardByID(0)};
    for (std::size_t i = 0; i < inner.size(); ++i) {
        EXPECT_EQ(inner[i]->getCoordinates(), GetParam().grandchildren[i].at) << inner[i]->getName();
        EXPECT_EQ(inner[i]->getDimensions(), GetParam().grandchildren[i].size) << inner[i]->getName();
    }
}

// Mirrors and half turns keep every size, so their cases share these constants.
const geometry::Vec3 kSide = {720, 18, 560}, kBottom = {18, 564, 560}, kBack = {702, 564, 6},
                     kDoor = {700, 596, 18}, kDrawer = {150, 560, 500}, kHinge = {40, 40, 20};
const geometry::Vec3 kHandle = {20, 160, 18}, kDrawerBottom = {12, 560, 500}, kPlate = {40, 2, 20};
// A quarter or three-quarter turn swaps width and depth and leaves the height: the handle goes
// from {20, 160, 18} to {20, 18, 160}.
const geometry::Vec3 kHandleTurned = {20, 18, 160}, kDrawerBottomTurned = {12, 500, 560}, kPlateTurned = {40, 20, 2};
const geometry::Vec3 kSideTurned = {720, 560, 18}, kBottomTurned = {18, 560, 564}, kBackTurned = {702, 6, 564},
                     kDoorTurned = {700, 18, 596}, kDrawerTurned = {150, 500, 560}, kHingeTurned = {40, 20, 40};

// A mirror puts a box at container size - position - own size along its axis: the assembly goes to
// 2400 - 0 - 720 = 1680 in height, the drawer to 720 - 540 - 150 = 30. A quarter turn makes the
// width position from the depth, 560 - 20 - 500 = 40 for the drawer, and the depth position from
// the old width, 20. A three-quarter turn does the reverse: the hinge gets width 520, its old
// depth, and depth 600 - 18 - 40 = 542. The assembly's own position stays the same in all turns.
INSTANTIATE_TEST_SUITE_P(
    Transforms, PlacementAfterOneTransform,
    ::testing::Values(
        PlacementCase{"MirrorAlongHeight", [](CAssembly& a) { EntityGraphOperations::mirror(a, eHeight); },
                      {{1680, 300, 100}, {720, 600, 560}},
                      {{{0, 0, 0}, kSide}, {{702, 18, 0}, kBottom}, {{0, 18, 554}, kBack},
                       {{10, 2, 542}, kDoor}, {{30, 20, 20}, kDrawer}, {{580, 18, 520}, kHinge}},
                      {{{80, 218, 0}, kHandle}, {{138, 0, 0}, kDrawerBottom}, {{0, 0, 0}, kPlate}}},
        PlacementCase{"MirrorAlongWidth", [](CAssembly& a) { EntityGraphOperations::mirror(a, eWidth); },
                      {{0, 2100, 100}, {720, 600, 560}},
                      {{{0, 582, 0}, kSide}, {{0, 18, 0}, kBottom}, {{18, 18, 554}, kBack},
                       {{10, 2, 542}, kDoor}, {{540, 20, 20}, kDrawer}, {{100, 542, 520}, kHinge}},
                      {{{600, 218, 0}, kHandle}, {{0, 0, 0}, kDrawerBottom}, {{0, 38, 0}, kPlate}}},
        PlacementCase{"MirrorAlongDepth", [](CAssembly& a) { EntityGraphOperations::mirror(a, eDepth); },
                      {{0, 300, 1340}, {720, 600, 560}},
                      {{{0, 0, 0}, kSide}, {{0, 18, 0}, kBottom}, {{18, 18, 0}, kBack},
                       {{10, 2, 0}, kDoor}, {{540, 20, 40}, kDrawer}, {{100, 18, 20}, kHinge}},
                      {{{600, 218, 0}, kHandle}, {{0, 0, 0}, kDrawerBottom}, {{0, 0, 0}, kPlate}}},
        PlacementCase{"QuarterTurn", [](CAssembly& a) { a.Rotate(eRotate90); },
                      {{0, 300, 100}, {720, 560, 600}},
                      {{{0, 0, 0}, kSideTurned}, {{0, 0, 18}, kBottomTurned}, {{18, 0, 18}, kBackTurned},
                       {{10, 0, 2}, kDoorTurned}, {{540, 40, 20}, kDrawerTurned}, {{100, 20, 18}, kHingeTurned}},
                      {{{600, 0, 218}, kHandleTurned}, {{0, 0, 0}, kDrawerBottomTurned}, {{0, 0, 0}, kPlateTurned}}},
        PlacementCase{"HalfTurn", [](CAssembly& a) { a.Rotate(eRotate180); },
                      {{0, 300, 100}, {720, 600, 560}},
                      {{{0, 582, 0}, kSide}, {{0, 18, 0}, kBottom}, {{18, 18, 0}, kBack},
                       {{10, 2, 0}, kDoor}, {{540, 20, 40}, kDrawer}, {{100, 542, 20}, kHinge}},
                      {{{600, 218, 0}, kHandle}, {{0, 0, 0}, kDrawerBottom}, {{0, 38, 0}, kPlate}}},
        PlacementCase{"ThreeQuarterTurn", [](CAssembly& a) { a.Rotate(eRotate270); },
                      {{0, 300, 100}, {720, 560, 600}},
                      {{{0, 0, 582}, kSideTurned}, {{0, 0, 18}, kBottomTurned}, {{18, 554, 18}, kBackTurned},
                       {{10, 542, 2}, kDoorTurned}, {{540, 20, 20}, kDrawerTurned},
                       {{100, 520, 542}, kHingeTurned}},
                      {{{600, 0, 218}, kHandleTurned}, {{0, 0, 0}, kDrawerBottomTurned}, {{0, 0, 38}, kPlateTurned}}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });
