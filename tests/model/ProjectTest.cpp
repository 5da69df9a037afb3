/*
 * Checks the project container itself: its material bookkeeping, cloning, insertion and removal of
 * children, and its walls. Most tests build a fresh fixture, change it through the project or
 * through EntityGraphOperations and read the result back, so no state passes from one test to
 * another. The material test is parameterised with functions that pick a board, since the search
 * has to reach boards at several depths of the tree.
 */
#include "ModelDump.h"
#include "ProjectFixture.h"
#include "TestPrinters.h"

#include "Model/EntityGraphOperations.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// With no times recorded the answer is 5. Materials 7 and 3 then share one time, and 3 wins by its
// smaller id although 7 was set first; one second more is enough for 9 to win.
TEST(Project, LastUsedMaterialIsTheNewestWithTheSmallerIdOnATie)
{
    CProject project;
    EXPECT_EQ(project.getLastUsedMaterialID(), 5);
    EXPECT_TRUE(project.getLastUsedTime(7).isNull());
    const QDateTime t(QDate(2026, 3, 1), QTime(10, 0));
    project.setLastUsedTime(7, t);
    project.setLastUsedTime(3, t);
    EXPECT_EQ(project.getLastUsedMaterialID(), 3);
    project.setLastUsedTime(9, t.addSecs(1));
    EXPECT_EQ(project.getLastUsedMaterialID(), 9);
    EXPECT_EQ(project.getLastUsedTime(7), t);
}

// The values set here differ from the defaults, so a field that is not copied shows up: material
// 4, for instance, could not be mistaken for the fallback 5. The position, the activity timestamp
// and the auxiliary data are expected to stay behind.
TEST(Project, AShallowCloneKeepsTheProjectsOwnDataButNoChildrenOrAuxiliaryData)
{
    ProjectFixture f;
    CProject& p = *f.project;
    p.setId(12);
    p.setStartDate(QDate(2026, 1, 5));
    p.setDueDate(QDate(2026, 2, 5));
    p.setUnits(eUnits::eMetric);
    p.setLastUsedTime(4, QDateTime(QDate(2026, 1, 6), QTime(9, 0)));
    p.setLastActivityTimestamp(QDateTime(QDate(2026, 1, 7), QTime(9, 0)));
    p.addAuxiliaryData("layout", 2);
    p.setCoordinates({1, 2, 3});

    const std::unique_ptr<IProject> copy(p.clone());
    const auto& c = static_cast<const CProject&>(*copy);
    EXPECT_EQ(c.getName(), "Kitchen");
    EXPECT_EQ(c.getId(), 0);
    EXPECT_EQ(c.getStartDate(), QDate(2026, 1, 5));
    EXPECT_EQ(c.getDueDate(), QDate(2026, 2, 5));
    EXPECT_EQ(c.getUnits(), eUnits::eMetric);
    EXPECT_EQ(c.getLastUsedMaterialID(), 4);
    EXPECT_EQ(c.getDimensions(), (geometry::Vec3{2400, 3000, 2000}));
    EXPECT_TRUE(c.getLastActivityTimestamp().isNull());
    EXPECT_FALSE(c.getAuxiliaryData("layout").isValid());
    EXPECT_EQ(c.getCoordinates(), (geometry::Vec3{0, 0, 0}));
    // Counts cannot be negative, so a sum of 0 proves each of the three collections empty.
    EXPECT_EQ(c.getAssembliesCount() + c.walls().size() + c.dimensionDrawings().size(), 0);
    // The second argument of clone() keeps the database id, which the plain call above resets to
    // 0.
    const std::unique_ptr<IProject> kept(p.clone(false, true));
    EXPECT_EQ(kept->getId(), 12);
}

TEST(Project, TakesOnlyAssembliesAndDeletesOnlyByAnAssemblyIdentifier)
{
    ProjectFixture f;
    EXPECT_EQ(EntityGraphOperations::insert(*f.project, new CBoard, -1), -1);
    // A board identifier must leave the assembly in place, even though its first index, 0, is that
    // of an existing assembly.
    EntityGraphOperations::remove(*f.project, ItemIdentifier(0, 0, eBoardInAssembly));
    EXPECT_EQ(f.project->getAssembliesCount(), 1);
    ItemIdentifier identifier;
    EXPECT_TRUE(EntityGraphOperations::buildIdentifier(*f.project, identifier));
    EXPECT_EQ(QString(identifier), "eProjectItem");
    EntityGraphOperations::remove(*f.project, ItemIdentifier(0, eAssemblyItem));
    EXPECT_EQ(f.project->getAssembliesCount(), 0);
    // Removal takes two steps: remove() brings the count to 0, and after removeFromDeleted() the
    // id itself must be unknown to the collection.
    EntityGraphOperations::removeFromDeleted(*f.project, ItemIdentifier(0, eAssemblyItem));
    EXPECT_FALSE(f.project->assemblies().containsId(0));
}

// Each case puts material 42 on one board of the fixture and nowhere else.
class MaterialUse : public ::testing::TestWithParam<std::function<CBoard*(ProjectFixture&)>>
{
};

// The first check makes sure that 42 occurs nowhere in the fixture, otherwise the later ones would
// prove nothing. The parameter is a function because the board exists only once this test has
// built its own fixture.
TEST_P(MaterialUse, IsFoundOnEveryKindOfBoardAndResetWithThem)
{
    ProjectFixture f;
    EXPECT_FALSE(f.project->isMaterialUsed(42));
    CBoard* board = GetParam()(f);
    board->setTextureId(42);
    EXPECT_TRUE(f.project->isMaterialUsed(42));
    f.project->resetMaterialIndiciesForBoards();
    EXPECT_FALSE(f.project->isMaterialUsed(42));
    EXPECT_EQ(board->getTextureId(), 0);
    EXPECT_TRUE(f.project->isMaterialUsed(0));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, MaterialUse,
    ::testing::Values([](ProjectFixture& f) { return f.bottom; },
                      [](ProjectFixture& f) { return f.door->getBoardByID(0); },
                      [](ProjectFixture& f) { return f.door->getHardwareByID(0)->getBoardByID(0); },
                      [](ProjectFixture& f) { return f.drawer->getBoardByID(0); },
                      [](ProjectFixture& f) {
                          // The fixture's drawer holds no hardware, so this case adds a piece with
                          // one board to reach that level.
                          auto* hardware = new CHardware;
                          f.drawer->insertHardware(hardware, -1);
                          hardware->insertBoard(new CBoard, -1);
                          return hardware->getBoardByID(0);
                      },
                      [](ProjectFixture& f) { return f.hinge->getBoardByID(0); }));

// The fixture also has two walls, so the size alone would not show a replacement; the pointer
// comparison with west does. The new walls get the ids 0 and 1, hence the current id 1.
TEST(Project, SetWallsReplacesTheWallsAndMakesTheLastCurrent)
{
    ProjectFixture f;
    auto* south = new CWall;
    south->setWallName("South");
    auto* west = new CWall;
    west->setWallName("West");
    f.project->setWalls({south, west});
    ASSERT_EQ(f.project->walls().size(), 2);
    int current = -1;
    EXPECT_EQ(f.project->walls().getCurrentElem(current), west);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(west->getParent(), f.project.get());

    EntityCollection<IWall> loaded;
    // An explicit id, unlike the -1 used elsewhere, has to survive the move into the project.
    loaded.insert(std::make_unique<CWall>(), 4);
    f.project->setWalls(std::move(loaded));
    EXPECT_EQ(f.project->walls().getCurrentId(), 4);
    EXPECT_EQ(f.project->walls().getElemByID(4)->getParent(), f.project.get());
}

TEST(Project, AWallCopiesItsPointsAndTexts)
{
    CWall wall;
    wall.setId(8);
    wall.setProjectId(12);
    wall.setStartPointX(1);
    wall.setStartPointY(2);
    wall.setEndPointX(3);
    wall.setEndPointY(4);
    wall.setWallName("North");
    wall.setWallNotes("window");
    const std::unique_ptr<IWall> copy(wall.clone());
    EXPECT_EQ(copy->getId(), 0);
    EXPECT_EQ(copy->getProjectId(), 12);
    EXPECT_EQ(ModelDump::of(*copy), ModelDump::of(wall));
    // Compared by hand because the dump leaves the notes out.
    EXPECT_EQ(copy->getWallNotes(), "window");
    EXPECT_EQ(std::unique_ptr<IWall>(wall.clone(false, true))->getId(), 8);
    EXPECT_EQ(EntityGraphOperations::rotationAngleX(wall), 0.0);
}
