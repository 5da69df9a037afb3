/*
 * Picks boards, containers, edges and surfaces with rays in a small headless scene and checks what
 * the SelectionManager then holds, reports and highlights. A shared fixture builds an assembly
 * with a door, a drawer and a hardware and gives each of the four a board in its own stretch of x,
 * so the x of a downward ray decides what is hit. Table rows name their objects by enum, because
 * the objects exist only once the fixture is set up; the parameterised test turns the names into
 * pointers, fills the buffers and runs one pick. The last test starts an engine of its own to
 * watch the manager come and go.
 */
#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Hardware.h"
#include "MeshBuffers.h"
#include "Project.h"
#include "SelectionManager.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>


#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using render::SelectionManager;
using render::View;
using Selection = SelectionManager::Selection;

// What a row names in the scene: containers and the boards inside them.
enum Target { None, Assembly, Board, Door, DoorBoard, Drawer, DrawerBoard, Hardware, HardwareBoard };
// How a ray meets the scene: straight down onto a board's top face, or nothing at all.
enum Aim { OverBoard, OverDoorBoard, OverDrawerBoard, OverHardwareBoard, OverNothing };

// Containers with boxes of 1 far off to one side, so that rays meet the boards only: the
// assembly's own board at render x 0..100, the door's at 200..300, the drawer's at 400..500
// and the hardware's at 600..700, each z 0..50 and y 0..20.
class SelectionScene : public HeadlessEngineTest
{
protected:
    // The order matters: the engine must run before the manager can be fetched, the material must
    // exist before boards name it, and each parent must exist before its children.
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        engine->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        manager = SelectionManager::instance();
        // A failed assertion here ends SetUp and GoogleTest skips the test body, but TearDown
        // still runs; it then resets empty pointers, which does nothing.
        ASSERT_NE(manager, nullptr);
        project = std::make_unique<render::Project>();
        assembly = container(std::make_unique<render::Assembly>(project.get()));
        door = container(std::make_unique<render::Assembly>(assembly.get(), render::OgreEngine::OT_DOOR));
        drawer = container(std::make_unique<render::Assembly>(assembly.get(), render::OgreEngine::OT_DRAWER));
        hardware = container(std::make_unique<render::Hardware>(assembly.get()));
        // The containers sit at (-500, -500) of their parents; the boards undo that.
        assembly->setPosition(0, 0, 0);
        // The assembly went through container() as well and stood at (-500, -500). Back at the
        // origin, it leaves its three containers at (-500, -500) of the world, which makeBoard
        // counts on.
        assembly->update(render::Object::AllPending);
        board = makeBoard(assembly.get(), 0);
        doorBoard = makeBoard(door.get(), 200);
        drawerBoard = makeBoard(drawer.get(), 400);
        hardwareBoard = makeBoard(hardware.get(), 600);
        // No frame is rendered here, so the nodes' derived positions and world boxes are brought
        // up to date by hand; the rays are tested against those.
        engine->mSceneManager->getRootSceneNode()->_update(true, false);
    }

    // Children go before the parents they were built with, and the base fixture comes last.
    // Leaving this to the members' own destruction would be too late, since that happens only
    // after the base TearDown has run.
    void TearDown() override
    {
        hardwareBoard.reset();
        drawerBoard.reset();
        doorBoard.reset();
        board.reset();
        hardware.reset();
        drawer.reset();
        door.reset();
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    // Sizes, places and updates a new container and hands ownership back. Being a template, it
    // keeps the static type, so a Hardware is returned as a Hardware and not as an Assembly.
    template <class T>
    std::unique_ptr<T> container(std::unique_ptr<T> object)
    {
        object->set(Ogre::Vector3(1, 1, 1));
        object->setPosition(-500, -500, 0);
        object->update(render::Object::AllPending);
        return object;
    }

    // A board at render x worldX .. worldX + 100 of the world, whatever its container.
    std::unique_ptr<render::Board> makeBoard(render::Assembly* parent, float worldX)
    {
        auto made = std::make_unique<render::Board>(parent);
        // The size is given as width, length and thickness; in render axes the length of 50 runs
        // along z and the thickness of 20 along y, which is why the downward rays aim at z = 25.
        made->set(Ogre::Vector3(100, 50, 20), render::Board::ThicknessAlongZ, true);
        made->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
        const bool direct = parent == assembly.get();
        // A board inside a container at (-500, -500) needs 500 added on both axes: the door's
        // board is set to x = 200 + 500 = 700 and y = 500, which puts it at 200 and 0 of the
        // world.
        made->setPosition(direct ? worldX : worldX + 500, direct ? 0 : 500, 0);
        made->update(render::Object::AllPending);
        return made;
    }

    // Turns a row's name into the live object, and None into null. Plain Assembly, Board, Door and
    // the like are enumerators of Target in this file, so the classes need their render:: prefix.
    render::Object* object(Target target) const
    {
        switch (target) {
        case Assembly: return assembly.get();
        case Board: return board.get();
        case Door: return door.get();
        case DoorBoard: return doorBoard.get();
        case Drawer: return drawer.get();
        case DrawerBoard: return drawerBoard.get();
        case Hardware: return hardware.get();
        case HardwareBoard: return hardwareBoard.get();
        default: return nullptr;
        }
    }

    static Ogre::Ray ray(Aim aim)
    {
        // Counts on the order of Aim matching the boards' places, 200 apart: OverBoard is 0 and
        // gives x = 50, OverDoorBoard is 1 and gives 250, OverHardwareBoard is 3 and gives 650. At
        // 900 the ray is past the last board, which ends at 700.
        const float x = aim == OverNothing ? 900.0f : 50.0f + 200.0f * static_cast<float>(aim);
        return Ogre::Ray(Ogre::Vector3(x, 1000, 25), Ogre::Vector3::NEGATIVE_UNIT_Y);
    }

    // A ray along x at mid-thickness onto the assembly board's side wall at x = 0 or x = 100.
    static Ogre::Ray side(bool fromLeft)
    {
        // From the right the ray starts at 150, in the gap between this board's end at 100 and the
        // door's board at 200. Starting further out, it would meet the other boards first.
        return Ogre::Ray(Ogre::Vector3(fromLeft ? -1000.0f : 150.0f, 10, 25),
                         fromLeft ? Ogre::Vector3::UNIT_X : Ogre::Vector3::NEGATIVE_UNIT_X);
    }

    // Reads a sub-mesh's vertex colours back from the detailed mesh. It takes for granted that the
    // sub-mesh has vertex data of its own and that buffer 1 holds one packed 32-bit colour per
    // vertex and nothing else.
    static std::vector<std::uint32_t> colours(const render::Board& shown, unsigned short subMesh)
    {
        const Ogre::SubMesh* sub = shown.mesh(render::Board::DetailedMesh)->getSubMesh(subMesh);
        std::vector<std::uint32_t> out(sub->vertexData->vertexCount);
        sub->vertexData->vertexBufferBinding->getBuffer(1)->readData(0, sizeof(std::uint32_t) * out.size(),
                                                                      out.data());
        return out;
    }

    // Not owned: the manager comes and goes with the engine.
    SelectionManager* manager = nullptr;
    // Parents are declared before their children, so reverse destruction would also be in the
    // right order for whatever TearDown has not reset.
    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<render::Assembly> door;
    std::unique_ptr<render::Assembly> drawer;
    std::unique_ptr<render::Hardware> hardware;
    std::unique_ptr<render::Board> board;
    std::unique_ptr<render::Board> doorBoard;
    std::unique_ptr<render::Board> drawerBoard;
    std::unique_ptr<render::Board> hardwareBoard;
};

// A selection written without pointers, so that a static table can hold it; Processing::entry()
// turns it into a real one.
struct Entry
{
    int buffer;
    Target target;
    int type;
};

// One pick. `before` fills the buffers, `selected` and `deselected` are what the emitted record
// must hold, and `after` is compared for the row's current `buffer` only.
struct ProcessRow
{
    std::string name;
    View::ViewMode mode;
    int filter;
    int buffer;
    std::vector<Entry> before;
    Aim aim;
    bool additive;
    bool result;
    std::vector<Entry> selected;
    std::vector<Entry> deselected;
    std::vector<Entry> after;
};

// The sum of four single bits, 4 + 8 + 16 + 32. It is written as a number, so it has to follow
// when the manager's type flags change.
constexpr int kContainersAndBoards = 60; // door, drawer, hardware, board

std::vector<ProcessRow> processRows()
{
    using S = SelectionManager;
    const View::ViewMode assemblyMode = View::VM_ASSEMBLY;
    // Two pairs of rows are easy to mix up. An additive pick on a board in a selected door takes
    // only the door out, while one on a selected board empties the whole current buffer. The
    // auto-fit row is additive too, yet it selects nothing: the entry in current buffer 1 goes,
    // and the one in buffer 0 is not reported.
    return {
        {"PlainPickOnABoardInADrawerSelectsTheDrawer", assemblyMode, kContainersAndBoards, 0,
         {{0, Board, S::ST_BOARD}}, OverDrawerBoard, false, true,
         {{0, Drawer, S::ST_DRAWER}}, {{0, Board, S::ST_BOARD}}, {{0, Drawer, S::ST_DRAWER}}},
        {"PlainPickOnABoardInADoorSelectsTheDoor", assemblyMode, kContainersAndBoards, 0, {}, OverDoorBoard, false,
         true, {{0, Door, S::ST_DOOR}}, {}, {{0, Door, S::ST_DOOR}}},
        {"PlainPickOnABoardInHardwareSelectsTheHardware", assemblyMode, kContainersAndBoards, 0, {},
         OverHardwareBoard, false, true, {{0, Hardware, S::ST_HARDWARE}}, {}, {{0, Hardware, S::ST_HARDWARE}}},
        {"PlainPickOnAnAssemblyBoardSelectsTheBoard", assemblyMode, kContainersAndBoards, 0, {}, OverBoard, false,
         true, {{0, Board, S::ST_BOARD}}, {}, {{0, Board, S::ST_BOARD}}},
        {"FilterOfBoardsOnlyReachesTheBoardInTheDrawer", assemblyMode, S::ST_BOARD, 0, {}, OverDrawerBoard, false,
         true, {{0, DrawerBoard, S::ST_BOARD}}, {}, {{0, DrawerBoard, S::ST_BOARD}}},
        {"AdditivePickOnABoardOfASelectedDoorTogglesTheDoorOff", assemblyMode, kContainersAndBoards, 0,
         {{0, Board, S::ST_BOARD}, {0, Door, S::ST_DOOR}}, OverDoorBoard, true, true, {},
         {{0, Door, S::ST_DOOR}}, {{0, Board, S::ST_BOARD}}},
        {"AdditivePickAddsToTheBuffer", assemblyMode, kContainersAndBoards, 0, {{0, Board, S::ST_BOARD}},
         OverDoorBoard, true, true, {{0, Door, S::ST_DOOR}}, {},
         {{0, Board, S::ST_BOARD}, {0, Door, S::ST_DOOR}}},
        {"PickOnASelectedBoardClearsTheBufferAndSelectsNothing", assemblyMode, kContainersAndBoards, 0,
         {{0, Board, S::ST_BOARD}, {0, Door, S::ST_DOOR}}, OverBoard, true, true, {},
         {{0, Board, S::ST_BOARD}, {0, Door, S::ST_DOOR}}, {}},
        {"ProjectModeWalksUpToTheAssembly", View::VM_PROJECT, S::ST_ALL, 0, {}, OverDoorBoard, false, true,
         {{0, Assembly, S::ST_ASSEMBLY}}, {}, {{0, Assembly, S::ST_ASSEMBLY}}},
        {"ProjectModeWithoutAssembliesInTheFilterSelectsNothing", View::VM_PROJECT, S::ST_BOARD, 0, {}, OverBoard,
         false, false, {}, {}, {}},
        {"AutoFitPickOnABoardWithAnEntryInAnyBufferClearsOnly", View::VM_ASSEMBLY_AUTOFIT, S::ST_ALL, 1,
         {{1, DoorBoard, S::ST_BOARD}, {0, Board, S::ST_BOARD}}, OverBoard, true, true, {},
         {{1, DoorBoard, S::ST_BOARD}}, {}},
        {"PickOnNothingWithAnEmptyBufferReportsNothing", assemblyMode, S::ST_ALL, 0, {}, OverNothing, false, false,
         {}, {}, {}},
        {"PlainPickOnNothingEmptiesTheBuffer", assemblyMode, S::ST_ALL, 0, {{0, Board, S::ST_BOARD}}, OverNothing,
         false, true, {}, {{0, Board, S::ST_BOARD}}, {}},
        {"OnlyTheCurrentBufferIsCleared", assemblyMode, S::ST_ALL, 0, {{1, Board, S::ST_BOARD}}, OverDoorBoard,
         false, true, {{0, Door, S::ST_DOOR}}, {}, {{0, Door, S::ST_DOOR}}},
    };
}

class Processing : public SelectionScene, public ::testing::WithParamInterface<ProcessRow>
{
protected:
    // The index -1 stands for the object as a whole; surfaces and edges carry the index of the
    // piece.
    Selection entry(const Entry& e) const { return {-1, object(e.target), e.type}; }

    // Makes a key only for buffers that have an entry, which is why the manager's maps go through
    // nonEmpty() before they are compared.
    SelectionManager::BufferMap buffers(const std::vector<Entry>& entries) const
    {
        SelectionManager::BufferMap map;
        for (const Entry& e : entries)
            map[e.buffer].push_back(entry(e));
        return map;
    }

    // Maps differ when one has a key with an empty list and the other lacks the key: {0: [board],
    // 1: []} is not {0: [board]}. Dropping empty lists leaves only real differences.
    static SelectionManager::BufferMap nonEmpty(const SelectionManager::BufferMap& map)
    {
        SelectionManager::BufferMap out;
        for (const auto& [buffer, list] : map) {
            if (!list.empty())
                out[buffer] = list;
        }
        return out;
    }
};

TEST_P(Processing, Pick)
{
    const ProcessRow& row = GetParam();
    // The buffers are filled before the signals are connected, so these selections are not counted
    // among the records of the pick.
    for (const Entry& e : row.before)
        manager->select(e.buffer, entry(e), true);
    manager->setSelectionFilter(row.filter);
    manager->setSelectionBuffer(row.buffer);
    manager->updateSelection(row.mode);
    std::vector<SelectionManager::ActionData> records;
    int plain = 0;
    // Receiver for both connections. It is declared after `records` and `plain`, so it is
    // destroyed first and cuts the connections before the variables that the lambdas refer to are
    // gone.
    QObject context;
    // Two signals share the name selectionChanged; qOverload picks the one with the record here
    // and the one without arguments below.
    QObject::connect(manager, qOverload<const SelectionManager::ActionData&>(&SelectionManager::selectionChanged),
                     &context, [&](const SelectionManager::ActionData& action) {
                         // Checked while the signal is being delivered, since afterwards the two
                         // counts would not tell which signal came first.
                         EXPECT_EQ(plain, 0) << "the record comes first";
                         records.push_back(action);
                     });
    QObject::connect(manager, qOverload<>(&SelectionManager::selectionChanged), &context, [&] { ++plain; });

    EXPECT_EQ(manager->process(ray(row.aim), row.mode, nullptr, row.additive), row.result);

    const bool changed = !row.selected.empty() || !row.deselected.empty();
    // A pick that changes nothing must send neither signal, one that changes something exactly one
    // of each. Asserted, because records[0] is read next.
    ASSERT_EQ(records.size(), changed ? 1u : 0u);
    EXPECT_EQ(plain, changed ? 1 : 0);
    if (changed) {
        EXPECT_EQ(nonEmpty(records[0].selected), buffers(row.selected));
        EXPECT_EQ(nonEmpty(records[0].deselected), buffers(row.deselected));
        EXPECT_EQ(records[0].additive, row.additive);
    }
    // Indexing the temporary map makes an empty list for a missing buffer, so a row with an empty
    // `after` expects an empty buffer.
    EXPECT_EQ(manager->getSelections(row.buffer), buffers(row.after)[row.buffer]);
}

// The rows are built before any fixture exists. Their names become part of the test names, so they
// have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, Processing, ::testing::ValuesIn(processRows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SelectionScene, UndoThenRedoOfAPickRestoresTheBuffers)
{
    // Both entries are made before the connection below, so `record` ends up holding the pick and
    // not these.
    manager->select(0, {-1, board.get(), SelectionManager::ST_BOARD}, true);
    manager->select(1, {-1, door.get(), SelectionManager::ST_DOOR}, true);
    SelectionManager::ActionData record;
    QObject context;
    QObject::connect(manager, qOverload<const SelectionManager::ActionData&>(&SelectionManager::selectionChanged),
                     &context, [&](const SelectionManager::ActionData& action) { record = action; });
    manager->updateSelection(View::VM_ASSEMBLY);
    ASSERT_TRUE(manager->process(ray(OverDrawerBoard), View::VM_ASSEMBLY, nullptr, false));
    // A copy, taken before undo() changes the buffer; redo() must bring back exactly this list.
    const SelectionManager::SelectionList afterPick = manager->getSelections(0);

    manager->undo(record);
    EXPECT_EQ(manager->getSelections(0), (SelectionManager::SelectionList{{-1, board.get(), SelectionManager::ST_BOARD}}));
    EXPECT_EQ(manager->getSelections(1).size(), 1u) << "the other buffer is left alone";
    manager->redo(record);
    EXPECT_EQ(manager->getSelections(0), afterPick);
}

TEST_F(SelectionScene, BuffersHighlightInTheirColoursAndSurfacesAlwaysInTheThird)
{
    // Packs a colour the way the meshes do, so that buffer contents can be compared exactly as
    // integers.
    const auto packed = [](float r, float g, float b) {
        return render::MeshBuffers::packedColour(Ogre::ColourValue(r, g, b, 1));
    };
    manager->select(0, {-1, board.get(), SelectionManager::ST_BOARD}, true);
    manager->select(1, {-1, doorBoard.get(), SelectionManager::ST_BOARD}, true);
    // A surface entry in buffer 0, whose own colour is the first: the expected colour below is
    // nevertheless the third.
    manager->select(0, {0, drawerBoard.get(), SelectionManager::ST_SURFACE}, true);
    EXPECT_EQ(colours(*board, 0).front(), packed(0.11f, 0.67f, 0.25f));
    EXPECT_EQ(colours(*doorBoard, 0).front(), packed(0.5f, 0.5f, 1.0f));
    // The face may start anywhere in its sub-mesh, so the colour is read at the face's first
    // vertex and not at the front of the buffer.
    const render::Group& face = drawerBoard->faceRange(render::Board::DetailedMesh, 0);
    EXPECT_EQ(colours(*drawerBoard, face.subMesh).at(face.vertexStart), packed(0.41f, 0.55f, 0.97f));

    manager->setSelectionBuffer(0);
    // With false only the current buffer is emptied, with true all of them; the result tells
    // whether there was anything to remove. White is the colour of a board without highlight.
    EXPECT_TRUE(manager->deselectAll(false));
    EXPECT_EQ(colours(*board, 0).front(), packed(1, 1, 1));
    EXPECT_EQ(colours(*doorBoard, 0).front(), packed(0.5f, 0.5f, 1.0f)) << "buffer 1 stays";
    EXPECT_TRUE(manager->deselectAll(true));
    EXPECT_FALSE(manager->deselectAll(true)) << "every buffer is empty";
}

TEST_F(SelectionScene, RebuiltObjectsGetTheirHighlightBack)
{
    manager->select(0, {-1, board.get(), SelectionManager::ST_BOARD}, true);
    // The new width of 120 makes update() build the mesh again, and the highlight is vertex colour
    // in that mesh, so it has to be applied anew.
    board->set(Ogre::Vector3(120, 50, 20), render::Board::ThicknessAlongZ, true);
    board->update(render::Object::AllPending);
    EXPECT_EQ(colours(*board, 0).front(), render::MeshBuffers::packedColour(manager->colour(0)));

    manager->select(0, {-1, door.get(), SelectionManager::ST_DOOR}, true);
    door->set(Ogre::Vector3(2, 2, 2));
    door->update(render::Object::AllPending);
    // Containers show their selection through the material of their sub-entity, not through vertex
    // colours as boards do.
    EXPECT_EQ(door->getEntity()->getSubEntity(0)->getMaterialName(), "SystemSelectedAssemblyMaterial");
}

TEST_F(SelectionScene, DestroyedObjectsOfEveryKindLeaveEveryBuffer)
{
    manager->select(0, {-1, door.get(), SelectionManager::ST_DOOR}, true);
    manager->select(2, {-1, doorBoard.get(), SelectionManager::ST_BOARD}, true);
    manager->select(1, {-1, hardware.get(), SelectionManager::ST_HARDWARE}, true);
    // Each board goes before the container it was built in. The pointers are empty afterwards, so
    // the resets in TearDown find nothing left to do.
    doorBoard.reset();
    door.reset();
    hardwareBoard.reset();
    hardware.reset();
    // Looks at all the buffers, not just the three used: an entry left in one would point to a
    // deleted object.
    for (int buffer = 0; buffer < SelectionManager::kBufferCount; ++buffer)
        EXPECT_TRUE(manager->getSelections(buffer).empty()) << buffer;
    EXPECT_FALSE(manager->deselectAll(true));
}

TEST_F(SelectionScene, BoardModeTogglesSingleEdges)
{
    // With edges alone in the filter, a hit on the side wall yields the edge and not the surface
    // or the board.
    manager->setSelectionFilter(SelectionManager::ST_EDGE);
    ASSERT_TRUE(manager->process(side(true), View::VM_BOARD, board.get(), true));
    ASSERT_EQ(manager->getSelections(0).size(), 1u);
    const Selection left = manager->getSelections(0)[0];
    EXPECT_EQ(left.type, SelectionManager::ST_EDGE);
    EXPECT_EQ(left.object, board.get());
    ASSERT_TRUE(manager->process(side(false), View::VM_BOARD, board.get(), true)) << "another edge is added";
    ASSERT_EQ(manager->getSelections(0).size(), 2u);
    EXPECT_NE(manager->getSelections(0)[1].index, left.index);
    // The additive flag is set in all three picks, so the same edge toggles: first left, then left
    // and right, then right alone.
    ASSERT_TRUE(manager->process(side(true), View::VM_BOARD, board.get(), true)) << "the same edge goes";
    ASSERT_EQ(manager->getSelections(0).size(), 1u);
    EXPECT_NE(manager->getSelections(0)[0].index, left.index);
    // The pick that removes an entry leaves no last selection, although the other edge is still in
    // the buffer.
    EXPECT_EQ(manager->getLastSelection().type, SelectionManager::ST_NONE);
}

TEST_F(SelectionScene, WithoutMultiSelectionTheLastCandidateIsKeptEvenWhenEmpty)
{
    manager->setMultiSelection(false);
    manager->setSelectionFilter(SelectionManager::ST_SURFACE);
    ASSERT_TRUE(manager->process(ray(OverBoard), View::VM_BOARD, board.get(), true));
    EXPECT_EQ(manager->getLastSelection().type, SelectionManager::ST_SURFACE);
    manager->setSelectionFilter(SelectionManager::ST_EDGE);
    // A ray onto the top face finds no edge, so the candidate is empty. With multi-selection off
    // it still replaces the surface, even though the pick is additive, and the result is true
    // because the buffer changed.
    EXPECT_TRUE(manager->process(ray(OverBoard), View::VM_BOARD, board.get(), true)) << "the surface was cleared";
    EXPECT_EQ(manager->getLastSelection().type, SelectionManager::ST_NONE);
    EXPECT_TRUE(manager->getSelections(0).empty());
}

TEST_F(SelectionScene, ShownAgainASelectedObjectFollowsTheHandleSwitches)
{
    manager->setShowCoordinateSystem(true);
    manager->select(0, {-1, door.get(), SelectionManager::ST_DOOR}, true);
    door->show(false, false);
    EXPECT_FALSE(door->cornerPointsVisible());
    // Switched while the door is hidden. On being shown again it must follow the switches as they
    // are now: no corner points, but the resize points and the coordinate system.
    manager->setShowCornerPoints(false);
    door->show(true, false);
    EXPECT_FALSE(door->cornerPointsVisible());
    EXPECT_TRUE(door->resizePointsVisible());
    EXPECT_TRUE(door->coordinateSystemVisible());
    drawer->show(true, false);
    EXPECT_FALSE(drawer->resizePointsVisible()) << "an object without an entry is left as it is";
}

TEST_F(SelectionScene, AllHitObjectsLeaveOutTheRoomOnly)
{
    const std::vector<render::Object*> hits = manager->getAllHitObjects(ray(OverDoorBoard), View::VM_NONE, nullptr);
    // find() returns end() for what is missing, so the first check wants the board among the hits
    // and the second wants the project left out.
    EXPECT_NE(std::find(hits.begin(), hits.end(), doorBoard.get()), hits.end());
    EXPECT_EQ(std::find(hits.begin(), hits.end(), project.get()), hits.end());
}

// A plain TEST, since the fixture would already have an engine running and the first check needs
// none.
TEST(SelectionManagerLife, LivesExactlyAsLongAsTheEngine)
{
    EXPECT_EQ(SelectionManager::instance(), nullptr);
    {
        TemporarySettingsStore store;
        // Declared before the session, so that it outlives it: the recording sink writes into this
        // object for as long as the engine logs.
        MessageRecord messages;
        render::EngineSession session;
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, store.path() + "/ogre.log", std::move(setup), messages);
        ASSERT_NE(SelectionManager::instance(), nullptr);
        // The state a new manager starts in. The fixture's tests that set no filter or
        // multi-selection of their own rely on it.
        EXPECT_EQ(SelectionManager::instance()->getSelectionFilter(), SelectionManager::ST_ALL);
        EXPECT_TRUE(SelectionManager::instance()->multiSelection());
        session.stop();
    }
    EXPECT_EQ(SelectionManager::instance(), nullptr);
}

} // namespace
