// Merging two assemblies: placement in the project, names, one undo step, the cabinet
// builder's prepared assembly, and what a save stores.

#include "CommandPropertyTable.h"
#include "ProjectDatabase.h"

#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"

#include <algorithm>
#include <map>

namespace {

using geometry::Vec3;

// Ids follow insertion order: the fixture's assembly is 0, and the wall unit, added after it, is
// 1.
const ItemIdentifier kBase(0, eAssemblyItem);
const ItemIdentifier kWallUnit(1, eAssemblyItem);

// A second assembly 720 x 400 x 560 with a board named like the fixture's side panel, a
// shelf, a door and a hardware item.
CAssembly* wallUnit(const Vec3& at)
{
    auto* unit = new CAssembly;
    unit->setName("Wall unit");
    // A row id other than 0 makes the unit look already stored. The database fixture below sets it
    // back to 0 before its first save.
    unit->setId(21);
    unit->setDimensions({720, 400, 560});
    // The unit's position in the project. The boards, door and hardware below are placed relative
    // to it, so a merge has to shift their coordinates to keep them where they are.
    unit->setCoordinates(at);
    unit->insertBoard(fixture::board("Side", eWidth, {720, 18, 560}), -1);
    unit->insertBoard(fixture::board("Shelf", eHeight, {18, 364, 540}, {300, 18, 10}), -1);
    auto* flap = new CDoor;
    flap->setName("Flap");
    flap->setDimensions({400, 396, 18});
    flap->setCoordinates({300, 2, 542});
    unit->insertDoor(flap, -1);
    auto* lamp = new CHardware;
    lamp->setName("Lamp");
    lamp->setDimensions({10, 50, 50});
    lamp->setCoordinates({700, 100, 200});
    unit->insertHardware(lamp, -1);
    return unit;
}

// Where every board, door, drawer and hardware item of the project's assemblies sits in the
// project, keyed by kind and name.
std::map<std::string, Vec3> placesInProject(CProject& project)
{
    // Items of the same kind and name share a key, and the later assembly overwrites the earlier.
    // With both assemblies holding a "Side", the entry is the second one's.
    std::map<std::string, Vec3> places;
    for (const auto& entry : project.assemblies().liveElements()) {
        auto& assembly = dynamic_cast<CAssembly&>(*entry.second);
        const Vec3 origin = assembly.getCoordinates();
        // Generic, because the collections hold different element types. An item's project
        // position is its assembly's origin plus its own coordinates: a shelf at y 18 in a unit at
        // y 900 sits at 918.
        auto add = [&](const char* kind, const auto& collection) {
            for (const auto& item : collection.liveElements())
                places[kind + (" " + item.second->getName())] = origin + item.second->getCoordinates();
        };
        add("board", assembly.boards());
        add("door", assembly.doors());
        add("drawer", assembly.drawers());
        add("hardware", assembly.CHardwareMixinCollection::collection());
    }
    return places;
}

// Keeps the collection's order, unsorted, so the tests can check that the second assembly's boards
// come after the first's.
std::vector<std::string> namesOf(const SelectableEntityCollection<IBoard>& boards)
{
    std::vector<std::string> names;
    for (const auto& board : boards.liveElements())
        names.push_back(board.second->getName());
    return names;
}

// Comparing positions as text makes a failed check print the three numbers.
std::string text(const Vec3& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

class MergeAssemblies : public ControllerFixture
{
protected:
    // The project takes over the unit. Call it once, after the base assembly is in place, since
    // kWallUnit expects the unit to get id 1.
    void addWallUnit(const Vec3& at) { project->insertAssembly(wallUnit(at), -1); }

    // The one live assembly after a merge.
    CAssembly* merged() const
    {
        // Gives nullptr unless exactly one assembly is live, so a non-null result also shows that
        // no source assembly was left beside the merged one.
        const auto& live = project->assemblies().liveElements();
        return live.size() == 1 ? dynamic_cast<CAssembly*>(live.begin()->second.get()) : nullptr;
    }
};

// The variable exists so that the call runs during static initialization and adds both forms of
// the merge to the shared command table before any test starts.
const bool registered = addCommandRows({
        {"merge assemblies",
         [](ControllerFixture&, IModel& model, CBoard&) -> ICommand* {
             model.getCurrentProject()->insertAssembly(wallUnit({0, 900, 100}), -1);
             // Undo leaves the first assembly current, as the deletes do.
             model.setCurrentItemIdentifier(kBase);
             return CMergeAssembliesCommand::create(kBase, kWallUnit);
         },
         "5:1 5:1 5:0 ", "5:1u 5:1u 5:0u "},
        {"merge prepared cabinet",
         [](ControllerFixture&, IModel& model, CBoard&) -> ICommand* {
             model.setCurrentItemIdentifier(kBase);
             // The cabinet is freed when this lambda returns, before the command is run, so
             // create() has to take what it needs and must not keep the pointer.
             const std::unique_ptr<CAssembly> cabinet(wallUnit({0, 900, 100}));
             return CMergeAssembliesCommand::create(cabinet.get(), kBase);
         },
         "5:1 5:0 ", "5:1u 5:0u "},
});

} // namespace

TEST_F(MergeAssemblies, EveryItemKeepsItsPlaceInTheProjectAndTheBoxEnclosesBoth)
{
    // The fixture's assembly is 720 x 600 x 560; both stay above the floor.
    struct Case
    {
        const char* name;
        Vec3 first;
        Vec3 second;
        Vec3 position;
        Vec3 dimensions;
    };
    // The box runs from the smaller start to the larger end on each axis. First case, y: the
    // assemblies span 300 to 900 and 800 to 1200, so the result starts at 300 and measures 900.
    // Last case, z: 100 to 660 and 300 to 860 give a start of 100 and a size of 760.
    const std::vector<Case> cases = {
        {"500 to the right", {0, 300, 100}, {0, 800, 100}, {0, 300, 100}, {720, 900, 560}},
        {"overlapping on the left", {0, 300, 100}, {0, 100, 100}, {0, 100, 100}, {720, 800, 560}},
        {"in front and above", {0, 300, 100}, {200, 300, 40}, {0, 300, 40}, {920, 600, 620}},
        {"below, left and behind", {100, 300, 100}, {50, 0, 300}, {50, 0, 100}, {770, 900, 760}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an unmerged project with the fixture's ids, so set-up and tear-down are
        // run inside the loop.
        SetUp();
        assembly->setCoordinates(c.first);
        addWallUnit(c.second);
        // Recorded before the merge, while both assemblies still have their own origins.
        std::map<std::string, Vec3> expected = placesInProject(*project);
        // The second assembly's side comes in as Side_1.
        expected["board Side_1"] = expected["board Side"];
        // The map kept the second assembly's Side under this key, so the first one's place is
        // worked out again from the fixture's pointers.
        expected["board Side"] = assembly->getCoordinates() + side->getCoordinates();

        ASSERT_TRUE(controller->executeCommand(CMergeAssembliesCommand::create(kBase, kWallUnit), nullptr));
        CAssembly* result = merged();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(text(result->getCoordinates()), text(c.position));
        EXPECT_EQ(text(result->getDimensions()), text(c.dimensions));
        for (const auto& [item, place] : placesInProject(*project))
            EXPECT_EQ(text(place), text(expected[item])) << item;
        // The loop above visits only what the merge produced, so an item lost on the way shows up
        // here, as a smaller count.
        EXPECT_EQ(placesInProject(*project).size(), expected.size());
        TearDown();
    }
}

// The first assembly gives the result its name and the leading positions. The second's items
// follow in their own order, and only the clashing Side is renamed.
TEST_F(MergeAssemblies, TheSecondAssemblysItemsFollowTheFirstsUnderUniqueNames)
{
    addWallUnit({0, 900, 100});
    ASSERT_TRUE(controller->executeCommand(CMergeAssembliesCommand::create(kBase, kWallUnit), nullptr));
    CAssembly* result = merged();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getName(), "Base");
    EXPECT_EQ(namesOf(result->boards()), (std::vector<std::string>{"Side", "Bottom", "Back", "Side_1", "Shelf"}));
    int id = -1;
    // Number 0 is the first assembly's own door, so the flap comes in as number 1. The lamp
    // follows the existing hardware in the same way.
    EXPECT_EQ(result->getDoorByNumber(1, id)->getName(), "Flap");
    EXPECT_EQ(result->getHardwareByNumber(1, id)->getName(), "Lamp");
    // Copies are complete: the door's board and the side's holes came along.
    EXPECT_EQ(result->getDoorByNumber(0, id)->boards().size(), 1);
    EXPECT_EQ(result->getBoardByNumber(0, id)->getEdgeByIndex(1)->getHoles().size(), 1);
    // A board still pointing to its old assembly would refer to one that is no longer live in the
    // project.
    for (const auto& board : result->boards().liveElements())
        EXPECT_EQ(board.second->getParent(), result) << board.second->getName();
}

TEST_F(MergeAssemblies, OneUndoBringsBothSourcesBackAndRedoMergesAgainUnderTheSameId)
{
    addWallUnit({0, 900, 100});
    // Taken with both assemblies in place, so the single undo below has to restore the two of them
    // and also remove the merged one.
    const std::string before = ModelDump::of(*project);
    ASSERT_TRUE(controller->executeCommand(CMergeAssembliesCommand::create(kBase, kWallUnit), nullptr));
    ASSERT_NE(merged(), nullptr);
    const int mergedId = merged()->modelId();
    const std::string after = ModelDump::of(*project);

    controller->Undo(false);
    EXPECT_TRUE(sameState(ModelDump::of(*project), before));
    EXPECT_EQ(project->assemblies().getElemByID(mergedId), nullptr);

    controller->Redo();
    ASSERT_NE(merged(), nullptr);
    // Keeping the id lets identifiers made after the first merge still find the assembly after a
    // redo.
    EXPECT_EQ(merged()->modelId(), mergedId);
    EXPECT_TRUE(sameState(ModelDump::of(*project), after));
    // The redo must take both sources out again, not just bring the merged assembly back.
    EXPECT_EQ(project->assemblies().getElemByID(0), nullptr);
    EXPECT_EQ(project->assemblies().getElemByID(1), nullptr);
}

// A factory given unusable input returns nullptr instead of a command that fails later, so callers
// have to check the result before using it.
TEST_F(MergeAssemblies, FactoriesRefuseWhatIsNotAnAssembly)
{
    addWallUnit({0, 900, 100});
    // An empty assembly is enough: in its case the refusal must come from the second argument,
    // which names a door.
    CAssembly cabinet;
    struct Case
    {
        const char* name;
        std::function<CNestedCommands*()> make;
    };
    const std::vector<Case> cases = {
        {"first is a board", [] { return CMergeAssembliesCommand::create(kSide, kWallUnit); }},
        {"second is missing", [] { return CMergeAssembliesCommand::create(kBase, ItemIdentifier(7, eAssemblyItem)); }},
        {"no prepared cabinet", [] { return CMergeAssembliesCommand::create(nullptr, kBase); }},
        {"existing is a door", [&] { return CMergeAssembliesCommand::create(&cabinet, kDoor); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.make(), nullptr) << c.name;
}

TEST_F(MergeAssemblies, APreparedCabinetStaysTheCallersAndOnlyTheExistingAssemblyGoes)
{
    const std::unique_ptr<CAssembly> cabinet(wallUnit({0, 900, 100}));
    const std::string cabinetBefore = ModelDump::of(*cabinet);
    ASSERT_TRUE(controller->executeCommand(CMergeAssembliesCommand::create(cabinet.get(), kBase), nullptr));

    // The same dump and still no parent: the command merged a copy, and the cabinet remains for
    // the caller to free.
    EXPECT_EQ(ModelDump::of(*cabinet), cabinetBefore);
    EXPECT_EQ(cabinet->getParent(), nullptr);
    ASSERT_NE(merged(), nullptr);
    // The existing assembly starts at y 300 and the cabinet ends at 900 + 400 = 1300, which makes
    // 1000.
    EXPECT_EQ(merged()->getDimensions().y, 1000);
    EXPECT_EQ(namesOf(merged()->boards()), (std::vector<std::string>{"Side", "Bottom", "Back", "Side_1", "Shelf"}));
    int id = -1;
    // The shelf was at 18 in a cabinet at 900, so 918 in the project. Measured from the merged
    // origin at 300 that is 618.
    EXPECT_EQ(merged()->getBoardByNumber(4, id)->getCoordinates().y, 618);
}

namespace {

// Swaps the parent's project for one that has never been stored, while addWallUnit() and merged()
// keep working because they go through the same project pointer. The inherited assembly and side
// pointers do not belong to this project, so tests here must not use them.
class MergeAssembliesDatabase : public MergeAssemblies
{
protected:
    void SetUp() override
    {
        MergeAssemblies::SetUp();
        ASSERT_TRUE(database.ready());
        controller->newModel();
        project = new CProject;
        project->setName("Saved");
        project->setProjectDimension({2400, 3000, 2000});
        auto* base = new CAssembly;
        base->setName("Base");
        base->setDimensions({720, 600, 560});
        base->insertBoard(fixture::board("Side", eWidth, {720, 18, 560}), -1);
        project->insertAssembly(base, -1);
        addWallUnit({0, 600, 0});
        // Nothing is stored yet: every row is written new.
        for (const auto& entry : project->assemblies().liveElements()) {
            // The walk below visits the children and not the assembly itself, whose id is
            // therefore reset separately. wallUnit() had set it to 21.
            entry.second->setId(0);
            entry.second->forEachChild([](IEntity& child) {
                child.setId(0);
                return true;
            });
        }
        model()->setCurrentProject(project);
    }

    // "Assembly: board@width, ..." per stored assembly.
    std::vector<std::string> reloaded() const
    {
        CModel fresh;
        // Loads by the live project's row id, so the project must have been saved before this is
        // called.
        fresh.load(0, project->getId());
        std::vector<std::string> lines;
        if (!fresh.getCurrentProject())
            return {"no project"};
        for (const auto& entry : fresh.getCurrentProject()->assemblies().liveElements()) {
            auto& stored = dynamic_cast<CAssembly&>(*entry.second);
            std::vector<std::string> boards;
            // Adding y tells a shifted board from an unshifted one. The cast to int keeps the text
            // short, as in "Shelf@618".
            for (const auto& board : stored.boards().liveElements())
                boards.push_back(board.second->getName() + "@" + std::to_string(int(board.second->getCoordinates().y)));
            std::sort(boards.begin(), boards.end());
            std::string line = stored.getName() + ":";
            for (const std::string& board : boards)
                line += " " + board;
            lines.push_back(line);
        }
        return lines;
    }

    // A member of the fixture, so it is built before SetUp() runs and destroyed after TearDown().
    ProjectDatabase database;
};

} // namespace

// Saves before and after the merge, so the rows of two stored assemblies have to give way to one
// and then return. The unit stands at y 600 and the base at 0, which moves its Shelf from 18 to
// 618 and its Side from 0 to 600. After the undo both are back at their own coordinates.
TEST_F(MergeAssembliesDatabase, ASavedMergeStoresOneAssemblyAndUndoStoresBothAgain)
{
    ASSERT_TRUE(controller->saveModel());
    ASSERT_TRUE(controller->executeCommand(CMergeAssembliesCommand::create(kBase, kWallUnit), nullptr));
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"Base: Shelf@618 Side@0 Side_1@600"}));

    controller->Undo(false);
    ASSERT_TRUE(controller->saveModel());
    std::vector<std::string> restored = reloaded();
    // reloaded() sorts the boards within a line but not the lines, so with two assemblies the
    // order is settled here.
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(restored, (std::vector<std::string>{"Base: Side@0", "Wall unit: Shelf@18 Side@0"}));
}

// The first save already sees the merged state. The undo and redo happen between two saves, so the
// second must find the merged assembly's rows again: storing it anew would add another "Base"
// line.
TEST_F(MergeAssembliesDatabase, ARedoneMergeAfterASaveIsStoredOnce)
{
    ASSERT_TRUE(controller->executeCommand(CMergeAssembliesCommand::create(kBase, kWallUnit), nullptr));
    ASSERT_TRUE(controller->saveModel());
    controller->Undo(false);
    controller->Redo();
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"Base: Shelf@618 Side@0 Side_1@600"}));
}
