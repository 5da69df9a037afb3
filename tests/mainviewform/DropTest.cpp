/*
 * Checks what the main view form does with items dropped into a view, with double clicks on
 * objects and with shape edits from the board editor. A drop brings a list of hit objects; those
 * that can hold the new item become candidates, a single one is used at once and several are put
 * to the scripted prompt. The result is read back from the model and, in places, from the registry
 * of shown objects. Answers for the prompt must be set before the action, as it takes them while
 * the action runs. Each test starts with the fixture's project loaded.
 */
#include "FormFixture.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/ProjectEditModes.h"

#include <OgreCamera.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace {

class Drop : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        load();
    }

    // Gives the drawn counterpart of a model item, which is what the view reports as a hit.
    render::Object* shown(const ItemIdentifier& id) const { return registry().getItem<render::Object>(id); }
    // The view's own drop signal, as a drop of this program's drag delivers it.
    void drop(std::vector<render::Object*> hits, const char* kind)
    {
        // The hits are passed in by the test, so no ray is cast and their order is under its
        // control. The null pointer means that no ready item comes along, only the kind to create.
        emit perspective()->dragRayResult(std::move(hits), QString::fromLatin1(kind), nullptr, QVariant());
    }
    CAssembly* cabinetModel() const { return project->getAssemblyByID(cabinetId); }
    int assemblies() const { return project->getAssembliesCount(); }
};

TEST_F(Drop, ALibraryAssemblyGoesToTheProjectLevelCentredInTheRoomAsAnOrdinaryCopy)
{
    // The level starts deep inside a cabinet, so the drop has to lead back to the project level by
    // itself.
    ASSERT_TRUE(controller->executeCommand(
        CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, blockIdentifier(), false), nullptr));
    // The library assembly lives on the stack, so the project has to take a copy of it. Its
    // standard mark of 1 must not be carried over.
    CAssembly library;
    library.setName("Library cabinet");
    library.setStandard(1);
    library.setDimensions({400, 1000, 600});
    form->onDragResult({}, QStringLiteral("Assembly"), &library);

    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    ASSERT_EQ(assemblies(), 3);
    int id = -1;
    // The project already has two assemblies, so the new one is the third and has number 2.
    CAssembly* copy = project->getAssemblyByNumber(2, id);
    EXPECT_EQ(copy->getName(), "Library cabinet");
    EXPECT_EQ(copy->getStandard(), 0);
    const geometry::Vec3 at = copy->getCoordinates();
    // Half of the space left over in the room on each axis: (2400 - 400) / 2 = 1000, (3000 - 1000)
    // / 2 = 1000 and (3000 - 600) / 2 = 1200.
    EXPECT_DOUBLE_EQ(at.x, 1000);
    EXPECT_DOUBLE_EQ(at.y, 1000);
    EXPECT_DOUBLE_EQ(at.z, 1200);
    EXPECT_NE(shown(ItemIdentifier(id, eAssemblyItem)), nullptr);
}

// A drag of this program's own kind of item, dropped on the middle of the cabinet in the view:
// the view's ray meets the door and the cabinet behind it, so the user picks the cabinet, and
// the board goes into it.
TEST_F(Drop, ABoardDraggedOntoTheCabinetInTheViewGoesIntoTheContainerPicked)
{
    const int boards = cabinetModel()->boards().size();
    render::OgreView* view = perspective();
    view->update();
    const render::Object* shownCabinet = shown(cabinet());
    ASSERT_NE(shownCabinet, nullptr);
    // The position is a corner of the box, so half the dimensions lead to its centre.
    const Ogre::Vector3 centre = shownCabinet->getPosition() + shownCabinet->getDimensions() / 2;
    const Ogre::Camera* camera = view->getCamera();
    // Multiplying an Ogre matrix by a vector also divides by w, so the result lies between -1 and
    // 1 for a point inside the view.
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * centre);
    // The range -1 to 1 becomes 0 to the width. The y axis is turned over because Qt counts pixels
    // downwards: in a view 400 high, 0.5 becomes (1 - 0.5) / 2 * 400 = 100.
    const QPoint target(static_cast<int>((ndc.x + 1) / 2 * view->width()),
                        static_cast<int>((1 - ndc.y) / 2 * view->height()));
    ASSERT_TRUE(view->rect().contains(target));

    prompt->answers = {0};
    QWidget source;
    // The drag is created on the heap because Qt deletes it after exec, and it takes over the mime
    // data.
    auto* drag = new QDrag(&source);
    auto* data = new QMimeData;
    // The explicit length of 6 keeps the zero byte after the word as part of the data.
    data->setData("text/command", QByteArray("Board\0", 6));
    drag->setMimeData(data);
    bool dropAccepted = false;
    // While the drag runs, the view gets its events as the window system would hand them on.
    QTimer::singleShot(50, [&] {
        // Enter, move and drop are sent in the order in which Qt delivers them in a real drag, so
        // the view can accept the drag before the drop comes.
        QDragEnterEvent enter(target, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDragMoveEvent over(target, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &over);
        QDropEvent drop(target, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drop);
        dropAccepted = drop.isAccepted();
        // Ends the drag, so that the exec below returns.
        QDrag::cancel();
    });
    // Blocks in its own event loop, so the timer has to be started before it.
    drag->exec(Qt::CopyAction);

    EXPECT_TRUE(dropAccepted);
    ASSERT_EQ(prompt->choices.size(), 1u);
    EXPECT_EQ(prompt->choices[0].entries, QStringList({"Cabinet", "Door"}));
    EXPECT_EQ(cabinetModel()->boards().size(), boards + 1);
}

TEST_F(Drop, ADoorDroppedOnBoardsOnlyInsertsNothing)
{
    const int doors = cabinetModel()->doors().size();
    // A board cannot hold a door, so no container is left, and the picker stays closed instead of
    // showing an empty list.
    drop({shown(blockIdentifier())}, "Door");
    EXPECT_EQ(cabinetModel()->doors().size(), doors);
    EXPECT_TRUE(prompt->choices.empty());
}

TEST_F(Drop, HardwareOnADoorAndItsCabinetOffersBothAndGoesWhereChosen)
{
    prompt->answers = {0};
    // The board is hit as well but takes no hardware, so it is not offered. The others keep the
    // order of the hits, and row 0 is the door.
    drop({shown(door()), shown(cabinet()), shown(blockIdentifier())}, "Hardware");
    ASSERT_EQ(prompt->choices.size(), 1u);
    EXPECT_EQ(prompt->choices[0].title, "Pick container to insert");
    EXPECT_EQ(prompt->choices[0].text, "Available containers are listed below.");
    EXPECT_EQ(prompt->choices[0].entries, QStringList({"Door", "Cabinet"}));
    CDoor* doorModel = cabinetModel()->getDoorByID(doorId);
    ASSERT_EQ(doorModel->hardwareItems().size(), 1);
    int id = -1;
    CHardware* added = doorModel->getHardwareByNumber(0, id);
    // A third of the door (600 x 450 x 18) each way.
    EXPECT_DOUBLE_EQ(added->getDimensions().x, 200);
    EXPECT_DOUBLE_EQ(added->getDimensions().y, 150);
    EXPECT_DOUBLE_EQ(added->getDimensions().z, 6);
    EXPECT_NE(shown(ItemIdentifier(cabinetId, doorId, id, eHardwareInDoor)), nullptr);
}

TEST_F(Drop, CancellingThePickerInsertsNothing)
{
    // The prompt returns -1 for Cancel. Both possible containers are checked afterwards, so an
    // insert into either would be noticed.
    prompt->answers = {-1};
    const int hardware = cabinetModel()->hardwareItems().size();
    drop({shown(door()), shown(cabinet())}, "Hardware");
    ASSERT_EQ(prompt->choices.size(), 1u);
    EXPECT_EQ(cabinetModel()->hardwareItems().size(), hardware);
    EXPECT_EQ(cabinetModel()->getDoorByID(doorId)->hardwareItems().size(), 0);
}

TEST_F(Drop, ABoardDropGoesIntoTheChosenContainerAsItsBoard)
{
    const int boards = cabinetModel()->boards().size();
    // With one possible container there is nothing to choose, so the prompt stays unused.
    drop({shown(cabinet())}, "Board");
    EXPECT_TRUE(prompt->choices.empty());
    EXPECT_EQ(cabinetModel()->boards().size(), boards + 1);

    // Nothing under the pointer at the project level: every cabinet is offered.
    prompt->answers = {1};
    // Without hits the candidates come from the whole project. Answer 1 takes the second cabinet,
    // which had no board before.
    drop({}, "Board");
    ASSERT_EQ(prompt->choices.size(), 1u);
    EXPECT_EQ(prompt->choices[0].entries, QStringList({"Cabinet", "Second"}));
    EXPECT_EQ(project->getAssemblyByID(secondId)->boards().size(), 1);
}

TEST_F(Drop, ADoubleClickOnABoardOfACabinetFocusesOnTheCabinetWithoutAsking)
{
    // The hit is a board, but from the project level the focus goes to the cabinet that holds it,
    // one level down.
    emit perspective()->hierarchyPickerResult({shown(blockIdentifier())});
    EXPECT_TRUE(prompt->choices.empty());
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    const std::vector<ItemIdentifier> selection = model()->getCurrentSelection();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0], cabinet());
}

TEST_F(Drop, SeveralObjectsOfferTheirItemsButNoCabinet)
{
    prompt->answers = {1};
    // The cabinet is hit first but left out of the list, so answer 1 means the door and not the
    // block.
    form->onHierarchyPickerResult({shown(cabinet()), shown(blockIdentifier()), shown(door())});
    ASSERT_EQ(prompt->choices.size(), 1u);
    EXPECT_EQ(prompt->choices[0].title, "Pick item to focus on");
    EXPECT_TRUE(prompt->choices[0].fitRows);
    EXPECT_EQ(prompt->choices[0].entries, QStringList({"Block", "Door"}));
    EXPECT_EQ(model()->getCurrentLevel(), eDoorLevel);
}

TEST_F(Drop, ADimensionDrawingOpenIgnoresDropsAndDoubleClicks)
{
    perspective()->enterDimensioningMode(true);
    const int doors = cabinetModel()->doors().size();
    drop({shown(cabinet())}, "Door");
    form->onHierarchyPickerResult({shown(blockIdentifier())});
    // The mode is left before the checks, which then show that the drop and the double click were
    // discarded and not merely put off.
    perspective()->enterDimensioningMode(false);
    EXPECT_EQ(cabinetModel()->doors().size(), doors);
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
}

TEST_F(Drop, ARefusedShapeCommandIsHandedBackToTheEditorWithItsMessage)
{
    // This has to run before the veto below is connected, or the change of level would be refused
    // too.
    ASSERT_TRUE(controller->executeCommand(
        CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, blockIdentifier(), false), nullptr));
    std::vector<std::string> refusals;
    std::size_t edits = 0;
    QObject::connect(form.get(), &OgreForm::undoShapeChanged, form.get(),
                     [&](std::vector<render::BoardActionData> handedBack, std::string error) {
                         // The edits come back with the message, so the editor can take back
                         // exactly what was refused.
                         edits = handedBack.size();
                         refusals.push_back(error);
                     });
    // The user cancels the change when the controller announces it.
    QObject::connect(controller, &IController::aboutToChangeModel, form.get(), [](bool& cancel) { cancel = true; });
    render::BoardActionData edit;
    edit.kind = render::BoardActionData::eInscribedCircle;
    form->onShapeChanged({edit});
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_FALSE(refusals[0].empty());
    EXPECT_EQ(edits, 1u);
}

// The edits before a restore stay undoable, so the restore is a step of its own: undoing it
// must not leave an earlier edit to be replayed onto the restored outline.
TEST_F(Drop, RestoringTheBoardFromTheSurfaceEditCopyIsAnUndoStep)
{
    ASSERT_TRUE(controller->executeCommand(
        CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, blockIdentifier(), false), nullptr));
    // Entering the surface edit mode makes the copy that the restore needs. It is an undo step
    // itself, so the steps are counted after it.
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(true), nullptr));
    ASSERT_NE(form->surfaceEditCopy(), nullptr);
    const int steps = controller->undoCount();
    render::BoardActionData restore;
    restore.kind = render::BoardActionData::eRestoreBoard;
    form->onShapeChanged({restore});
    EXPECT_EQ(controller->undoCount(), steps + 1);
    controller->Undo(false);
    // The first undo takes back only the restore, so the mode is still on. The second one reaches
    // the command that entered the mode.
    EXPECT_TRUE(ProjectEditModes::of(*project).surfaceEditMode);
    controller->Undo(false);
    EXPECT_FALSE(ProjectEditModes::of(*project).surfaceEditMode);
}

} // namespace
