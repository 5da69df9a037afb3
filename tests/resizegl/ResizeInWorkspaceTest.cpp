// The shrink and stretch tool in the workspace window with its 3D views, on a real application
// database: the assembly panel's Resize and Add Space, the resize panel in the dock, the plane on
// the render assembly, one undo step per action, a handle drag on the cabinet, and the sizes as
// the saved rows hold them.

#include "EngineFixtures.h"
#include "EngineWorkspaceFixture.h"

#include "../commands/ControllerFixture.h"
#include "../projects/ApplicationDatabase.h"
#include "SpinBoxTyping.h"

#include "Forms/AssemblyForm.h"
#include "Forms/ItemFormController.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "SchemaCheck.h"
#include "Scene/GraphicsHolder.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ProjectEditModes.h"
#include "ui/resize/ResizeForm.h"
#include "ui/widgets/Switcher.h"

#include "Assembly.h"
#include "SelectionManager.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>

#include <QProcess>

#include <string>

namespace {

// A rectangular board of that thickness axis not yet stored: no database ids.
CBoard* newBoard(const std::string& name, eDimensionNames thickness, geometry::Vec3 size, geometry::Vec3 at = {})
{
    CBoard* board = fixture::board(name, thickness, size, at);
    // Id 0 stands for "not stored yet". The board's corners and edges carry ids of their own, so
    // the loop below has to clear those as well.
    board->setId(0);
    board->setFractional(false);
    int id = -1;
    // A rectangle has four corners and four edges, so one index serves both. The call for the
    // corner also writes its id into the local variable, which is not used further.
    for (int i = 0; i < 4; ++i) {
        board->getControlPointByNumber(i, id)->setId(0);
        board->getEdgeByIndex(i)->setId(0);
    }
    return board;
}

// A metric project 3000 along each axis with the cabinet "Cabinet" 720 high, 600 wide and 560
// deep at 1000 along the width: its sides at 0 and 582 along its width, 18 thick, and a shelf
// from 18 to 582 across the middle.
CProject* workshop()
{
    auto* project = new CProject;
    project->setName("Workshop");
    project->setUnits(eUnits::eMetric);
    project->setProjectDimension({3000, 3000, 3000});
    auto* cabinet = new CAssembly;
    cabinet->setName("Cabinet");
    cabinet->setFractional(false);
    // Sizes and positions are given as height, width, depth, so the width is the middle number
    // throughout this file.
    cabinet->setDimensions({720, 600, 560});
    cabinet->setCoordinates({0, 1000, 0});
    project->insertAssembly(cabinet, -1);
    cabinet->insertBoard(newBoard("Left side", eWidth, {720, 18, 560}), -1);
    // 582 is the cabinet's 600 less the side's own 18, which sets the board flush with the right
    // end.
    cabinet->insertBoard(newBoard("Right side", eWidth, {720, 18, 560}, {0, 582, 0}), -1);
    // The shelf's 564 fills the gap between the sides, from 18 to 582, so it touches the right
    // side. Any cut across the cabinet's middle therefore passes through the shelf and neither
    // side.
    cabinet->insertBoard(newBoard("Shelf", eHeight, {18, 564, 540}, {300, 18, 0}), -1);
    return project;
}

// Each test starts from the workshop saved to the database and loaded again by the window. The
// accessors look the cabinet, its boards and its drawn counterpart up anew on every call, so they
// can be used after an Undo or a reload, when an older pointer may no longer hold.
class ResizeInWorkspace : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        EngineWorkspaceFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the window and database are used.
        if (!HasFatalFailure())
            openWorkshop();
    }

    void openWorkshop()
    {
        const int customer = application.addCustomer("Smith");
        // The caller owns what workshop() returns. This copy exists only to be saved and dies at
        // the end of the function; the tests work on the project that the window loads by its id.
        std::unique_ptr<CProject> stored(workshop());
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*stored, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        // Read after the saving, because a new project gets its id from being stored.
        projectId = stored->getId();
        // The size is set before the window is shown, so that views and panels are laid out in it
        // when the tests click by position.
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(projectId, false);
        QCoreApplication::processEvents();
    }

    CAssembly* cabinet() const
    {
        int id = -1;
        return model()->getCurrentProject()->getAssemblyByNumber(0, id);
    }
    ItemIdentifier cabinetId() const
    {
        ItemIdentifier identifier;
        cabinet()->getIdentifier(&identifier);
        return identifier;
    }
    // Walks the boards by number until the cabinet has no more. An unknown name gives null, which
    // at() and width() would dereference, so callers name only boards that workshop() made.
    CBoard* board(const std::string& name) const
    {
        int id = -1;
        for (int i = 0; CBoard* b = cabinet()->getBoardByNumber(i, id); ++i)
            if (b->getName() == name)
                return b;
        return nullptr;
    }
    static double width(const IEntity* entity) { return entity->getDimensions().y; }
    static double at(const IEntity* entity) { return entity->getCoordinates().y; }
    std::string dump() const { return StateDump::of(*model()); }

    // The cabinet current, its panel in the dock.
    void selectCabinet()
    {
        // The cabinet lies directly in the project, so the project level is made current before it
        // is selected.
        model()->setCurrentLevel(eProjectLevel);
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create({cabinetId()}, false), nullptr));
        // The dock's panel is looked at only after the pending events have run.
        QCoreApplication::processEvents();
        ASSERT_NE(dynamic_cast<AssemblyForm*>(window->itemFormController()->currentForm()), nullptr);
    }

    // Clicks the assembly panel's button; the resize panel then stands in the dock.
    ResizeForm* startFromAssemblyPanel(const char* button)
    {
        AbstractDockablePanelForm* panel = window->itemFormController()->currentForm();
        auto* start = panel ? panel->findChild<QPushButton*>(QString::fromLatin1(button)) : nullptr;
        // A function that returns a value cannot use the ASSERT macros, so a missing button is
        // recorded here and null is returned; the caller's ASSERT_NE then ends the test.
        EXPECT_NE(start, nullptr);
        if (!start)
            return nullptr;
        QTest::mouseClick(start, Qt::LeftButton);
        QCoreApplication::processEvents();
        return window->findChild<ResizeForm*>();
    }

    template <class T>
    static T* child(QWidget* form, const char* name)
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget* form, const char* button)
    {
        QTest::mouseClick(child<QPushButton>(form, button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Looks the drawn cabinet up by the model's identifier. It gives null when the registry has no
    // such assembly, which is why tests assert on it before the first use.
    render::Assembly* renderCabinet() const
    {
        return central->mainViewForm()->registry().getItem<render::Assembly>(cabinetId());
    }

    // One value of the stored rows, read with the sqlite3 program.
    QString storedValue(const QString& sql)
    {
        // A separate process reads the database file, so it sees what was really saved and not
        // what the program holds in memory. If the sqlite3 program cannot be started the result is
        // empty and the comparison fails.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {application.database().path(), sql});
        sqlite.waitForFinished();
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
    }

    // Kept so that a test can load the same project a second time and compare it with what was
    // saved.
    int projectId = 0;
};

TEST_F(ResizeInWorkspace, ResizeShrinksTheCabinetAtThePlaneInOneUndoStep)
{
    selectCabinet();
    ASSERT_NE(renderCabinet(), nullptr);
    ResizeForm* panel = startFromAssemblyPanel("resizeButton");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisibleTo(window.get())) << "the resize panel stands in the dock";
    EXPECT_TRUE(ProjectEditModes::of(*model()->getCurrentProject()).shrinkStretchMode);
    const std::vector<render::OgreView*> views = shownViews();
    ASSERT_EQ(views.size(), 1u) << "the first view alone, maximised";
    EXPECT_EQ(views.front(), central->mainViewForm()->layout()->getOgreView(1));
    ASSERT_NE(renderCabinet(), nullptr);
    EXPECT_TRUE(renderCabinet()->getPlaneResizePointsVisible());
    // Render order: width, depth, height.
    EXPECT_EQ(renderCabinet()->getStretchPlanePosition(), Ogre::Vector3(300, 0, 0));
    EXPECT_EQ(renderCabinet()->getStretchPlaneDimensions(), Ogre::Vector3(0, 560, 720));

    click(panel, "rightDirectionButton");
    // One click on the switcher turns the panel from stretching to shrinking. Without it the same
    // 50 would be added to the width.
    QTest::mouseClick(child<QWidget>(panel, "resizeModeSwitcher")->findChild<Switcher*>(), Qt::LeftButton);
    typeInto(*child<FractionSpinBox>(panel, "resizeStepSpinBox"), "50");
    // Taken after the panel is set up and just before the action, so that the Undo below is
    // compared with the action's own starting state.
    const std::string before = dump();
    click(panel, "actionButton");
    const std::string after = dump();

    // The plane at 300 divides the boards: the left side ends at 18 and stays, the right side goes
    // from 582 to 532, and the shelf from 18 to 582 is cut through and shrinks from 564 to 514. It
    // ends at 532 again, still touching the right side.
    EXPECT_DOUBLE_EQ(width(cabinet()), 550);
    EXPECT_DOUBLE_EQ(at(cabinet()), 1000);
    EXPECT_DOUBLE_EQ(at(board("Left side")), 0);
    EXPECT_DOUBLE_EQ(at(board("Right side")), 532) << "beyond the plane: moved by 50";
    EXPECT_DOUBLE_EQ(width(board("Shelf")), 514) << "across the plane: 50 shorter";
    EXPECT_EQ(child<QPushButton>(panel, "cancelButton")->text(), "Done");
    // The message after << is built only when the check fails, and then the list has a first
    // entry; front() is never called on an empty one.
    EXPECT_TRUE(prompt->notes.empty()) << prompt->notes.front().text.toStdString();

    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
    controller->Redo();
    EXPECT_TRUE(sameState(dump(), after));

    click(panel, "cancelButton");
    EXPECT_FALSE(panel->isVisibleTo(window.get()));
    EXPECT_FALSE(ProjectEditModes::of(*model()->getCurrentProject()).shrinkStretchMode);
    EXPECT_FALSE(renderCabinet()->getPlaneResizePointsVisible()) << "the plane goes with the tool";
}

// Resize, the action and Done are one undo step: the first Undo gives the cabinet its width back;
// the saved rows follow.
TEST_F(ResizeInWorkspace, ResizeAndDoneAreOneUndoStep)
{
    selectCabinet();
    // Read after the cabinet is selected, so the difference covers the panel's opening, the action
    // and Done alone.
    const int steps = controller->undoCount();
    const std::string before = dump();
    ResizeForm* panel = startFromAssemblyPanel("resizeButton");
    ASSERT_NE(panel, nullptr);
    click(panel, "rightDirectionButton");
    QTest::mouseClick(child<QWidget>(panel, "resizeModeSwitcher")->findChild<Switcher*>(), Qt::LeftButton);
    typeInto(*child<FractionSpinBox>(panel, "resizeStepSpinBox"), "50");
    click(panel, "actionButton");
    click(panel, "cancelButton");
    ASSERT_FALSE(panel->isVisibleTo(window.get()));
    EXPECT_DOUBLE_EQ(width(cabinet()), 550);
    EXPECT_EQ(controller->undoCount(), steps + 1);
    // Saving is needed before the stored rows can be compared, here and again after the Undo.
    named("kSaveProjectAction")->trigger();
    const QString widthSql = QStringLiteral("SELECT assembly_width FROM assembly WHERE assembly_assembly_name = 'Cabinet'");
    EXPECT_EQ(storedValue(widthSql), "550.0");

    controller->Undo(false);
    EXPECT_DOUBLE_EQ(width(cabinet()), 600) << "the first undo left the resize";
    EXPECT_EQ(controller->undoCount(), steps);
    EXPECT_TRUE(sameState(dump(), before));
    named("kSaveProjectAction")->trigger();
    EXPECT_EQ(storedValue(widthSql), "600.0");
}

TEST_F(ResizeInWorkspace, AddSpaceGrowsTheCabinetAndMovesEverythingWithoutResizing)
{
    selectCabinet();
    ResizeForm* panel = startFromAssemblyPanel("addSpaceButton");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(renderCabinet(), nullptr);
    EXPECT_TRUE(ProjectEditModes::of(*model()->getCurrentProject()).shrinkStretchBatchMove);
    click(panel, "rightDirectionButton");
    // In this mode the plane starts at the cabinet's beginning, so every board lies on or beyond
    // it and none is cut.
    EXPECT_EQ(renderCabinet()->getStretchPlanePosition().x, 0);
    typeInto(*child<FractionSpinBox>(panel, "resizeStepSpinBox"), "100");
    click(panel, "actionButton");

    // All 100 go in before the first board: the cabinet grows from 600 to 700, and the boards at
    // 0, 18 and 582 move to 100, 118 and 682. The left side at exactly 0 counts as beyond the
    // plane.
    EXPECT_DOUBLE_EQ(width(cabinet()), 700);
    EXPECT_DOUBLE_EQ(at(board("Left side")), 100);
    EXPECT_DOUBLE_EQ(at(board("Right side")), 682);
    EXPECT_DOUBLE_EQ(at(board("Shelf")), 118);
    for (const char* name : {"Left side", "Right side"})
        EXPECT_DOUBLE_EQ(width(board(name)), 18) << name;
    EXPECT_DOUBLE_EQ(width(board("Shelf")), 564);
    click(panel, "cancelButton");

    named("kSaveProjectAction")->trigger();
    EXPECT_EQ(storedValue("SELECT assembly_width FROM assembly WHERE assembly_assembly_name = 'Cabinet'"), "700.0");
    // The query joins the two columns with a blank, so one call checks the shelf's position and
    // width together.
    EXPECT_EQ(storedValue("SELECT board_left || ' ' || board_width FROM board WHERE board_board_name = 'Shelf'"),
              "118.0 564.0");
    // Loading again replaces the model in memory, so the checks that follow rest on the saved rows
    // alone.
    window->loadProjectById(projectId, false);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(width(cabinet()), 700) << "reopened as saved";
    EXPECT_DOUBLE_EQ(at(board("Right side")), 682);
}

// Outside the tool: a press on the cabinet's width handle, moves and the release.
TEST_F(ResizeInWorkspace, ADragOnTheCabinetsWidthHandleStretchesItInOneUndoStep)
{
    selectCabinet();
    render::Assembly* shown = renderCabinet();
    ASSERT_NE(shown, nullptr);
    render::SelectionManager::instance()->select({-1, shown, render::SelectionManager::ST_ASSEMBLY}, true);
    const std::vector<render::OgreView*> views = shownViews();
    ASSERT_FALSE(views.empty());
    render::OgreView* view = views.front();
    view->update();
    shown->createResizePoints();
    const Ogre::Camera* camera = view->getCamera();
    // Turns a point of the scene into a pixel of the main window. The matrices give coordinates
    // from -1 to 1, so x = 0 lands at half the view's width; y is reversed because the screen
    // counts downwards. mapTo then adds the view's place in the window.
    const auto pixelOf = [&](const Ogre::Vector3& world) {
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        return view->mapTo(window.mainWindow(), QPoint(static_cast<int>((ndc.x + 1) / 2 * view->width()),
                                                         static_cast<int>((1 - ndc.y) / 2 * view->height())));
    };
    const Ogre::Vector3 handleAt = shown->getResizePointPosition(Ogre::Vector3::UNIT_X);
    const QPoint handle = pixelOf(handleAt);
    const QPoint beyond = pixelOf(handleAt + Ogre::Vector3(120, 0, 0));
    const std::string before = dump();
    // The events go to the main window's native window, which is why the points above are given in
    // its coordinates and not in the view's.
    QWindow* target = window.mainWindow()->windowHandle();

    QTest::mousePress(target, Qt::LeftButton, {}, handle);
    // Four moves, each a quarter of the way, carry the pointer to its end as a real drag would;
    // the last one stands where the button is released.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(target, handle + (beyond - handle) * i / 4);
    QTest::mouseRelease(target, Qt::LeftButton, {}, beyond);
    QCoreApplication::processEvents();

    // How far the drag goes depends on the camera, whole pixels and the step, so the growth is
    // read from the model. The boards are then held to it: a growth of 120 would put the right
    // side at 702 and make the shelf 684 wide.
    const double grown = width(cabinet()) - 600;
    EXPECT_GT(grown, 0) << "the cabinet followed the pointer";
    EXPECT_DOUBLE_EQ(at(board("Right side")), 582 + grown) << "what lies beyond its middle moved";
    EXPECT_DOUBLE_EQ(width(board("Shelf")), 564 + grown);
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before)) << "one undo step takes the whole drag back";
    EXPECT_FALSE(renderCabinet()->getPlaneResizePointsVisible());
    // The selection manager is one shared instance, so the drawn cabinet is taken out of it before
    // the fixture goes down.
    render::SelectionManager::instance()->deselectAll(true);
}

} // namespace
