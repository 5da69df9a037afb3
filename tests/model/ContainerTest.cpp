/*
 * Checks the entities that hold other entities (project, assembly, door, drawer, hardware) and the
 * EntityGraphOperations functions that work on any of them. Children get an id from their
 * container and point back to it as parent; names, identifiers, types and absolute positions are
 * worked out from that chain. The tests build small trees by hand or take the ready one from
 * ProjectFixture, change them, and compare fields or whole text dumps. Assemblies also depend on a
 * global current project, which CurrentProject sets up for a single scope.
 */
#include "ModelDump.h"
#include "ProjectFixture.h"
#include "TestPrinters.h"

#include "Model/EntityGraphOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Shared state behind the current project source. It is null whenever no CurrentProject is alive.
CProject* g_currentProject = nullptr;

// Makes the project current for the entity constructors while it lives.
struct CurrentProject
{
    CProject project;

    // Only one instance may live at a time, since the destructor resets the global to null and
    // does not bring back an earlier project.
    explicit CurrentProject(geometry::Vec3 size, int databaseId = 77)
    {
        project.setProjectDimension(size);
        project.setId(databaseId);
        g_currentProject = &project;
        CProject::setCurrentProjectSource([] { return g_currentProject; });
    }
    ~CurrentProject()
    {
        // The source is unhooked before the member project is destroyed, so no entity can be
        // handed a project that is already gone.
        CProject::setCurrentProjectSource(nullptr);
        g_currentProject = nullptr;
    }
};

// Sets the size explicitly, because a new assembly otherwise gets 1 x 1 x 1 or the size of
// whichever project is current.
std::unique_ptr<CAssembly> assemblyOf(geometry::Vec3 size, int modelId = 0)
{
    auto assembly = std::make_unique<CAssembly>();
    assembly->setDimensions(size);
    assembly->setModelId(modelId);
    return assembly;
}

} // namespace

TEST(Containers, AnAssemblyTakesTheCurrentProjectsSizeTheOthersStartAtOne)
{
    // Has to come before the CurrentProject below, as it checks the size an assembly gets with no
    // project to ask.
    EXPECT_EQ(CAssembly().getDimensions(), (geometry::Vec3{1, 1, 1}));
    CurrentProject current({720, 600, 560});
    const CAssembly assembly;
    EXPECT_EQ(assembly.getDimensions(), (geometry::Vec3{720, 600, 560}));
    EXPECT_EQ(assembly.getCoordinates(), (geometry::Vec3{0, 0, 0}));
    EXPECT_EQ(CHardware().getDimensions(), (geometry::Vec3{1, 1, 1}));
    EXPECT_EQ(CDoor().getDimensions(), (geometry::Vec3{1, 1, 1}));
    EXPECT_EQ(CDrawer().getDimensions(), (geometry::Vec3{1, 1, 1}));
}

TEST(Containers, UniqueNamesUseTheKindsWord)
{
    const std::vector<std::pair<std::function<IEntity*()>, std::string>> cases = {
        {[] { return new CAssembly; }, "Assembly3"},
        {[] { return new CDoor; }, "Door3"},
        {[] { return new CDrawer; }, "Drawer3"},
        {[] { return new CHardware; }, "Hardware3"},
    };
    for (const auto& [make, expected] : cases) {
        // The factories return raw pointers, so the test takes ownership here and a failed
        // expectation leaks nothing.
        const std::unique_ptr<IEntity> entity(make());
        EntityGraphOperations::generateUniqueName(*entity, 3);
        EXPECT_EQ(entity->getName(), expected);
    }
}

TEST(Containers, IdentifiersFollowTheContainerChain)
{
    auto assembly = assemblyOf({720, 600, 560}, 3);
    auto* door = new CDoor;
    auto* drawer = new CDrawer;
    auto* hardware = new CHardware;
    assembly->insertDoor(door, 1);
    assembly->insertDrawer(drawer, 4);
    assembly->insertHardware(hardware, 2);
    auto* doorHardware = new CHardware;
    door->insertHardware(doorHardware, 2);
    auto* doorBoard = new CBoard;
    doorHardware->insertBoard(doorBoard, 5);

    // An identifier lists the ids from the assembly downwards, then the type. The board with id 5,
    // in hardware 2 of door 1 of assembly 3, reads 3:1:2:5. The type names the containers too, so
    // hardware in a door differs from hardware placed directly in the assembly.
    const std::vector<std::pair<const IEntity*, std::string>> cases = {
        {assembly.get(), "3:eAssemblyItem"},      {door, "3:1:eDoorInAssembly"},
        {drawer, "3:4:eDrawerInAssembly"},        {hardware, "3:2:eHardwareInAssembly"},
        {doorHardware, "3:1:2:eHardwareInDoor"}, {doorBoard, "3:1:2:5:eBoardInHardwareInDoor"},
    };
    for (const auto& [entity, text] : cases) {
        // Filled with unrelated ids and a wrong type, so anything buildIdentifier fails to
        // overwrite shows in the text.
        ItemIdentifier identifier(9, 9, eEdge);
        ASSERT_TRUE(EntityGraphOperations::buildIdentifier(*entity, identifier)) << text;
        EXPECT_EQ(QString(identifier).toStdString(), text);
        EXPECT_EQ(identifier.itemCount, static_cast<int>(identifier.ids.size()));
    }

    // Without a container there is no chain to follow. The function then reports false and must
    // leave the caller's identifier as it was.
    for (const IEntity* orphan : {static_cast<const IEntity*>(new CDoor), static_cast<const IEntity*>(new CHardware)}) {
        ItemIdentifier untouched(9, eEdge);
        EXPECT_FALSE(EntityGraphOperations::buildIdentifier(*orphan, untouched));
        EXPECT_EQ(untouched, ItemIdentifier(9, eEdge));
        delete orphan;
    }
}

TEST(Containers, HardwareTakesItsTypeFromItsContainer)
{
    CAssembly assembly;
    CDoor door;
    CDrawer drawer;
    CBoard board;
    // A missing parent, or one that cannot hold hardware such as a board, gives the invalid type
    // instead of keeping an earlier one.
    const std::vector<std::pair<IEntity*, eElementChangeSource>> cases = {
        {nullptr, eInvalidItem},        {&board, eInvalidItem},         {&assembly, eHardwareInAssembly},
        {&door, eHardwareInDoor}, {&drawer, eHardwareInDrawer},
    };
    for (const auto& [parent, type] : cases) {
        CHardware hardware;
        hardware.setParent(parent);
        EXPECT_EQ(hardware.getType(), type);
    }
}

TEST(Containers, SetDimensionsTellsWhetherTheSizeReallyChanged)
{
    CDoor door;
    door.setDimensions({600, 400, 20});
    EXPECT_TRUE(door.isDimensionsChanged());
    // The flag describes the latest call alone, so setting the same size again clears it.
    door.setDimensions({600, 400, 20});
    EXPECT_FALSE(door.isDimensionsChanged());
    // The comparison is exact: even a difference of 1e-9 counts as a change.
    door.setDimensions({600, 400 + 1e-9, 20});
    EXPECT_TRUE(door.isDimensionsChanged());

    CHardware hardware;
    hardware.setDimensions({10, 20, 30});
    // The copy takes the changed flag along with the size.
    const CHardware copy(hardware);
    EXPECT_TRUE(copy.isDimensionsChanged());

    CAssembly assembly;
    // NaN is unequal to itself, so a size containing it defeats ordinary comparison. The new
    // values have to be stored all the same, here the width of 2.
    assembly.setDimensions({NAN, 1, 1});
    assembly.setDimensions({NAN, 2, 1});
    EXPECT_EQ(assembly.getDimensions().y, 2);
}

TEST(Containers, InsertTakesOnlyTheKindsAContainerHolds)
{
    CProject project;
    CAssembly assembly;
    CDoor door;
    CHardware hardware;
    const std::vector<std::pair<IEntity*, std::function<IEntity*()>>> refused = {
        {&project, [] { return new CBoard; }},           {&assembly, [] { return new CWall; }},
        {&assembly, [] { return new CDimensionDrawing; }}, {&door, [] { return new CDrawer; }},
        {&door, [] { return new CDimensionDrawing; }},   {&hardware, [] { return new CDoor; }},
    };
    // A refused kind is reported as -1, the same value that, as the id argument, asks for a free
    // id.
    for (const auto& [container, make] : refused)
        EXPECT_EQ(EntityGraphOperations::insert(*container, make(), -1), -1);
    // A return value of -1 alone would not show that the child stayed out, so the board lists are
    // checked as well.
    EXPECT_EQ(assembly.boards().size() + door.boards().size() + hardware.boards().size(), 0);

    auto* board = new CBoard;
    // Id 4 is given by hand, which leaves a gap below it. The next free id is one past the
    // highest, 5, and not the first unused number.
    assembly.insertBoard(new CBoard, 4);
    EXPECT_EQ(EntityGraphOperations::insert(assembly, board, -1), 5);
    EXPECT_EQ(board->getParent(), &assembly);
    // Id 5 now belongs to the board inserted above. Asking for a taken id fails and does not
    // replace its owner.
    EXPECT_EQ(EntityGraphOperations::insert(assembly, new CBoard, 5), -1);
    EXPECT_EQ(EntityGraphOperations::insert(door, new CHardware, -1), 0);
    EXPECT_EQ(EntityGraphOperations::insert(project, new CAssembly, -1), 0);
}

TEST(Containers, DeleteAndDiscardGoByTheIdentifiersTypeAndChildId)
{
    ProjectFixture f;
    // Neither call may remove anything: the first names a type that an assembly does not hold
    // directly, the second has the right type but no id for the child.
    EntityGraphOperations::remove(*f.assembly, ItemIdentifier(0, 0, 0, eBoardInDoor));
    EntityGraphOperations::remove(*f.assembly, ItemIdentifier(0, eBoardInAssembly));
    EXPECT_EQ(f.assembly->boards().size(), 3);

    // Removing takes the board out of the live count, from 3 to 2, but keeps it among the saved
    // deleted elements. It is gone for good only after removeFromDeleted.
    EntityGraphOperations::remove(*f.assembly, ItemIdentifier(0, 1, eBoardInAssembly));
    EXPECT_EQ(f.assembly->boards().size(), 2);
    EXPECT_EQ(f.assembly->boards().savedDeletedElements().count(1), 1u);
    EntityGraphOperations::removeFromDeleted(*f.assembly, ItemIdentifier(0, 1, eBoardInAssembly));
    EXPECT_FALSE(f.assembly->boards().containsId(1));

    EntityGraphOperations::remove(*f.door, ItemIdentifier(0, 0, 0, eHardwareInDoor));
    EXPECT_EQ(f.door->hardwareItems().size(), 0);
    EntityGraphOperations::remove(*f.hinge, ItemIdentifier(0, 0, 0, eBoardInHardware));
    EXPECT_EQ(f.hinge->boards().size(), 0);
    // For a project, the single id names the assembly itself, so no further child id is needed.
    EntityGraphOperations::remove(*f.project, ItemIdentifier(0, eAssemblyItem));
    EXPECT_EQ(f.project->getAssembliesCount(), 0);
}

TEST(Containers, DuplicateNamesAreFoundPerKindAndInsideChildren)
{
    ProjectFixture f;
    EXPECT_FALSE(EntityGraphOperations::hasDuplicateChildNames(*f.assembly, false));
    // The board now shares its name with the door's hardware. That is allowed, because names are
    // compared within one kind.
    f.door->getBoardByID(0)->setName("Handle");
    EXPECT_FALSE(EntityGraphOperations::hasDuplicateChildNames(*f.door, false));
    auto* second = new CHardware;
    second->setName("Handle");
    f.door->insertHardware(second, -1);
    EXPECT_TRUE(EntityGraphOperations::hasDuplicateChildNames(*f.door, false));
    // The clash sits inside the door, yet asking the assembly finds it too, so the search goes
    // down into the children.
    EXPECT_TRUE(EntityGraphOperations::hasDuplicateChildNames(*f.assembly, false));

    auto* shelf = new CBoard;
    shelf->setName("Shelf");
    f.hinge->insertBoard(shelf, -1);
    // Copying a board keeps its name, which makes the copy a duplicate as soon as both are in the
    // same hardware.
    f.hinge->insertBoard(new CBoard(*shelf), -1);
    EXPECT_TRUE(EntityGraphOperations::hasDuplicateChildNames(*f.hinge, false));
}

struct MirrorCase
{
    const char* name;
    std::function<IEntity*(ProjectFixture&)> setUp;
    // Expected width position. For an item in a container it is the container's width minus the
    // old position minus the item's own width.
    double widthAfter;
};

class ContainerMirror : public ::testing::TestWithParam<MirrorCase>
{
};

TEST_P(ContainerMirror, ReflectsTheItemsBoxInsideItsContainer)
{
    ProjectFixture f;
    // The set-up moves and resizes items, so it has to run before the position is recorded.
    IEntity* item = GetParam().setUp(f);
    const geometry::Vec3 before = item->getCoordinates();
    const std::string inside = ModelDump::of(*static_cast<CBoard*>(f.door->getBoardByID(0)));
    EntityGraphOperations::mirror(*item, eWidth);
    EXPECT_EQ(item->getCoordinates(), (geometry::Vec3{before.x, GetParam().widthAfter, before.z}));
    // A door must also have its contents mirrored. Its first board has to differ from the dump
    // taken before, as moving the door's box alone would leave that board unchanged.
    if (item == f.door) {
        EXPECT_NE(ModelDump::of(*f.door->getBoardByID(0)), inside);
    }
}

// Worked out for the first three rows: 2000 - 100 - 600 = 1300, 1000 - 100 - 300 = 600 and 600 -
// 10 - 50 = 540. The widths of 600 for the assembly come from ProjectFixture.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ContainerMirror,
    ::testing::Values(
        MirrorCase{"AssemblyInAProject",
                   [](ProjectFixture& f) {
                       f.project->setProjectDimension({2400, 2000, 2000});
                       f.assembly->setCoordinates({0, 100, 0});
                       return static_cast<IEntity*>(f.assembly);
                   },
                   1300},
        MirrorCase{"DoorInAnAssembly",
                   [](ProjectFixture& f) {
                       f.assembly->setDimensions({720, 1000, 560});
                       f.door->setCoordinates({10, 100, 542});
                       f.door->setDimensions({700, 300, 18});
                       return static_cast<IEntity*>(f.door);
                   },
                   600},
        MirrorCase{"HardwareInAnAssembly",
                   [](ProjectFixture& f) {
                       f.hinge->setCoordinates({100, 10, 520});
                       f.hinge->setDimensions({40, 50, 20});
                       return static_cast<IEntity*>(f.hinge);
                   },
                   540},
        MirrorCase{"AssemblyWithoutParent",
                   [](ProjectFixture& f) {
                       f.assembly->setParent(nullptr);
                       return static_cast<IEntity*>(f.assembly);
                   },
                   300}),
    [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.name); });

TEST(Containers, AQuarterTurnOfADoorMovesItsBoardsAndHalfTurnsComeBack)
{
    CDoor door;
    door.setDimensions({600, 400, 300});
    CBoard* board = fixture::board("Rail", eDepth, {100, 50, 18}, {0, 10, 20});
    door.insertBoard(board, -1);
    const std::string before = ModelDump::of(door);

    door.Rotate(eRotate90);
    EXPECT_EQ(door.getDimensions(), (geometry::Vec3{600, 300, 400}));
    // The new width position is measured from the far side of the old depth: 300 - 20 - 18 = 262.
    // The old width position, 10, becomes the depth position unchanged.
    EXPECT_EQ(board->getCoordinates(), (geometry::Vec3{0, 300 - 20 - 18, 10}));
    EXPECT_EQ(board->getDimensions(), (geometry::Vec3{100, 18, 50}));

    // A turn of 270 degrees has to undo the 90 degree turn exactly, in the door and in its board,
    // since the dumps are compared as text.
    door.Rotate(eRotate270);
    EXPECT_EQ(ModelDump::of(door), before);
    door.Rotate(eRotate180);
    door.Rotate(eRotate180);
    EXPECT_EQ(ModelDump::of(door), before);
}

TEST(Containers, AQuarterTurnOfAnAssemblyExchangesWidthAndDepthAndPlacesEveryChild)
{
    auto assembly = assemblyOf({720, 600, 400});
    CBoard* board = fixture::board("Back", eDepth, {720, 600, 18});
    assembly->insertBoard(board, -1);
    auto* drawer = new CDrawer;
    drawer->setDimensions({100, 200, 300});
    drawer->setCoordinates({50, 10, 20});
    assembly->insertDrawer(drawer, -1);

    assembly->Rotate(eRotate90);

    EXPECT_EQ(assembly->getDimensions(), (geometry::Vec3{720, 400, 600}));
    // The back panel lay at depth 0 and is 18 thick, so it ends up at width 400 - 0 - 18 = 382,
    // against the opposite side.
    EXPECT_EQ(board->getCoordinates(), (geometry::Vec3{0, 382, 0}));
    EXPECT_EQ(board->getBoardThicknessDirection(), eWidth);
    EXPECT_EQ(drawer->getCoordinates(), (geometry::Vec3{50, 400 - 20 - 300, 10}));
    EXPECT_EQ(drawer->getDimensions(), (geometry::Vec3{100, 300, 200}));
    // Turning changes the assembly's size and the places of its children, but not its own
    // position.
    EXPECT_EQ(assembly->getCoordinates(), (geometry::Vec3{0, 0, 0}));
}

TEST(Containers, CuttingEmptySpaceKeepsTheChildrenWhereTheyAreInTheProject)
{
    auto assembly = assemblyOf({720, 600, 560});
    assembly->setCoordinates({10, 0, 0});
    CBoard* shelf = fixture::board("Shelf", eHeight, {18, 600, 560}, {50, 0, 0});
    assembly->insertBoard(shelf, -1);
    auto* hardware = new CHardware;
    hardware->setDimensions({40, 40, 20});
    hardware->setCoordinates({300, 100, 500});
    assembly->insertHardware(hardware, -1);

    // The lowest child starts at height 50, so 50 is cut off. The assembly rises from 10 to 60 and
    // each child drops by 50 inside it, which leaves the shelf at 60 in the project, as before.
    assembly->cutEmptySpace(eBottomSide, 0, true);
    EXPECT_EQ(assembly->getCoordinates(), (geometry::Vec3{60, 0, 0}));
    EXPECT_EQ(assembly->getDimensions(), (geometry::Vec3{670, 600, 560}));
    EXPECT_EQ(shelf->getCoordinates(), (geometry::Vec3{0, 0, 0}));
    EXPECT_EQ(hardware->getCoordinates(), (geometry::Vec3{250, 100, 500}));

    // Cutting at the top moves nothing. The height shrinks to the top of the highest child, the
    // hardware at 250 + 40 = 290.
    assembly->cutEmptySpace(eTopSide, 0, true);
    EXPECT_EQ(assembly->getDimensions(), (geometry::Vec3{290, 600, 560}));

    // With no children there is nothing to measure against, and the cut is the 20 passed in.
    auto empty = assemblyOf({720, 600, 560});
    empty->cutEmptySpace(eBottomSide, 20, true);
    EXPECT_EQ(empty->getDimensions(), (geometry::Vec3{700, 600, 560}));
    EXPECT_EQ(empty->getCoordinates(), (geometry::Vec3{20, 0, 0}));
}

TEST(Containers, CopyFromEntityTakesTheSourcesStateAndChildrenButCanKeepItsOwnId)
{
    ProjectFixture f;
    const std::unique_ptr<IAssembly> saved(f.assembly->clone(true, true));
    // Turned after the clone was taken, so the size check below tells whether the saved state
    // really came back; a turned assembly would measure 720 x 560 x 600.
    f.assembly->Rotate(eRotate90);
    f.assembly->setId(55);
    f.assembly->copyFromEntity(static_cast<CAssembly*>(saved.get()), true, false);

    // With false as the last argument the assembly keeps its own id of 55. Parent and model id are
    // not protected in this way and change with the copy.
    EXPECT_EQ(f.assembly->getId(), 55);
    EXPECT_EQ(f.assembly->getParent(), nullptr);
    EXPECT_EQ(f.assembly->modelId(), -1);
    EXPECT_EQ(f.assembly->getDimensions(), (geometry::Vec3{720, 600, 560}));
    // The copied children must point to the assembly that now holds them and not to the clone,
    // which owns its own set. The next check repeats this one level down, for the board inside the
    // door.
    for (const auto& entry : f.assembly->boards().liveElements())
        EXPECT_EQ(entry.second->getParent(), f.assembly);
    EXPECT_EQ(f.assembly->getDoorByID(0)->getBoardByID(0)->getParent(), f.assembly->getDoorByID(0));

    CHardware hardware;
    hardware.copyFromEntity(f.assembly->getHardwareByID(0), true, true);
    EXPECT_EQ(hardware.getBoardByID(0)->getParent(), &hardware);
    // The parent is copied from the source, so this hardware names the assembly as its parent
    // although it was never inserted there.
    EXPECT_EQ(hardware.getParent(), f.assembly);
}

TEST(Containers, AHardwareItemBecomesAnAssemblyOfTheCurrentProject)
{
    ProjectFixture f;
    // Created after the fixture, so it is current for the conversion below but not while the
    // fixture's own entities are built. Its size differs from the hinge's, which shows that the
    // new assembly keeps the hinge's size.
    CurrentProject current({2400, 3000, 2000}, 31);
    f.hinge->setId(88);
    f.hinge->setRotAngleZ(90);
    f.hinge->setFractional(true);
    auto* drawing = new CDimensionDrawing;
    drawing->setName("Hinge plan");
    // A nonzero id, so that the reset to 0 in the converted copy can be seen.
    drawing->setId(70);
    f.hinge->insertDimensionDrawing(drawing, -1);

    const CAssembly assembly(*f.hinge);

    EXPECT_EQ(assembly.getName(), "Hinge");
    // The hinge has id 88, but the assembly is a new entity and starts at 0, as do the copied
    // board and drawing.
    EXPECT_EQ(assembly.getId(), 0);
    EXPECT_EQ(assembly.modelId(), f.hinge->modelId());
    EXPECT_EQ(assembly.getCoordinates(), f.hinge->getCoordinates());
    EXPECT_EQ(assembly.getDimensions(), f.hinge->getDimensions());
    EXPECT_EQ(assembly.getRotAngleZ(), 90);
    EXPECT_TRUE(assembly.isFractional());
    EXPECT_EQ(assembly.getParent(), &current.project);
    EXPECT_EQ(assembly.getProjectId(), 31);
    EXPECT_EQ(assembly.getParentId(), 31);
    ASSERT_EQ(assembly.boards().size(), 1);
    const CBoard* plate = assembly.getBoardByID(0);
    EXPECT_EQ(plate->getName(), "Plate");
    EXPECT_EQ(plate->getId(), 0);
    EXPECT_EQ(plate->getParent(), &assembly);
    // The board's type follows its new container: what was a board in hardware is now a board in
    // an assembly.
    EXPECT_EQ(plate->getType(), eBoardInAssembly);
    ASSERT_EQ(assembly.dimensionDrawings().size(), 1);
    EXPECT_EQ(assembly.getDimensionDrawingByID(0)->getId(), 0);
    // The conversion copies and does not move: the hinge still has its board, and that board still
    // points to the hinge.
    EXPECT_EQ(f.hinge->boards().size(), 1);
    EXPECT_EQ(f.hinge->getBoardByID(0)->getParent(), f.hinge);
}

TEST(Containers, AbsoluteCoordinatesAddUpTheContainersBelowTheProject)
{
    ProjectFixture f;
    f.assembly->setCoordinates({10, 20, 30});
    f.door->setCoordinates({1, 2, 3});
    double h = 0, w = 0, d = 0;
    f.hinge->getParentAbsoluteCoords(h, w, d);
    EXPECT_EQ((geometry::Vec3{h, w, d}), (geometry::Vec3{10, 20, 30}));
    // This hardware sits in the door, so both containers count: 10 + 1, 20 + 2 and 30 + 3. The
    // hinge above sits directly in the assembly and gets that position alone.
    f.door->getHardwareByID(0)->getParentAbsoluteCoords(h, w, d);
    EXPECT_EQ((geometry::Vec3{h, w, d}), (geometry::Vec3{11, 22, 33}));
}

TEST(Containers, SlantedBoardsAreFoundAtEveryLevel)
{
    ProjectFixture f;
    EXPECT_FALSE(f.assembly->containSlanted());
    auto* slant = new CSlantingData;
    slant->setVerticalOffset(4);
    // The slanted board lies three levels below the assembly, inside hardware inside the door.
    // Both containers above have to report it, while the drawer beside the door must not.
    f.door->getHardwareByID(0)->getBoardByID(0)->setSlantingData(slant);
    EXPECT_TRUE(f.door->containSlanted());
    EXPECT_TRUE(f.assembly->containSlanted());
    EXPECT_FALSE(f.drawer->containSlanted());
}
