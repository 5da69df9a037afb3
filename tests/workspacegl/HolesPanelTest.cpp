// The holes panel reached from the board-details panel's Holes button in the workspace with its
// 3D views, on a real application database: the panel in the dock and the face in the central
// hole preview, each save one undo step that the 3D view shows, and the rows stored on save.

#include "EngineFixtures.h"
#include "ShopProject.h"
#include "EngineWorkspaceFixture.h"
#include "SpinBoxTyping.h"

#include "../model/ProjectFixture.h"
#include "../projects/ApplicationDatabase.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ItemFormController.h"
#include "MainView/MainViewProject.h"
#include "Model/CAssembly.h"
#include "Model/CHoleMixinCollection.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "SchemaCheck.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableWidget.h"
#include "Spreadsheets/BoardDetailsSpreadsheetForm.h"
#include "Scene/GraphicsHolder.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "ui/holes/CloneHoleDialog.h"
#include "ui/holes/HolesForm.h"
#include "Spreadsheets/spreadsheets/HoleSpreadsheetDialog.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"
#include "ui/holes/HoleSheet/HSForm.h"
#include "ui/holes/HoleSheet/HSModel.h"
#include "ui/holes/HoleSheet/HSView.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/MessageBoxPrompt.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSpinBox>
#include <QTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <deque>

namespace {

// Works the holes panel through the workspace's own widgets and compares the model, the 3D views
// and the database afterwards. SetUp stores a shop with the extra board "Drilled" and loads it by
// id, so tests act on the loaded objects, which drilled() and face() look up afresh. startHoles
// must come before the helpers that use the panel; typeRectangle then fills it, and a test saves,
// leaves or picks another row. Questions are answered from the scripted prompt's queue, or by
// clickInTheRealBox, which replaces that prompt for the rest of the test.
class HolesInTheWorkspace : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        EngineWorkspaceFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before the window is used.
        if (!HasFatalFailure())
            openShop();
    }

    // The shop's board "Drilled" in "Base": 300 high, 400 wide, 18 thick along its depth.
    CBoard* drilled() const
    {
        int id = -1;
        // Searched on each call because loading the project again replaces its objects. The id is
        // an out-argument the lookups require; its value is not used.
        CAssembly* base = model()->getCurrentProject()->getAssemblyByNumber(0, id);
        for (int n = 0; base && n < base->boards().size(); ++n) {
            CBoard* board = base->getBoardByNumber(n, id);
            if (board && board->getName() == "Drilled")
                return board;
        }
        return nullptr;
    }
    CSurface* face() const
    {
        // Surface number 0 is the one the tests drill. The board is not checked for null here, so
        // callers need a loaded project; enterDrilled asserts it.
        int id = -1;
        return drilled()->getSurfaceByNumber(0, id);
    }

    // The real box from here on, for the route: the button of that caption is clicked in each box
    // it shows (a box without one is closed); the boxes' texts, in turn.
    QStringList clickInTheRealBox(const QString& caption, const std::function<void()>& route)
    {
        controller->setPrompt(std::make_unique<MessageBoxPrompt>());
        // The controller owned the scripted prompt that was just replaced, so the pointer is
        // cleared; tests must not read prompt after this call.
        prompt = nullptr;
        QStringList texts;
        // A modal box blocks route() in its own event loop. Timers still fire inside that loop, so
        // the box is found and answered from a timer.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&texts, &caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No message box is up yet, or another kind of dialog is; the next tick looks again.
            if (!box)
                return;
            texts << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == caption) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            // Without the wanted button the box is still closed, since route() could not return
            // while it stays open.
            box->reject();
        });
        poll.start();
        route();
        poll.stop();
        return texts;
    }

    void openShop()
    {
        const int customer = application.addCustomer("Smith");
        // This project serves only to fill the database and is freed at the end; the window loads
        // its own objects from the rows.
        std::unique_ptr<CProject> shop(shop::build());
        int id = -1;
        // The fixture's board with its outline, new to the database.
        CBoard* board = fixture::board("Drilled", eDepth, {300, 400, 18});
        board->setId(0);
        // The outline's four points and four edges carry ids of their own, so clearing the board's
        // id alone would not make them new rows.
        for (int i = 0; i < 4; ++i) {
            board->getControlPointByNumber(i, id)->setId(0);
            board->getEdgeByIndex(i)->setId(0);
        }
        shop->getAssemblyByNumber(0, id)->insertBoard(board, -1);
        // The connection is open just for the save and closed again before the window loads the
        // project.
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        // Read after the save, which gives the new project its id; the load below needs it.
        projectId = shop->getId();
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(projectId, false);
        QCoreApplication::processEvents();
    }

    // Into the board's level with its first surface current.
    void enterDrilled()
    {
        // Three commands in order: select the board, enter its level, make its surface 0 current.
        // A failed assertion leaves only this function, so startHoles checks HasFatalFailure
        // before going on.
        ASSERT_NE(drilled(), nullptr);
        ItemIdentifier board;
        ASSERT_TRUE(drilled()->getIdentifier(&board));
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create({board}, false), nullptr));
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, board, true),
                                               nullptr));
        FaceIdentifier surface;
        ASSERT_TRUE(EntityGraphOperations::buildIdentifier(*face(), surface));
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentFace::create(surface), nullptr));
        QCoreApplication::processEvents();
    }

    // The board's level, then the Holes button of its details panel.
    void startHoles()
    {
        enterDrilled();
        if (HasFatalFailure())
            return;
        auto* holes = window->findChild<QPushButton*>(QStringLiteral("holesButton"));
        ASSERT_NE(holes, nullptr);
        // Checked first, because a click on a hidden or disabled button would open nothing and the
        // failure would show up later, at the panel.
        ASSERT_TRUE(holes->isVisible() && holes->isEnabled());
        QTest::mouseClick(holes, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Looked up after the click and kept in the fixture; child, type and click rely on it.
        panel = window->findChild<HolesForm*>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
    }

    template <class Widget>
    Widget* child(const char* name) const
    {
        return panel->findChild<Widget*>(QString::fromLatin1(name));
    }

    // The name must be that of a FractionSpinBox in the panel, as the lookup's result is
    // dereferenced directly.
    void type(const char* name, const QString& value) { commit(*child<FractionSpinBox>(name), value); }
    void click(const char* name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }

    // Only name and position vary; the size is fixed at 10 by 40, 8 deep. With "20" and "30" the
    // saved hole has coordinates {20, 30, 0} and dimensions {10, 40, 8}.
    void typeRectangle(const QString& name, const QString& a, const QString& b)
    {
        auto* edit = child<QLineEdit>("holeNameEdit");
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, name);
        // Return ends the edit of the name, as a user would, before the shape is chosen.
        QTest::keyClick(edit, Qt::Key_Return);
        // The shape comes before the sizes: the panel as it opens asks for a diameter, while a
        // rectangle is given by height and width.
        click("rectangleShapeButton");
        type("coordinateASpinBox", a);
        type("coordinateBSpinBox", b);
        type("heightSpinBox", "10");
        type("widthSpinBox", "40");
        type("depthSpinBox", "8");
    }

    std::vector<CHole*> holes() const
    {
        // Filled from the model in the face's own order, which the clone test relies on. Undo,
        // redo or a reload can outdate the pointers, so tests call this again afterwards.
        std::vector<CHole*> found;
        int id = -1;
        for (int n = 0; n < face()->getHoles().size(); ++n)
            found.push_back(face()->getHoleByNumber(n, id));
        return found;
    }

    bool shownInTheViews(const CHole& hole) const
    {
        AttributeIdentifier id;
        // A hole that has no identifier counts as not shown, and the graphics are not asked for
        // it.
        return hole.getIdentifier(&id) && GraphicsHolder::m_instance.getAttribute(id) != nullptr;
    }

    // The holes the application database holds, read with the sqlite3 tool.
    QString storedHoles()
    {
        // A separate read-only process sees what has been committed to the file, not what the
        // application still holds in memory. It needs sqlite3 on the path.
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"),
                   {QStringLiteral("-readonly"), application.database().path(), QStringLiteral("SELECT count(*) FROM hole")});
        // An expectation and not an assertion, since the function returns a value; if the tool
        // fails, the result is normally an empty string that matches no expected count.
        EXPECT_TRUE(tool.waitForFinished(30000));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    bool savedSuccessfully() const
    {
        // Needs the scripted prompt, so it cannot be used after clickInTheRealBox. One matching
        // note among several is enough.
        return std::any_of(prompt->notes.begin(), prompt->notes.end(),
                           [](const auto& note) { return note.text.startsWith("Project successfully saved"); });
    }

    HolesForm* panel = nullptr;
    int projectId = 0;
};

// A hole typed in the Add Hole panel and not saved, then a way out of the project: the box asks to
// add it, drop it or go back, and what was chosen is what the database holds.
enum class WayOut { CtrlS, Close };
struct UnsavedHoleRow
{
    const char* name;
    WayOut route;
    // Button indices, used up one per question: 0 adds, 1 drops, 2 goes back. A row with two
    // answers has the second ready for a further question on the way out.
    std::deque<int> answers;
    // Text and not a number, because it is compared with the sqlite3 tool's printed count.
    const char* storedHoles; // after the way out, in the database
    bool panelStays;
    // Ctrl+S keeps the project open whatever the answer; Close keeps it only when the user goes
    // back.
    bool projectStays;
};

const UnsavedHoleRow kUnsavedHoleRows[] = {
    {"CtrlSAddsIt", WayOut::CtrlS, {0}, "1", false, true},
    {"CtrlSDropsIt", WayOut::CtrlS, {1}, "0", false, true},
    {"CtrlSGoesBack", WayOut::CtrlS, {2}, "0", true, true},
    {"CloseAddsIt", WayOut::Close, {0, 0}, "1", false, false},
    {"CloseGoesBack", WayOut::Close, {2}, "0", true, true},
};

class UnsavedHole : public HolesInTheWorkspace, public ::testing::WithParamInterface<UnsavedHoleRow>
{
};

TEST_P(UnsavedHole, IsAskedForByAWayOutOfTheProject)
{
    const UnsavedHoleRow& row = GetParam();
    startHoles();
    // The starting point: a count of 1 later can only come from the way out.
    ASSERT_EQ(storedHoles(), "0");
    typeRectangle("Dowel", "20", "30");
    // Cleared so that the loop at the end reports only warnings raised by the way out itself.
    prompt->warnings.clear();
    prompt->answers = row.answers;
    // The key goes to the widget with the focus, so the shortcut is tried from inside the panel
    // where the hole was typed.
    if (row.route == WayOut::CtrlS)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    else
        ui().actionClose_project->trigger();
    QCoreApplication::processEvents();

    // Asserted because front() on an empty list is undefined.
    ASSERT_FALSE(prompt->questions.empty()) << "the way out asks for the hole";
    const auto& question = prompt->questions.front();
    EXPECT_EQ(question.text, "The hole \"Dowel\" typed in the Add Hole panel is not added yet.\n"
                             "Add it, drop it, or go back to it?");
    EXPECT_EQ(question.buttons, (QStringList{"Add the Hole", "Drop It", "Go Back"}));
    EXPECT_EQ(storedHoles(), row.storedHoles);
    EXPECT_EQ(panel->isVisible(), row.panelStays);
    EXPECT_EQ(model()->getCurrentProject() != nullptr, row.projectStays);
    // Dropping the hole still saves the project, with 0 holes stored; only going back stops the
    // save, and then no success note may appear.
    if (row.route == WayOut::CtrlS) {
        EXPECT_EQ(savedSuccessfully(), !row.panelStays) << "no word of a save that did not happen";
    }
    if (row.panelStays) {
        EXPECT_EQ(child<QLineEdit>("holeNameEdit")->text(), "Dowel") << "back where it was typed";
        EXPECT_EQ(child<FractionSpinBox>("depthSpinBox")->value(), 8);
        EXPECT_TRUE(holes().empty());
    }
    for (const auto& warning : prompt->warnings)
        ADD_FAILURE() << warning.title.toStdString() << ": " << warning.text.toStdString();
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Routes, UnsavedHole, ::testing::ValuesIn(kUnsavedHoleRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A hole that cannot be added as typed: the box says why and offers only to drop it or go back.
TEST_F(HolesInTheWorkspace, AHoleThatCannotBeAddedIsNamedWithItsReason)
{
    startHoles();
    auto* name = child<QLineEdit>("holeNameEdit");
    name->setFocus();
    name->clear();
    QTest::keyClicks(name, "Dowel");
    QTest::keyClick(name, Qt::Key_Return);
    // This box has no "Add the Hole" button, so index 1 is "Go Back" here, where in the box of
    // three it is "Drop It".
    prompt->answers = {1};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Drop It", "Go Back"}));
    EXPECT_TRUE(prompt->questions.front().text.contains("It cannot be added as it stands: The hole needs a diameter"))
        << prompt->questions.front().text.toStdString();
    EXPECT_FALSE(savedSuccessfully());
    EXPECT_TRUE(panel->isVisible());
}

// A panel opened and left as it came asks nothing.
TEST_F(HolesInTheWorkspace, AnUntouchedPanelAsksNothing)
{
    startHoles();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // Opening the panel fills it with starting values; these must not count as a typed hole.
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_TRUE(savedSuccessfully());
}

// The real box: its "Add the Hole" clicked, the hole is stored by the same Ctrl+S.
TEST_F(HolesInTheWorkspace, TheRealBoxAddsTheHole)
{
    startHoles();
    typeRectangle("Dowel", "20", "30");
    const QStringList texts = clickInTheRealBox("Add the Hole", [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    });

    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.front().startsWith("The hole \"Dowel\" typed in the Add Hole panel is not added yet."));
    // The scripted prompt is gone by now, so the outcome is read from the database and the panel
    // and not from notes.
    EXPECT_EQ(storedHoles(), "1");
    EXPECT_FALSE(panel->isVisible());
}

// A hole typed in the Add Hole panel, then a click on another row of the project tree: the same
// box asks first. Added or dropped, the pick goes on; gone back to, the tree, the selection and
// the panel stay as they were, the typed values in it.
struct PickedAwayRow
{
    const char* name;
    // One index is enough, as the pick may ask just once: 0 adds, 1 drops, 2 goes back.
    int answer;
    const char* storedHoles; // after the pick and a save, in the database
    bool panelStays;
};

const PickedAwayRow kPickedAwayRows[] = {
    {"AddsIt", 0, "1", false},
    {"DropsIt", 1, "0", false},
    {"GoesBack", 2, "0", true},
};

class HolePickedAway : public HolesInTheWorkspace, public ::testing::WithParamInterface<PickedAwayRow>
{
};

TEST_P(HolePickedAway, IsAskedForBeforeTheTreePicksAnotherRow)
{
    const PickedAwayRow& row = GetParam();
    startHoles();
    typeRectangle("Dowel", "20", "30");
    // A copy taken before the click, to compare with when the pick is called off.
    const std::vector<ItemIdentifier> selection = model()->getCurrentSelection();
    ItemIdentifier board;
    // Taken while the board is still the one being set up; the tree check below needs its row.
    ASSERT_TRUE(drilled()->getIdentifier(&board));
    prompt->warnings.clear();
    prompt->answers = {row.answer};
    clickTreeRow(shop::kSide);

    ASSERT_EQ(prompt->questions.size(), 1u) << "one box, before the pick";
    EXPECT_EQ(prompt->questions.front().text, "The hole \"Dowel\" typed in the Add Hole panel is not added yet.\n"
                                              "Add it, drop it, or go back to it?");
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Add the Hole", "Drop It", "Go Back"}));
    EXPECT_EQ(panel->isVisible(), row.panelStays);
    if (row.panelStays) {
        EXPECT_EQ(model()->getCurrentSelection(), selection) << "the pick was not made";
        NavigationWidget* tree = window->navigator()->view();
        EXPECT_EQ(tree->currentIndex(), treeRow(board)) << "the tree's row stays on the board of the setup";
        // A tree view keeps its current row and its selected rows apart, so both have to be back
        // on the board.
        EXPECT_EQ(tree->selectionModel()->selectedRows(), QModelIndexList{treeRow(board)});
        EXPECT_EQ(child<QLineEdit>("holeNameEdit")->text(), "Dowel");
        EXPECT_EQ(child<FractionSpinBox>("depthSpinBox")->value(), 8);
        EXPECT_TRUE(holes().empty());
        // Nothing is saved on this branch, so the database still has its starting count.
        EXPECT_EQ(storedHoles(), "0");
    } else {
        EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{shop::kSide}) << "the pick went on";
        EXPECT_EQ(holes().size(), std::size_t(row.answer == 0 ? 1 : 0));
        // Until this save an added hole is only in the model; the stored count is meaningful after
        // it.
        named("kSaveProjectAction")->trigger();
        QCoreApplication::processEvents();
        // Still the one question from the pick: the hole was settled there, so the save finds
        // nothing left to ask about.
        EXPECT_EQ(prompt->questions.size(), 1u) << "the save asks nothing more";
        EXPECT_EQ(storedHoles(), row.storedHoles);
    }
    for (const auto& warning : prompt->warnings)
        ADD_FAILURE() << warning.title.toStdString() << ": " << warning.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, HolePickedAway, ::testing::ValuesIn(kPickedAwayRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing typed: the pick asks nothing and ends the setup.
TEST_F(HolesInTheWorkspace, AnUntouchedPanelLetsThePickGoOnWithoutAsking)
{
    startHoles();
    clickTreeRow(shop::kSide);
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{shop::kSide});
}

// The real box over a tree pick: "Go Back" clicked, the panel stays with the hole typed.
TEST_F(HolesInTheWorkspace, TheRealBoxOfATreePickGoesBackToThePanel)
{
    startHoles();
    typeRectangle("Dowel", "20", "30");
    const std::vector<ItemIdentifier> selection = model()->getCurrentSelection();
    const QStringList texts = clickInTheRealBox("Go Back", [this] { clickTreeRow(shop::kSide); });

    // One text also means the refused pick did not ask a second time while the tree went back to
    // its row.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.front().startsWith("The hole \"Dowel\" typed in the Add Hole panel is not added yet."));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(child<QLineEdit>("holeNameEdit")->text(), "Dowel");
    EXPECT_EQ(model()->getCurrentSelection(), selection);
    EXPECT_TRUE(holes().empty());
}

TEST_F(HolesInTheWorkspace, TheHolesButtonOpensThePanelWithTheFacePreview)
{
    startHoles();
    // The preview lasts as long as the panel: cancelling must hide the panel and take the central
    // view out of this mode.
    EXPECT_EQ(central->getDisplayMode(), MainViewProject::HolePreview);
    EXPECT_EQ(window->itemFormController()->currentForm() != panel, true) << "the panel is a setup over the details";
    click("cancelButton");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_NE(central->getDisplayMode(), MainViewProject::HolePreview);
}

TEST_F(HolesInTheWorkspace, SaveAddsOneHoleInOneUndoStepThatTheViewsShow)
{
    startHoles();
    typeRectangle("Dowel", "20", "30");
    click("saveButton");
    ASSERT_EQ(holes().size(), 1u);
    EXPECT_EQ(holes()[0]->getCoordinates(), (geometry::Vec3{20, 30, 0}));
    EXPECT_EQ(holes()[0]->getDimensions(), (geometry::Vec3{10, 40, 8}));
    EXPECT_TRUE(shownInTheViews(*holes()[0]));
    EXPECT_FALSE(panel->isVisible());

    // A single undo has to take the whole hole away; had the save made several steps, part of it
    // would remain.
    named("kUndoAction")->trigger();
    EXPECT_TRUE(holes().empty());
    named("kRedoAction")->trigger();
    ASSERT_EQ(holes().size(), 1u);
    EXPECT_EQ(holes()[0]->getCoordinates(), (geometry::Vec3{20, 30, 0}));
    // Redo has to bring back the hole's graphics as well as its data, so the views are asked again
    // with a freshly read hole.
    EXPECT_TRUE(shownInTheViews(*holes()[0]));
}

TEST_F(HolesInTheWorkspace, AnOverlapWarnsWithTheBoardsReason)
{
    startHoles();
    typeRectangle("Dowel", "20", "30");
    click("saveButton");
    // The first save closed the panel, so it is opened again for the second hole.
    startHoles();
    // Shifted by 5 and 10 against the first, while both are 10 by 40, so they share an area of 5
    // by 30.
    typeRectangle("Second", "25", "40");
    click("saveButton");
    ASSERT_FALSE(prompt->warnings.empty());
    EXPECT_EQ(prompt->warnings.back().title, "Warning");
    EXPECT_EQ(prompt->warnings.back().text, "Hole intersects another hole.");
    EXPECT_EQ(holes().size(), 1u);
    // The refused hole is not added, and the panel stays open so that its values can be corrected.
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(HolesInTheWorkspace, CloneWithThreeCopiesIsOneUndoStep)
{
    startHoles();
    typeRectangle("Dowel", "20", "30");
    click("saveButton");
    AttributeIdentifier first;
    ASSERT_TRUE(holes()[0]->getIdentifier(&first));
    // Opened with an existing hole's identifier, so the panel works on that hole and its clone
    // button has something to copy.
    window->itemFormController()->startHolesSetup(first);
    ASSERT_TRUE(panel->isVisible());
    // Set up before the click, because the click does not return until the modal dialog is closed.
    whenModal([] {
        auto* dialog = qobject_cast<CloneHoleDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<NumberSpinBox*>(QStringLiteral("cloneCountSpinBox"))->setValue(3);
        commit(*dialog->findChild<FractionSpinBox*>(QStringLiteral("fixedSpaceSpinBox")), "5");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cloneButton")), Qt::LeftButton);
        // If the clone button left the dialog open, it is rejected here so that the test fails
        // instead of hanging.
        if (dialog->isVisible())
            dialog->reject();
    });
    click("cloneActionButton");
    std::vector<double> alongB;
    for (const CHole* hole : holes())
        alongB.push_back(hole->getCoordinates().y);
    // Each copy moves on by the hole's width of 40 plus the space of 5, so 45 at a time from 30.
    EXPECT_EQ(alongB, (std::vector<double>{30, 75, 120, 165}));
    named("kUndoAction")->trigger();
    // The three copies go together in one undo; the hole saved earlier is a step of its own and
    // stays.
    EXPECT_EQ(holes().size(), 1u);
}

TEST_F(HolesInTheWorkspace, SavedHolesAreStoredWithTheirNamesAndValues)
{
    startHoles();
    typeRectangle("Dowel", "20", "30");
    click("saveButton");
    named("kSaveProjectAction")->trigger();

    QStringList rows;
    {
        // A connection name of its own keeps this reader apart from the connections the
        // application uses.
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holes-reader"));
        reader.setDatabaseName(application.database().path());
        ASSERT_TRUE(reader.open());
        QSqlQuery query(reader);
        ASSERT_TRUE(query.exec("SELECT hole_hole_name, hole_bottom, hole_left, hole_top, hole_right, hole_depth_val "
                               "FROM hole"));
        while (query.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(query.value(0).toString())
                        .arg(query.value(1).toDouble())
                        .arg(query.value(2).toDouble())
                        .arg(query.value(3).toDouble())
                        .arg(query.value(4).toDouble())
                        .arg(query.value(5).toDouble());
        reader.close();
    }
    // Qt wants no database or query object left on a connection when it is removed, which is why
    // both live in the inner block.
    QSqlDatabase::removeDatabase(QStringLiteral("holes-reader"));
    // The top and right columns hold the hole's height and width, 10 and 40, and not far edges,
    // which would be 30 and 70.
    EXPECT_EQ(rows, QStringList{"Dowel 20 30 10 40 8"});

    // Reopened, the board has the hole back.
    window->loadProjectById(projectId, false);
    QCoreApplication::processEvents();
    // The load replaced the board and its holes, so everything below is read from the new objects.
    ASSERT_NE(drilled(), nullptr);
    ASSERT_EQ(holes().size(), 1u);
    EXPECT_EQ(holes()[0]->getHoleName(), "Dowel");
    EXPECT_EQ(holes()[0]->getCoordinates(), (geometry::Vec3{20, 30, 0}));
}

} // namespace

TEST_F(HolesInTheWorkspace, TheHoleSheetButtonOpensTheSheetWhoseEditGoesToThePanelAndBack)
{
    startHoles();
    typeRectangle("Dowel", "20", "30");
    click("saveButton");
    ASSERT_EQ(holes().size(), 1u);
    auto* sheetButton = window->findChild<QPushButton*>(QStringLiteral("holesSpreadsheetButton"));
    ASSERT_NE(sheetButton, nullptr);
    ASSERT_TRUE(sheetButton->isVisible());
    QTest::mouseClick(sheetButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    HoleSpreadsheetDialog* sheet = window->spreadsheetController()->holeDialog();
    ASSERT_TRUE(sheet->isVisible());
    ASSERT_EQ(sheet->form()->sheetModel()->rowCount(), 1);
    EXPECT_EQ(sheet->form()->sheetModel()->index(0, 0).data().toString(), "Dowel");

    // The edit acts on the sheet's current row, so the row is made current first; the slot is then
    // called directly.
    sheet->form()->view()->setCurrentIndex(sheet->form()->sheetModel()->index(0, 0));
    sheet->form()->onEditHole();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet->isVisible()) << "the sheet steps aside for the panel";
    ASSERT_TRUE(panel->isVisible());
    click("cancelButton");
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet->isVisible()) << "and comes back when the panel closes";
    // A cancelled edit leaves the sheet with the same single hole.
    EXPECT_EQ(sheet->form()->sheetModel()->rowCount(), 1);
}

// The board-details panel's request to refresh (the panel itself never sends it) reaches the
// board-details page through the dock and the window.
TEST_F(HolesInTheWorkspace, TheBoardDetailsPanelsRefreshRequestRefillsTheBoardDetailsPage)
{
    enterDrilled();
    auto* page =
        window->spreadsheetController()->getSpreadsheetForm<BoardDetailsSpreadsheetForm>(eBoardDetailsSpreadsheet);
    ASSERT_NE(page, nullptr);
    const BDModel* rows = page->table()->model();
    // Surface 0 is the last row; its last column counts the round holes.
    const int surface0 = rows->rowCount() - 1;
    // Reads the cell anew on each call, so the same check serves before and after the refresh.
    const auto roundHoles = [&] { return rows->index(surface0, rows->columnCount() - 1).data().toString(); };
    // Pins the table's layout: surface number 0 is the row titled "Surface2". If the rows were
    // ordered otherwise, the counts below would be read from another surface.
    ASSERT_EQ(rows->index(surface0, 0).data().toString(), "Surface2");
    // The page shows "X" for a surface without round holes, not "0".
    EXPECT_EQ(roundHoles(), "X");

    // A hole the page has not been told about.
    face()->insertHole(fixture::hole(eRoundHole, {100, 100, 0}, {8, 8, 5}, 0, "Cup"), -1);
    auto* details = window->findChild<BoardDetailsForm*>();
    ASSERT_NE(details, nullptr);
    // The hole went straight into the model without a command, so nothing has updated the page
    // yet. The request is invoked by name, and the result is false if no such method exists.
    ASSERT_TRUE(QMetaObject::invokeMethod(details, "updateBoard"));
    EXPECT_EQ(roundHoles(), "1");
}
