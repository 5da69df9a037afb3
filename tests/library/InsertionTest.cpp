// Library objects go into the project through the library dialog's Add, over the main
// registry of render objects that the views would show.
#include "LibraryFixture.h"

#include "EngineFixtures.h"

#include "Library/LibraryTableModel.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Scene/GraphicsHolder.h"
#include "Scene/ViewRoutines.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "ui/library/LibraryDialog.h"
#include "ui/widgets/StyledTableView.h"

#include "Project.h"

#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>

namespace {

// Adds to the library fixture a project kept at hand and the render engine behind the registry. A
// test stores its library objects, builds the project with addAssembly(), calls show(), may go
// down a level with enter(), and then calls add().
class Insertion : public LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, settings.path() + "/ogre.log", std::move(setup), messages);
        project = new CProject;
        project->setName("Kitchen");
        project->setProjectDimension({3000, 4000, 2500});
    }

    void TearDown() override
    {
        // The registry is a static that outlives the test, so what show() put there is cleared
        // before the render project and the model go. The engine stops last, once both are gone.
        GraphicsHolder::m_instance.clear_items();
        GraphicsHolder::m_instance.clear();
        shown.reset();
        LibraryTest::TearDown();
        session.stop();
    }

    CAssembly* addAssembly(const std::string& name, geometry::Vec3 size = {700, 600, 500})
    {
        auto* assembly = new CAssembly;
        assembly->setName(name);
        assembly->setDimensions(size);
        project->insertAssembly(assembly, -1);
        return assembly;
    }

    // The project becomes the model's and is shown in the main registry.
    void show()
    {
        model()->setCurrentProject(project);
        QStringList problems;
        // The render project has to exist first, because insertAssembly() below is given it for
        // each assembly.
        shown.reset(ViewRoutines::insertProject(project, ItemIdentifier(eProjectItem, {}), &GraphicsHolder::m_instance,
                                                &problems));
        // Takes in the assemblies the project holds at this moment, so the tests add theirs before
        // show(). getAssemblyByNumber() fills in the id from which the identifier is made.
        for (int n = 0; n < project->getAssembliesCount(); ++n) {
            int id = -1;
            CAssembly* assembly = project->getAssemblyByNumber(n, id);
            ViewRoutines::insertAssembly(assembly, ItemIdentifier(id, eAssemblyItem), shown.get(),
                                         &GraphicsHolder::m_instance, true, &problems);
        }
        ASSERT_TRUE(controller->executeCommand(
            CChangeCurrentLevelCommand::create(eProjectLevel, ItemIdentifier(eProjectItem, {}), false), nullptr));
    }

    // Has to come after show(), which ends by setting the project level and would undo an earlier
    // move.
    void enter(eHierarchyLevelType level, const IEntity& item)
    {
        ItemIdentifier id;
        ASSERT_TRUE(EntityGraphOperations::buildIdentifier(item, id));
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(level, id, false), nullptr));
    }

    // Add on the first row of the category; true when the dialog was accepted.
    bool add(LibraryTableModel::ItemType category)
    {
        dialog = std::make_unique<LibraryDialog>(new LibraryTableModel(category), true);
        dialog->show();
        // Add is disabled until a row is chosen, and click() on a disabled button does nothing.
        dialog->table()->selectRow(0);
        dialog->findChild<QPushButton*>("addButton")->click();
        // A dialog that is still open has the result Rejected, so false covers a refused, a
        // cancelled and an impossible insertion alike.
        return dialog->result() == QDialog::Accepted;
    }

    TemporarySettingsStore settings;
    // Declared before session and so destroyed after it, because the engine's log manager is built
    // on this record.
    MessageRecord messages;
    render::EngineSession session;
    std::unique_ptr<render::Project> shown;
    std::unique_ptr<LibraryDialog> dialog;
    // The model's once shown.
    CProject* project = nullptr;
};

TEST_F(Insertion, AnAssemblyFromABoardLevelGoesToTheProjectCentredAsAnOrdinaryCopyInOneStep)
{
    storeAssembly("Base Cabinet", {700, 600, 500}, 2);
    CAssembly* other = addAssembly("Wall", {400, 400, 400});
    auto* side = new CBoard;
    side->setName("Side");
    side->setDimensions({400, 18, 400});
    other->insertBoard(side, -1);
    show();
    enter(eBoardInAssemblyLevel, *side);
    ASSERT_TRUE(add(LibraryTableModel::Assembly));

    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    ASSERT_EQ(project->getAssembliesCount(), 2);
    int id = -1;
    CAssembly* copy = project->getAssemblyByNumber(1, id);
    EXPECT_EQ(copy->getName(), "Base Cabinet");
    // The library's object carries a standard mark; the copy in the project must not, or it would
    // count as a library object itself.
    EXPECT_EQ(copy->getStandard(), 0);
    EXPECT_EQ(copy->boards().size(), 2);
    // Centred in the 3000 x 4000 x 2500 project: (3000 - 700) / 2 = 1150, (4000 - 600) / 2 = 1700
    // and (2500 - 500) / 2 = 1000.
    EXPECT_DOUBLE_EQ(copy->getCoordinates().x, 1150);
    EXPECT_DOUBLE_EQ(copy->getCoordinates().y, 1700);
    EXPECT_DOUBLE_EQ(copy->getCoordinates().z, 1000);
    controller->Undo();
    EXPECT_EQ(project->getAssembliesCount(), 1);
    // names() lists all rows of the table, so the single entry shows that the library object is
    // still there with its mark and that the project's assemblies added no row.
    EXPECT_EQ(names("assembly", "assembly_standard"), QStringList({"2"}));
}

TEST_F(Insertion, OneAssemblyTakesTheDoorWithoutAQuestion)
{
    storeItem<CDoor>("Shaker", {300, 200, 18});
    CAssembly* only = addAssembly("Base");
    show();
    ASSERT_TRUE(add(LibraryTableModel::Door));
    // The current level is the project, which leaves the container to be found; with one assembly
    // there is nothing to ask.
    EXPECT_TRUE(prompt->choices.empty());
    ASSERT_EQ(only->doors().size(), 1);
    int id = -1;
    EXPECT_EQ(only->getDoorByNumber(0, id)->getStandard(), 0);
}

// One case of the pick. The name becomes the test's suffix, assemblies needs two entries because
// the test reads both, and pick is a position among them, 0 or 1.
struct PickRow
{
    const char* name;
    std::vector<std::string> assemblies;
    int pick;
};

class PickedContainer : public Insertion, public ::testing::WithParamInterface<PickRow>
{
};

TEST_P(PickedContainer, TheContainersAreListedAndTheOneChosenByPositionGetsIt)
{
    storeItem<CDoor>("Shaker", {300, 200, 18});
    std::vector<CAssembly*> made;
    for (const std::string& name : GetParam().assemblies)
        made.push_back(addAssembly(name));
    show();
    const int pick = GetParam().pick;
    // Queued before add(), since the question is asked and answered while the click is being
    // handled.
    prompt->picks = {pick};
    ASSERT_TRUE(add(LibraryTableModel::Door));
    ASSERT_EQ(prompt->choices.size(), 1u);
    EXPECT_EQ(prompt->choices[0].title, "Pick container to insert");
    EXPECT_EQ(prompt->choices[0].text, "Available containers are listed below.");
    EXPECT_EQ(prompt->choices[0].buttons, QStringList({QString::fromStdString(GetParam().assemblies[0]),
                                                       QString::fromStdString(GetParam().assemblies[1])}));
    EXPECT_EQ(made[static_cast<std::size_t>(pick)]->doors().size(), 1);
    // With two containers 1 - pick is the other one: for pick 1 it is 0, the first assembly, which
    // must stay without a door.
    EXPECT_EQ(made[static_cast<std::size_t>(1 - pick)]->doors().size(), 0);
}

// Two containers both called Base cannot be told apart by name, so picking 1 and then 0 among them
// shows that the position decides. The row names are single words because GoogleTest accepts
// letters, digits and underscores in a test name.
INSTANTIATE_TEST_SUITE_P(Containers, PickedContainer,
                         ::testing::Values(PickRow{"RightOfLeftAndRight", {"Left", "Right"}, 1},
                                           PickRow{"SecondOfTwoBases", {"Base", "Base"}, 1},
                                           PickRow{"FirstOfTwoBases", {"Base", "Base"}, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Insertion, CancellingThePickInsertsNothingAndKeepsTheDialogOpen)
{
    storeItem<CDoor>("Shaker", {300, 200, 18});
    CAssembly* left = addAssembly("Left");
    CAssembly* right = addAssembly("Right");
    show();
    // -1 is the prompt's Cancel.
    prompt->picks = {-1};
    EXPECT_FALSE(add(LibraryTableModel::Door));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(left->doors().size() + right->doors().size(), 0);
}

TEST_F(Insertion, ADoorAtADoorsLevelDoesNothing)
{
    storeItem<CDoor>("Shaker", {300, 200, 18});
    CAssembly* base = addAssembly("Base");
    auto* door = new CDoor;
    door->setName("Front");
    door->setDimensions({600, 500, 18});
    base->insertDoor(door, -1);
    show();
    enter(eDoorLevel, *door);
    // The door's own assembly could hold another one, but the insertion does not climb from the
    // door to it.
    EXPECT_FALSE(add(LibraryTableModel::Door));
    EXPECT_EQ(base->doors().size(), 1);
}

TEST_F(Insertion, ABoardAtAHardwareItemsLevelGoesIntoItAsABoardInHardware)
{
    // Smaller than the 100 x 100 x 100 handle it goes into; the default size of storeItem() would
    // be larger than that.
    storeItem<CBoard>("Shelf", {50, 40, 10});
    CAssembly* base = addAssembly("Base");
    auto* handle = new CHardware;
    handle->setName("Handle");
    handle->setDimensions({100, 100, 100});
    base->insertHardware(handle, -1);
    show();
    enter(eHardwareInAssemblyLevel, *handle);
    ASSERT_TRUE(add(LibraryTableModel::Board));
    ASSERT_EQ(handle->boards().size(), 1);
    int id = -1;
    EXPECT_EQ(handle->getBoardByNumber(0, id)->getType(), eBoardInHardware);
    // Pins the number behind the enumerator, so that reordering the enumeration is noticed here.
    EXPECT_EQ(eBoardInHardware, 14);
}

TEST_F(Insertion, AnOpenDimensionDrawingStopsIt)
{
    storeAssembly("Base Cabinet");
    show();
    // The entry alone counts as an open drawing; the test creates no drawing to go with it. It is
    // set after show(), once the project is the model's.
    getDrawingCollection(model())->openDrawingPerView[1] = 7;
    EXPECT_FALSE(add(LibraryTableModel::Assembly));
    EXPECT_EQ(project->getAssembliesCount(), 0);
}

TEST_F(Insertion, ARefusedInsertionShowsTheControllersMessagesAndTheDialogStaysOpen)
{
    // 2000 x 2000 cannot fit in the assembly's default 700 x 600 x 500, which is what makes the
    // controller refuse.
    storeItem<CDoor>("Too Big", {2000, 2000, 18});
    CAssembly* base = addAssembly("Base");
    show();
    EXPECT_FALSE(add(LibraryTableModel::Door));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(base->doors().size(), 0);
    ASSERT_FALSE(prompt->notes.empty());
    // Compares the opening words alone, leaving the errors listed after them free to change.
    EXPECT_TRUE(prompt->notes.back().text.startsWith("The following errors occurred:")) << prompt->notes.back().text.toStdString();
}

TEST_F(Insertion, ADoubleClickOnARowSelectsItAndAddsIt)
{
    storeAssembly("Base Cabinet");
    storeAssembly("Tall", {2000, 600, 600});
    show();
    dialog = std::make_unique<LibraryDialog>(new LibraryTableModel(LibraryTableModel::Assembly), true);
    dialog->show();
    // The clicks below aim at a cell's rectangle, so the table must be laid out and on the screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    StyledTableView* table = dialog->table();
    // The second row, because a dialog that added the first one whatever was clicked would give
    // Base Cabinet instead of Tall. For the same reason add(), which selects row 0, is not used
    // here.
    const QRect second = table->visualRect(table->model()->index(1, LibraryTableModel::NameColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(project->getAssembliesCount(), 1);
    int id = -1;
    EXPECT_EQ(project->getAssemblyByNumber(0, id)->getName(), "Tall");
}

} // namespace
