// Slanting and splitting in the workspace with its views: a board's side slanted through the
// hidden "Slanting" action, a click on a control point and the panel, undone, redone, refused
// and stored; an assembly cut in two from Tools > Split Assembly, with and without crossed
// items, undone and stored.

#include "EngineFixtures.h"
#include "FieldEntries.h"
#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CDoor.h"
#include "Model/CSlantingData.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "Scene/GraphicsHolder.h"
#include "SchemaCheck.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ProjectEditModes.h"
#include "Split/SplitIntersectionsDialog.h"
#include "Split/SplitWidget.h"
#include "Split/Ui_SplitIntersectionsDialogForm.h"
#include "Split/Ui_SplitWidgetForm.h"
#include "Widgets/FractionSpinBox.h"

#include "Assembly.h"
#include "Board.h"
#include "MeshSphere.h"
#include "OgreSlantingEditor.h"
#include "SlantingGUI/SlantingWidget.h"
#include "SlantingGUI/Ui_SlantingWidgetUI.h"
#include "Views/OgreView.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include <QProcess>
#include <QStatusBar>
#include <QTableWidget>

#include <cmath>

namespace {

// Turns degrees into radians for the expected offsets: 30 degrees are 0.5236, with a tangent of
// 0.5774.
constexpr double kPi = 3.14159265358979323846;

// The data folder, found from the folder the program runs in and not from the working directory.
// It is where the prepared database is looked up.
QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

// Runs the real window on a started engine, with a database of the test's own. openShop writes a
// project to the database and loads it through the window, a select helper sets the level and the
// selection the tool needs, and the test then works the panel as a user does. Results are compared
// in several places: the model, the drawn board or assembly, the undo count and the rows that the
// sqlite3 tool reads from the file.
class SlantAndSplit : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the engine runs before any view exists, the view tools are installed
        // before the window makes its views, and the window comes last.
        render::EngineSetup setup;
        // Sends the engine's log into the same record that collects the message boxes.
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, engineFolder.path() + "/ogre.log", std::move(setup), messages);
        tools = std::make_unique<render::ViewTools>();
        render::ViewServices::install(nullptr, tools.get());
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(application.ready());
        // Saving and loading a project go through the installed store, so it is in place before
        // openShop loads one.
        ModelStore::install(&store);
        central = window->findChild<MainViewProject*>();
        ASSERT_NE(central, nullptr);
    }

    // Takes things down in reverse: the window with its views first, then what the views use, and
    // the engine at the end.
    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
        render::ViewServices::install(nullptr, nullptr);
        tools.reset();
        session.stop();
    }

    // The controller hands out the model by a more general type; the cast is unchecked.
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    OgreViewLayout* layout() const { return central->mainViewForm()->layout(); }

    // The shop stored and opened; the door and the top moved so that a plane at 250 along the
    // width crosses nothing: the side at 0, the top's left face at 250, the door from 300.
    // The side may be put elsewhere.
    void openShop(const geometry::Vec3& sideAt = {0, 0, 0})
    {
        const int customer = application.addCustomer("Smith");
        // This project just fills the database and is dropped at the end of the function. The
        // tests work on the objects that the window loads from the stored rows.
        std::unique_ptr<CProject> shop(shop::build());
        // Needed by the lookups by number, which take a variable for an id; its value is not used
        // here.
        int id = 0;
        CAssembly* base = shop->getAssemblyByNumber(0, id);
        // Board 0 is the side and board 1 the top. Coordinates run depth, width, height as the
        // tests use them, so the second number is the place along the width, which the split cuts.
        base->getBoardByNumber(0, id)->setCoordinates(sideAt);
        base->getBoardByNumber(1, id)->setCoordinates({0, 250, 0});
        CDoor* front = base->getDoorByNumber(0, id);
        // The door is 300 wide and starts at 300, so it ends at 600, the full width of the
        // assembly.
        front->setDimensions({500, 300, 18});
        front->setCoordinates({0, 300, 0});
        // The door's own board has to get the new size as well, or it would still reach over the
        // old one.
        front->getBoardByNumber(0, id)->setAABB({0, 0, 0}, {500, 300, 18}, eDepth, 0.0, nullptr, nullptr);
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        // Read after the save; it is the id the project is stored and loaded under.
        projectId = shop->getId();
        // A fixed size before the window is shown gives the views room enough for the clicks and
        // pixel counts that follow.
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(projectId, false);
        // Lets the views finish what loading has queued before a test looks at them.
        QCoreApplication::processEvents();
    }

    // The level has to be the assembly before one of its boards can be selected in it. Both steps
    // are commands, so tests read the undo count after this call. A failed ASSERT leaves this
    // helper but not the test.
    void selectSideOfTheBase()
    {
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, shop::kBase, false),
                                               nullptr));
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(shop::kSide, false), nullptr));
        QCoreApplication::processEvents();
    }

    // Splitting works on an assembly selected from the project's level, one level above the one
    // slanting uses.
    void selectBaseInTheProject()
    {
        ASSERT_TRUE(controller->executeCommand(
            CChangeCurrentLevelCommand::create(eProjectLevel, shop::kProject, false), nullptr));
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(shop::kBase, false), nullptr));
        QCoreApplication::processEvents();
    }

    // Read from the current project on each call, so it also shows a mode changed by undo or redo.
    ProjectEditModes::Flags modes() const { return ProjectEditModes::of(*model()->getCurrentProject()); }

    // ------------------------------------------------------------ slanting

    OgreSlantingEditor* editor() const
    {
        // Null when the layout has no slanting editor or one of another type.
        return dynamic_cast<OgreSlantingEditor*>(layout()->getCurrentSlantingEditor());
    }
    // Null without an editor, so that a test can assert on the panel before using it.
    SlantingWidget* panel() const { return editor() ? editor()->slantingWidget() : nullptr; }
    render::Board* renderBoard() const { return central->mainViewForm()->getCurrentViewBoard(model()); }
    // The model's current board, which is the side once selectSideOfTheBase has run. It is asked
    // for anew each time because loading a project replaces the objects.
    CBoard* side() const { return model()->getCurrentBoard(); }

    // The widget position of a world point in the view.
    static QPoint pixelOf(render::OgreView* view, const Ogre::Vector3& world)
    {
        Ogre::Camera* camera = view->getCamera();
        // The product of the matrices and the point gives coordinates from -1 to 1 across the
        // viewport; Ogre divides by w when it multiplies a Matrix4 by a Vector3.
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        const Ogre::Viewport* viewport = camera->getViewport();
        // The viewport counts device pixels, mouse events count widget units. On a screen with
        // ratio 2, the middle of a viewport 800 wide is x = 400 in the first and 200 in the
        // second.
        const double ratio = view->devicePixelRatioF();
        const double x = (ndc.x + 1) / 2 * viewport->getActualWidth() + viewport->getActualLeft();
        // The y axis is turned over: it points up in the projected coordinates and down in the
        // widget.
        const double y = (1 - ndc.y) / 2 * viewport->getActualHeight() + viewport->getActualTop();
        return QPoint(static_cast<int>(std::lround(x / ratio)), static_cast<int>(std::lround(y / ratio)));
    }

    // Clicks side face k's control point in the shown view where it stands farthest from the
    // other control points.
    void clickControlPoint(int k)
    {
        render::OgreView* best = nullptr;
        QPoint at;
        // Starts at 0, so a view in which another control point falls on the same pixel is not
        // chosen.
        double bestGap = 0.0;
        const std::vector<Ogre::SceneNode*>& nodes = editor()->controlPointNodes();
        for (render::View* v : layout()->views()) {
            auto* view = dynamic_cast<render::OgreView*>(v);
            if (!view || !view->isVisible() || !view->getCamera())
                continue;
            const QPoint target = pixelOf(view, nodes[k]->_getDerivedPosition());
            // Leaves out views where the point lies outside or within 10 units of the border.
            if (!view->rect().adjusted(10, 10, -10, -10).contains(target))
                continue;
            // The distance to the nearest other point, measured as across plus down: 3 across and
            // 4 down count as 7. The start value is larger than any distance on a screen.
            double gap = 1e9;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (static_cast<int>(i) != k)
                    gap = std::min(gap, double((pixelOf(view, nodes[i]->_getDerivedPosition()) - target).manhattanLength()));
            if (gap > bestGap) {
                bestGap = gap;
                best = view;
                at = target;
            }
        }
        ASSERT_NE(best, nullptr);
        // With a neighbour closer than this the click might capture the wrong point, so the test
        // stops here and does not go on with another side.
        ASSERT_GT(bestGap, 12.0);
        QTest::mouseClick(best, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    // Types as a user does: the old text is selected so that the new one replaces it, and Return
    // commits it. Nothing reaches the board until Apply is clicked.
    void typeAngle(QDoubleSpinBox* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    std::vector<std::pair<double, double>> modelOutline() const
    {
        std::vector<std::pair<double, double>> out;
        // The model gives null after the last contour point, which ends the loop.
        for (int i = 0; CControlPoint* p = side()->getContourPointByIndex(i); ++i)
            out.emplace_back(p->getLocationX(), p->getLocationY());
        return out;
    }

    // The drawn board's outline in the same form as modelOutline, so that the two can be compared
    // point by point.
    std::vector<std::pair<double, double>> renderOutline() const
    {
        std::vector<std::pair<double, double>> out;
        for (const render::ContourPoint& p : renderBoard()->outline().getControlPointsCopy())
            out.emplace_back(p.location.x, p.location.y);
        return out;
    }

    // Asks the sqlite3 command-line tool and not the program's own connection, so the answer is
    // what has reached the file. Columns are parted by "|" and rows by line breaks. If the tool
    // cannot be run the result is empty, which the comparisons with expected rows then show.
    QString sqlite(const QString& query)
    {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {application.database().path(), query});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // ------------------------------------------------------------ splitting

    SplitWidget* splitPanel() const { return window->findChild<SplitWidget*>(QStringLiteral("splitWidget")); }

    // Goes through the menu as a user would, then checks that the mode is on and the panel is up,
    // which later steps take for granted.
    void startSplit()
    {
        auto* item = window->findChild<QAction*>(QStringLiteral("miToolsSplitAssembly"));
        ASSERT_NE(item, nullptr);
        clickInMenu(ui().menuTools, item);
        QCoreApplication::processEvents();
        ASSERT_TRUE(modes().splitMode);
        ASSERT_NE(splitPanel(), nullptr);
        ASSERT_TRUE(splitPanel()->isVisible());
    }

    // Return commits the text; a value out of range is refused at that moment and the field keeps
    // its earlier value.
    void typeLocation(FractionSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The pixels tinted by the plane's red glass in the view as it draws now, and where they
    // lie on average across the view; the assembly's own glass is green, the background
    // blue-grey, the floor grey.
    static std::pair<int, double> redPixels(render::OgreView& view)
    {
        view.update();
        Ogre::RenderWindow* window = view.getRenderWindow();
        QImage image(static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()),
                     QImage::Format_RGBA8888);
        // Wraps the image's own memory, so the copy below writes straight into the picture. The
        // byte order here has to agree with the image's RGBA8888 format.
        const Ogre::PixelBox pixels(window->getWidth(), window->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits());
        // Reads the back buffer, where the frame drawn by the update above is.
        window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), pixels,
                                     Ogre::RenderTarget::FB_BACK);
        int count = 0;
        double across = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                // Red has to lead green by more than 5 and blue by more than 20. A pixel of (120,
                // 100, 90) counts; a grey (100, 100, 100) does not.
                if (c.red() > c.green() + 5 && c.red() > c.blue() + 20) {
                    ++count;
                    across += x;
                }
            }
        // Avoids dividing by zero when no pixel is red.
        return {count, count ? across / count : 0.0};
    }

    // Looks through the assemblies directly in the project and gives the first with that name, or
    // null. Tests use the null to show that an assembly is gone.
    CAssembly* assemblyNamed(const std::string& name) const
    {
        CProject* project = model()->getCurrentProject();
        int id = 0;
        for (int n = 0; CAssembly* a = project->getAssemblyByNumber(n, id); ++n)
            if (a->getName() == name)
                return a;
        return nullptr;
    }

    // Holds the engine's log file, away from the user's own folders.
    TemporarySettingsStore engineFolder;
    // Declared before the session, so it is destroyed after it: the log sink made in SetUp writes
    // into this record.
    MessageRecord messages;
    render::EngineSession session;
    std::unique_ptr<render::ViewTools> tools;
    ApplicationDatabase application;
    // Built with the schema of the prepared database in the share folder.
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    // Belongs to the window; found in SetUp and not to be deleted here.
    MainViewProject* central = nullptr;
    int projectId = 0;
};

TEST_F(SlantAndSplit, ASideSlantedInTheViewsIsOneStepThatUndoesRedoesAndIsStored)
{
    // Off the floor and the left face, so that a tilt through its thickness stays inside the
    // assembly: it swings 288.7 across and dips 9.
    openShop({100, 200, 0});
    // The side has to be the current board, because the Slanting action works on it.
    selectSideOfTheBase();
    ASSERT_NE(side(), nullptr);
    // The starting state is kept from both the model and the drawn board, since undo has to bring
    // back each of them.
    const std::vector<std::pair<double, double>> startOutline = modelOutline();
    const geometry::Vec3 startSize = side()->getDimensions();
    const geometry::Vec3 startPlace = side()->getCoordinates();
    const Ogre::Vector3 startRenderSize = renderBoard()->getDimensions();
    const Ogre::Vector3 startRenderPlace = renderBoard()->getPosition();

    ASSERT_TRUE(ui().miViewSlanting->isEnabled());
    // The action is hidden, so it is triggered directly and not clicked in a menu.
    ui().miViewSlanting->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(modes().slantingEditMode);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FALSE(panel()->ui().mLabelTrimEdgesImage->pixmap(Qt::ReturnByValue).isNull()) << "the trim edges picture";
    EXPECT_FALSE(panel()->ui().mLabelTrimOppositeImage->pixmap(Qt::ReturnByValue).isNull()) << "the opposite trim picture";
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Slanting mode ON."));

    clickControlPoint(1);
    EXPECT_EQ(editor()->capturedPoint(), 1);
    // The captured point is marked by colour, and the material's name carries that colour's red,
    // green and blue.
    EXPECT_NE(editor()->controlPoints()[1]->getEntity()->getSubEntity(0)->getMaterialName().find("0.600000_0.600000_0.000000"),
              std::string::npos);

    // Counted after the selection and the mode change, so the difference below is due to Apply
    // alone.
    const int steps = controller->undoCount();
    Ogre::Vector3 from, to;
    // Gives the two points whose distance the vertical angle works over. They are read before the
    // angle is applied, because the slant changes the board.
    panel()->getAnglesPoints(from, to, true);
    const double across = from.distance(to);
    typeAngle(panel()->ui().mSpinBoxVerAngle, QStringLiteral("30"));
    QTest::mouseClick(panel()->ui().mBtnApply, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(controller->undoCount(), steps + 1);
    CSlantingData* slanting = side()->getSlantingData();
    ASSERT_NE(slanting, nullptr);
    // The side's index is in the low byte, so the rest of the number is masked off before it is
    // compared.
    EXPECT_EQ(slanting->getIndexSide() & 0xff, 1);
    // The offset is the tangent of the angle times that distance: 0.5774 x 500 = 288.7, or 230.9
    // over 400.
    EXPECT_NEAR(slanting->getVerticalOffset(), std::tan(30.0 * kPi / 180.0) * across, 1e-3);
    // Either edge of the 400 by 500 side will do, since the outline decides which of them belongs
    // to side 1.
    EXPECT_TRUE(across == Ogre::Real(400) || across == Ogre::Real(500)) << across;
    const std::vector<std::pair<double, double>> slantedOutline = modelOutline();
    const std::vector<std::pair<double, double>> shown = renderOutline();
    // The loop indexes both outlines, so their lengths have to agree first.
    ASSERT_EQ(slantedOutline.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(slantedOutline[i].first, shown[i].first, 1e-3);
        EXPECT_NEAR(slantedOutline[i].second, shown[i].second, 1e-3);
    }
    // The panel has nothing left to apply until another angle is typed.
    EXPECT_FALSE(panel()->ui().mBtnApply->isEnabled());
    EXPECT_EQ(messages.countTitled("Warning"), 0) << (messages.shown.empty() ? "" : messages.shown.back().text);

    controller->Undo();
    QCoreApplication::processEvents();
    // Compared exactly: undo has to put back the old values themselves, not work them out again
    // from the slant.
    EXPECT_EQ(modelOutline(), startOutline);
    EXPECT_EQ(side()->getDimensions(), startSize);
    EXPECT_EQ(side()->getCoordinates(), startPlace);
    EXPECT_EQ(renderBoard()->getDimensions(), startRenderSize);
    EXPECT_EQ(renderBoard()->getPosition(), startRenderPlace);
    EXPECT_FALSE(renderBoard()->isSlanted(true));
    // The panel has to follow the undo too, or it would go on showing 30 for a board that is
    // straight again.
    EXPECT_DOUBLE_EQ(panel()->ui().mSpinBoxVerAngle->value(), 0.0);
    EXPECT_FALSE(panel()->ui().mBtnApply->isEnabled());

    controller->Redo();
    QCoreApplication::processEvents();
    EXPECT_EQ(modelOutline(), slantedOutline);
    EXPECT_TRUE(renderBoard()->isSlanted(true));
    // The angle is allowed a small difference here, while the outline above has to be equal to the
    // last digit.
    EXPECT_NEAR(panel()->ui().mSpinBoxVerAngle->value(), 30.0, 0.01);
    EXPECT_FALSE(panel()->ui().mBtnApply->isEnabled());

    // Past the container: refused with its message, the board as it was.
    const Ogre::Vector3 slantedRenderSize = renderBoard()->getDimensions();
    // At 80 degrees the shift is 5.67 times the distance it runs over, which carries the board out
    // of its assembly.
    typeAngle(panel()->ui().mSpinBoxHorAngle, QStringLiteral("80"));
    QTest::mouseClick(panel()->ui().mBtnApply, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, "Board goes outside the assembly.");
    // Still one step: the refused slant left nothing in the history that undo would have to pass
    // over.
    EXPECT_EQ(controller->undoCount(), steps + 1);
    EXPECT_EQ(renderBoard()->getDimensions(), slantedRenderSize);
    EXPECT_EQ(modelOutline(), slantedOutline);
    // Puts the field back to the angle the board really has, so the refused 80 plays no part in
    // what follows.
    typeAngle(panel()->ui().mSpinBoxHorAngle, QStringLiteral("0"));

    // Another side while slanted: Cancel changes nothing, OK resets with one zero slant.
    messages.answers = {false};
    // The question is asked during the click, so the answer above had to be queued first. A Cancel
    // must leave the captured point, the history and the slant alone.
    clickControlPoint(2);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(editor()->capturedPoint(), 1);
    EXPECT_EQ(controller->undoCount(), steps + 1);
    EXPECT_TRUE(renderBoard()->isSlanted(true));
    messages.answers = {true};
    clickControlPoint(2);
    // The record of questions grows, so this is the second question, not two for one click.
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(editor()->capturedPoint(), 2);
    // The reset is a step of its own, which the undo below takes back. The storing part needs the
    // slant to be there again.
    EXPECT_EQ(controller->undoCount(), steps + 2);
    EXPECT_FALSE(side()->isSlanted());
    EXPECT_FALSE(renderBoard()->isSlanted(true));
    controller->Undo();
    QCoreApplication::processEvents();
    EXPECT_TRUE(side()->isSlanted());

    QTest::mouseClick(panel()->ui().mBtnExit, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(modes().slantingEditMode);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

    // Stored and opened again.
    ASSERT_TRUE(controller->saveModel());
    // Masks the index with 255, the same low byte as 0xff above, and finds the row through the
    // board that refers to it.
    const QString row = sqlite(QStringLiteral("SELECT s.slanting_data_index_side & 255, s.slanting_data_vertical_offset "
                                              "FROM slanting_data s JOIN board b ON b.slanting_data_id = "
                                              "s.slanting_data_id WHERE b.board_board_name = 'Side';"));
    const QStringList values = row.split('|');
    // The tool prints the two columns parted by "|"; an empty answer would give one part and stop
    // here, before values[1] is read.
    ASSERT_EQ(values.size(), 2) << row.toStdString();
    EXPECT_EQ(values[0], QStringLiteral("1"));
    EXPECT_NEAR(values[1].toDouble(), std::tan(30.0 * kPi / 180.0) * across, 1e-3);
    // Loading replaces the model and the drawn board, so the side has to be selected again before
    // it is looked at.
    window->loadProjectById(projectId, false);
    QCoreApplication::processEvents();
    selectSideOfTheBase();
    EXPECT_TRUE(side()->isSlanted());
    // Equal to the outline from before the save, digit for digit: storing and loading must not
    // round it.
    EXPECT_EQ(modelOutline(), slantedOutline);
    ASSERT_NE(renderBoard(), nullptr);
    EXPECT_TRUE(renderBoard()->isSlanted(true));
}

// The slanting panel's angles over the one table of typed texts: degrees, taken whole or
// refused at the field with Apply disabled; after the refusals and Exit the board, the undo
// list and the stored project are as they were.
TEST_F(SlantAndSplit, TheAnglesAreTakenWholeOrRefusedWithApplyDisabledAndNothingStored)
{
    openShop({100, 200, 0});
    selectSideOfTheBase();
    ASSERT_NE(side(), nullptr);
    // The whole database as text, so that a change to any row would show at the end.
    const QString before = databaseDump();
    const std::vector<std::pair<double, double>> startOutline = modelOutline();
    ui().miViewSlanting->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(panel(), nullptr);
    // The angles belong to a side, so one has to be captured before they are typed.
    clickControlPoint(1);
    const int steps = controller->undoCount();
    std::vector<FieldEntry> entries = fieldEntries(false);
    // An angle is degrees in every project: "23 1/2" is no angle.
    entries.push_back(fieldEntries(true).back());
    // Counts refusals over both fields, so that a table of texts that were all taken could not
    // pass unnoticed.
    int refused = 0;
    for (QDoubleSpinBox* angle : {panel()->ui().mSpinBoxHorAngle, panel()->ui().mSpinBoxVerAngle}) {
        // The form declares plain QDoubleSpinBox fields; the cast shows that the program's own
        // field, which can refuse a text, is in use.
        auto* field = qobject_cast<FractionSpinBox*>(angle);
        ASSERT_NE(field, nullptr) << "the program's number field";
        EXPECT_TRUE(field->isPlainNumber());
        for (const FieldEntry& entry : entries) {
            SCOPED_TRACE(entry.name);
            // A text that is taken stays in the field and is not applied, so the board and the
            // undo list do not change in either case.
            if (expectFieldEntry(entry, *field, *panel()->ui().mBtnApply, field->value()))
                continue;
            ++refused;
            // Apply is disabled after a refusal, so the click must have no effect; the unchanged
            // undo count shows it.
            QTest::mouseClick(panel()->ui().mBtnApply, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(controller->undoCount(), steps) << "nothing applied";
        }
        // Leaves the field at a valid 0 before the next one is tried, since a refusal in either of
        // them disables the same Apply button.
        commit(*field, QStringLiteral("0"));
    }
    // Seven texts refused in each of the two fields.
    EXPECT_EQ(refused, 14);
    EXPECT_EQ(controller->undoCount(), steps);
    QTest::mouseClick(panel()->ui().mBtnExit, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(modelOutline(), startOutline);
    EXPECT_FALSE(side()->isSlanted());
    EXPECT_EQ(databaseDump(), before);
}

TEST_F(SlantAndSplit, AnAssemblySplitAtAPlaneIsReplacedByTwoTrimmedCopiesInOneStep)
{
    openShop();
    selectBaseInTheProject();
    startSplit();
    // Counted after split mode is on, so the split alone accounts for the one step more.
    const int steps = controller->undoCount();
    render::OgreView* first = layout()->firstOgreView();
    EXPECT_TRUE(first->isSplitMode());
    EXPECT_TRUE(first->isMaximized());
    EXPECT_EQ(first->viewType(), render::View::VT_PERSPECTIVE);
    // The drawn assembly carries the plane itself: while its plane's dimensions are not zero there
    // is a plane to show.
    render::Assembly* plane = GraphicsHolder::m_instance.getItem<render::Assembly>(shop::kBase);
    ASSERT_NE(plane, nullptr);
    EXPECT_NE(plane->getStretchPlaneDimensions(), Ogre::Vector3::ZERO);

    const Ui_SplitWidgetForm& form = splitPanel()->ui();
    // Kept so that the refusal below can be seen to leave the field's value alone, whatever it
    // starts with.
    const double held = form.LeftBottomFrontSpinBox->value();
    typeLocation(form.LeftBottomFrontSpinBox, QStringLiteral("700"));
    EXPECT_DOUBLE_EQ(form.LeftBottomFrontSpinBox->value(), held) << "beyond the 600 assembly: refused";
    EXPECT_FALSE(form.splitButton->isEnabled());
    typeLocation(form.LeftBottomFrontSpinBox, QStringLiteral("250"));
    // The other field shows the rest of the width: 600 - 250 = 350.
    EXPECT_DOUBLE_EQ(form.RightTopBackSpinBox->value(), 350);
    // The model's width, its y, lies along the engine's x axis.
    EXPECT_FLOAT_EQ(plane->getStretchPlanePosition().x, 250);

    QTest::mouseClick(form.splitButton, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(controller->undoCount(), steps + 1);
    // A finished split leaves the mode by itself and takes its panel along.
    EXPECT_FALSE(modes().splitMode);
    EXPECT_FALSE(splitPanel()->isVisible());
    // The original is replaced, not kept beside its halves, and their names are its own with _1
    // and _2 added.
    EXPECT_EQ(assemblyNamed("Base"), nullptr);
    CAssembly* left = assemblyNamed("Base_1");
    CAssembly* right = assemblyNamed("Base_2");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_DOUBLE_EQ(left->getDimensions().y, 250);
    EXPECT_DOUBLE_EQ(left->getCoordinates().y, 0);
    EXPECT_DOUBLE_EQ(right->getDimensions().y, 350);
    // The right copy starts at the plane, so the two together cover the old assembly's 0 to 600.
    EXPECT_DOUBLE_EQ(right->getCoordinates().y, 250);
    int id = 0;
    ASSERT_NE(left->getBoardByNumber(0, id), nullptr);
    EXPECT_EQ(left->getBoardByNumber(0, id)->getName(), "Side");
    // Null for a second board and for a first door: the side is all that lies left of 250.
    EXPECT_EQ(left->getBoardByNumber(1, id), nullptr);
    EXPECT_EQ(left->getDoorByNumber(0, id), nullptr);
    // The top's left face lay on the plane: it went right, and stays where it was.
    ASSERT_NE(right->getBoardByNumber(0, id), nullptr);
    EXPECT_EQ(right->getBoardByNumber(0, id)->getName(), "Top");
    // A part's place is relative to its assembly, so the two are added to get its place along the
    // project: 250 + 0 = 250 for the top, and 250 + 50 = 300 for the door below.
    EXPECT_DOUBLE_EQ(right->getCoordinates().y + right->getBoardByNumber(0, id)->getCoordinates().y, 250);
    ASSERT_NE(right->getDoorByNumber(0, id), nullptr);
    EXPECT_DOUBLE_EQ(right->getCoordinates().y + right->getDoorByNumber(0, id)->getCoordinates().y, 300);

    // Stored: both copies' rows.
    ASSERT_TRUE(controller->saveModel());
    // The rows are ordered by name, so the answer does not depend on the order in which the copies
    // were written.
    EXPECT_EQ(sqlite(QStringLiteral("SELECT assembly_assembly_name, assembly_width FROM assembly WHERE project_id = %1 "
                                    "AND assembly_assembly_name LIKE 'Base%' ORDER BY assembly_assembly_name;")
                         .arg(projectId)),
              QStringLiteral("Base_1|250.0\nBase_2|350.0"));

    controller->Undo();
    QCoreApplication::processEvents();
    // The step holds the mode as well as the assemblies, so undo leads back into splitting.
    EXPECT_TRUE(modes().splitMode);
    EXPECT_NE(assemblyNamed("Base"), nullptr);
    EXPECT_EQ(assemblyNamed("Base_1"), nullptr);
    EXPECT_EQ(assemblyNamed("Base_2"), nullptr);
    EXPECT_DOUBLE_EQ(assemblyNamed("Base")->getDimensions().y, 600);
    controller->Redo();
    QCoreApplication::processEvents();

    // Opened again: both copies.
    window->loadProjectById(projectId, false);
    // The project now comes from the rows saved before the undo, which hold both copies.
    QCoreApplication::processEvents();
    ASSERT_NE(assemblyNamed("Base_1"), nullptr);
    ASSERT_NE(assemblyNamed("Base_2"), nullptr);
    EXPECT_DOUBLE_EQ(assemblyNamed("Base_2")->getDimensions().y, 350);
}

TEST_F(SlantAndSplit, ACrossedItemWaitsForItsSideAndCancelSplitsNothing)
{
    openShop();
    selectBaseInTheProject();
    startSplit();
    const Ui_SplitWidgetForm& form = splitPanel()->ui();
    // At 10 the plane runs through the side, which is 18 thick and starts at 0.
    typeLocation(form.LeftBottomFrontSpinBox, QStringLiteral("10"));
    const int steps = controller->undoCount();

    // The side (0 to 18) is crossed.
    bool okAtFirst = true;
    // This and the flag above start with values the checks reject, so the test also fails if the
    // dialog does not appear.
    int crossedRows = 0;
    QString title;
    QString note;
    // Queued before the click, because the dialog's modal loop holds the click until it is closed.
    // The timer fires inside that loop and plays the user.
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = splitPanel()->findChild<SplitIntersectionsDialog*>();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // isVisibleTo tells whether the label is meant to be seen in the dialog, apart from
        // whether the dialog is on the screen yet.
        note = dialog->ui().noteLabel->isVisibleTo(dialog) ? dialog->ui().noteLabel->text() : QString();
        // Ok stays disabled as long as an item has not been given to a side.
        okAtFirst = dialog->ui().okButton->isEnabled();
        crossedRows = dialog->ui().centralTableWidget->rowCount();
        // Closes the dialog, which lets the blocked click return.
        QTest::mouseClick(dialog->ui().cancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(form.splitButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(okAtFirst);
    EXPECT_EQ(crossedRows, 1);
    EXPECT_EQ(title, QStringLiteral("Split Assembly: Items on the Plane"));
    EXPECT_EQ(note, QStringLiteral("The plane crosses these items. They are not cut: move each one, whole, to the "
                                   "assembly it is to belong to."));
    // Cancel leaves the history, the assembly and split mode as they were, so the second try below
    // can start from the same panel.
    EXPECT_EQ(controller->undoCount(), steps);
    EXPECT_NE(assemblyNamed("Base"), nullptr);
    EXPECT_TRUE(modes().splitMode);

    // Given to the left: Ok, and each copy is trimmed to its own items.
    bool okAfterMove = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = splitPanel()->findChild<SplitIntersectionsDialog*>();
        ASSERT_NE(dialog, nullptr);
        QTableWidget* crossed = dialog->ui().centralTableWidget;
        // The button moves the current row, so one has to be chosen first.
        crossed->setCurrentCell(0, 0);
        QTest::mouseClick(dialog->ui().toLeftPushButton, Qt::LeftButton);
        okAfterMove = dialog->ui().okButton->isEnabled();
        QTest::mouseClick(dialog->ui().okButton, Qt::LeftButton);
    });
    QTest::mouseClick(form.splitButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(okAfterMove);
    EXPECT_EQ(controller->undoCount(), steps + 1);
    CAssembly* left = assemblyNamed("Base_1");
    CAssembly* right = assemblyNamed("Base_2");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // With a crossed item the copies are fitted to their contents and not to the plane at 10: the
    // left holds just the side, from 0 to 18.
    EXPECT_NEAR(left->getDimensions().y, 18, 1e-3);
    int id = 0;
    ASSERT_NE(left->getBoardByNumber(0, id), nullptr);
    EXPECT_DOUBLE_EQ(left->getBoardByNumber(0, id)->getDimensions().y, 18) << "the crossed side went whole";
    // The right copy starts at its first item, the top at 250, and ends with the door at 600,
    // hence the width of 350.
    EXPECT_NEAR(right->getCoordinates().y, 250, 1e-3);
    EXPECT_NEAR(right->getDimensions().y, 350, 1e-3);
}

TEST_F(SlantAndSplit, ThePlaneIsDrawnInTheViewAndMovesWithItsLocation)
{
    openShop();
    selectBaseInTheProject();
    render::OgreView* first = layout()->firstOgreView();
    // The scene may have reddish pixels of its own, so the plane is judged by what it adds to this
    // count.
    const int withoutPlane = redPixels(*first).first;
    // The view shows a new location with a frame of its own, which a loaded machine may delay.
    const auto planeAt = [&](const char* location, double beyond) {
        typeLocation(splitPanel()->ui().LeftBottomFrontSpinBox, QString::fromLatin1(location));
        std::pair<int, double> red;
        // Draws and counts again until the picture fits or the wait runs out. The last count is
        // kept outside the lambda for the failure text and the return value.
        const bool drawn = QTest::qWaitFor([&] {
            red = redPixels(*first);
            // More than 500 red pixels have to be added, and their mean place has to be to the
            // right of the limit the caller gives.
            return red.first > withoutPlane + 500 && red.second > beyond;
        });
        EXPECT_TRUE(drawn) << "the plane across the assembly at " << location << ": " << red.first << " red pixels against "
                           << withoutPlane << " without it, centred at " << red.second << "; box "
                           << splitPanel()->ui().LeftBottomFrontSpinBox->value() << ", plane "
                           << GraphicsHolder::m_instance.getItem<render::Assembly>(shop::kBase)->getStretchPlaneDimensions().x
                           << " visible " << first->isVisible() << " mode " << modes().splitMode << " on base "
                           << (splitPanel()->assemblyIdentifier() == shop::kBase) << " current "
                           << (model()->getCurrentAssembly() != nullptr);
        return red.second;
    };
    startSplit();
    // With a limit of 0 any place across the view will do; the mean found here becomes the mark
    // for the next location.
    const double hundredArea = planeAt("100", 0);
    // From 100 to 500 the red has to move at least 10 pixels to the right, so a plane that is
    // drawn but stays put would fail.
    planeAt("500", hundredArea + 10);
    QTest::mouseClick(splitPanel()->ui().exitButton, Qt::LeftButton);
    // The allowance of 100 pixels is well under the 500 that count as a plane.
    EXPECT_TRUE(QTest::qWaitFor([&] { return redPixels(*first).first < withoutPlane + 100; })) << "gone after Exit";
}

// A plane beyond the assembly is refused at the field with the assembly's size as the limit,
// never moved to the assembly's side without a word: Split waits, nothing is split or stored.
TEST_F(SlantAndSplit, APlaneBeyondTheAssemblyIsRefusedNamingItsSize)
{
    openShop();
    selectBaseInTheProject();
    startSplit();
    // The rows as stored before anything is typed, to be compared after the save at the end.
    const QString before = sqlite(QStringLiteral("SELECT * FROM assembly;"));
    const int steps = controller->undoCount();
    const Ui_SplitWidgetForm& form = splitPanel()->ui();
    // A good value first, so that the refusal of 5000 has something definite to fall back on: 250,
    // with 350 on the other side.
    typeLocation(form.LeftBottomFrontSpinBox, QStringLiteral("250"));
    typeLocation(form.LeftBottomFrontSpinBox, QStringLiteral("5000"));
    EXPECT_DOUBLE_EQ(form.LeftBottomFrontSpinBox->value(), 250);
    EXPECT_DOUBLE_EQ(form.RightTopBackSpinBox->value(), 350);
    EXPECT_EQ(form.LeftBottomFrontSpinBox->refusal(), QStringLiteral("The length must be at most 600."));
    // The reason has to be shown to the user as well as held by the field, in the same words.
    EXPECT_EQ(shownReason(*form.LeftBottomFrontSpinBox), form.LeftBottomFrontSpinBox->refusal());
    EXPECT_FALSE(form.splitButton->isEnabled());
    // Clicks the disabled button on purpose; the assembly and the undo count then show that
    // nothing was split.
    QTest::mouseClick(form.splitButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_NE(assemblyNamed("Base"), nullptr);
    EXPECT_EQ(assemblyNamed("Base_1"), nullptr);
    EXPECT_EQ(controller->undoCount(), steps);
    // A save is made so that a change held in the model alone would reach the rows and be seen.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(sqlite(QStringLiteral("SELECT * FROM assembly;")), before) << "the stored assembly as it was";
}

TEST_F(SlantAndSplit, AfterUndoOfASplitThePanelShowsTheAssemblyBackAndSplitsItAgain)
{
    openShop();
    selectBaseInTheProject();
    startSplit();
    // The panel is hidden by the split and shown again by the undo. It is the same widget, so this
    // reference serves for both splits.
    const Ui_SplitWidgetForm& form = splitPanel()->ui();
    typeLocation(form.LeftBottomFrontSpinBox, QStringLiteral("250"));
    QTest::mouseClick(form.splitButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(assemblyNamed("Base_1"), nullptr);

    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(modes().splitMode);
    ASSERT_NE(assemblyNamed("Base"), nullptr);
    ASSERT_TRUE(splitPanel()->isVisible()) << "split mode is on again";
    // The two fields share out the width of the assembly, such as 250 and 350, so their sum tells
    // which size the panel is working with.
    EXPECT_DOUBLE_EQ(form.LeftBottomFrontSpinBox->value() + form.RightTopBackSpinBox->value(), 600)
        << "the panel measures the assembly the undo brought back";
    // Looked up by id after the undo, since the split had taken the drawn assembly away.
    render::Assembly* shown = GraphicsHolder::m_instance.getItem<render::Assembly>(shop::kBase);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->getStretchPlaneDimensions(), Ogre::Vector3::ZERO) << "with its plane";

    // Splitting a second time shows that the panel works on the assembly the undo brought back and
    // not on the one from before the first split.
    typeLocation(form.LeftBottomFrontSpinBox, QStringLiteral("250"));
    QTest::mouseClick(form.splitButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(assemblyNamed("Base"), nullptr);
    ASSERT_NE(assemblyNamed("Base_1"), nullptr);
    EXPECT_DOUBLE_EQ(assemblyNamed("Base_1")->getDimensions().y, 250);
}

} // namespace
