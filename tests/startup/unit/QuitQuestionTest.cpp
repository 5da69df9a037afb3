// The main window controller over a real database: the quit question with and without unsaved
// changes and after a failed save, the window title and the material actions.

#include "../../commands/ProbeCommands.h"
#include "../../commands/ScriptedPrompt.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "PreparedDatabase.h"
#include "Model/CAssembly.h"
#include "Model/CModel.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "SchemaCheck.h"
#include "Model/CProject.h"
#include "Shell/Config.h"
#include "Shell/ShellResources.h"
#include "commands/CController.h"
#include "commands/MessageBoxPrompt.h"
#include "ui/actions/ActionFactory.h"
#include "ui/misc/MainWindow.h"
#include "Application/MainWindowController.h"
#include "ui/materials/ReplaceMaterialDialog.h"
#include "Onboarding/onboarding/Onboarding.h"
#include "Workspace/PV_V21.h"
#include "Widgets/IPendingEdit.h"

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include "ReadOnlyFolder.h"
#include "SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <memory>

namespace
{
// Drives the main window controller over a real database file in a temporary folder, with a
// scripted prompt in place of the user. The fixture builds the database, its context, the model
// store and the controllers in that order, and takes them apart again before the next test,
// because several are reached through global pointers. A test opens a project in memory, changes
// it by a command, may make saving fail, and then calls tryQuit or closes the window. It checks
// the questions the prompt recorded and the rows in the project table.
const QString kTitle = QStringLiteral("Plankvane 3D");
const QString kQuestion = QStringLiteral("Do you want to exit?");
// Follows kQuestion when there are unsaved changes. The text has a single ampersand, while the
// button labels double it, because Qt reads a single one in a label as a shortcut mark.
const QString kSaveLines = QStringLiteral("\n\nTo save your work, click \"Save & Exit\"\nTo stay in Plankvane, click "
                                          "\"Cancel\"\nTo exit and reject your changes, click \"Don't Save & Exit\"");
// The fixed first two lines of the question after a failed save. The reason for the failure starts
// on the third line, so the tests compare this part and the reason separately.
const QString kSaveFailed = QStringLiteral("Unable to save projects due to an error. Do you still want to exit "
                                           "Plankvane 3D?\nAll unsaved work will be lost.");

// Subclasses choose another folder or another prompt through the two virtual methods. SetUp calls
// them, not the constructor, so the overrides are in force and the subclass's members already
// exist.
class ControllerOverDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initShellResources();
        // TearDown leaves this object in place, so a later test in the same process finds and
        // reuses it.
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        m_path = QDir(databaseFolder()).filePath(QStringLiteral("quit.db3"));
        ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(QStringLiteral(PV_SHARE_DIR)), m_path));
        m_database.reset(CDatabase::local(m_path));
        m_context = std::make_unique<DalContext>(*m_database);
        // The service manager and ModelStore get plain pointers to objects the fixture owns.
        // TearDown must therefore set both back to null before those objects end.
        CDatabaseServiceManager::init(m_context.get());
        ModelStore::install(&m_store);
        controller = CController::getController();
        // Ownership passes to the controller here and m_ownPrompt becomes empty. The prompt
        // reference still names the same object, so a test can go on scripting answers and reading
        // questions.
        controller->setPrompt(std::move(m_ownPrompt));
        // The controller comes from a static accessor and is not made by the fixture, so a new
        // model clears what an earlier test may have left in it.
        controller->newModel();
        windowController = std::make_unique<MainWindowController>(quitPrompt(), actions);
        windowController->init();
    }

    void TearDown() override
    {
        // The window controller goes first, while the prompt and actions it was given still exist.
        // The model is emptied while the store and the context are still installed; only then are
        // the global pointers cleared, the context destroyed and the database it refers to
        // disconnected.
        windowController.reset();
        controller->newModel();
        ModelStore::install(nullptr);
        CDatabaseServiceManager::init(nullptr);
        m_context.reset();
        m_database->disconnect();
    }

    virtual QString databaseFolder() const { return m_dir.path(); }
    virtual IUserPrompt& quitPrompt() { return prompt; }
    // The connection is closed between saves; a bind mount leaves open files writable.
    void closeDatabase() const { m_database->disconnect(); }

    // Puts a project with one assembly named "Base" into the model without storing it, so the
    // project table stays empty until a save succeeds.
    void openProject(const char* name)
    {
        auto* project = new CProject;
        project->setName(name);
        project->setProjectDimension({2400, 3000, 2000});
        auto* assembly = new CAssembly;
        assembly->setName("Base");
        assembly->setDimensions({720, 600, 560});
        project->insertAssembly(assembly, -1);
        // The project is set on the model directly and not by a command, so it does not count as
        // changed. Listeners such as the window title are told by the call that follows.
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
        controller->emitModelChanged({});
    }

    // Renames the assembly from "Base" to "Base+" through a command, which is what marks the model
    // as changed. It needs openProject first, since item 0 is the assembly inserted there.
    void changeProject()
    {
        ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(ItemIdentifier(0, eAssemblyItem), "+"), nullptr));
        ASSERT_TRUE(controller->isModelChanged());
    }

    // The trigger aborts every insert into the project table with the text "refused", which the
    // failure question is later expected to quote. It lives in this test's own database file, so
    // nothing has to remove it.
    void refuseProjectSaves() const { execute("CREATE TRIGGER refuse BEFORE INSERT ON project BEGIN SELECT RAISE(ABORT, 'refused'); END;"); }

    // Counts over a separate connection, so it sees what reached the file and not what the model
    // holds. A failed query gives -1, which cannot be mistaken for an empty table.
    int storedProjects() const
    {
        QVariant count;
        withConnection([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM project")) && query.next())
                count = query.value(0);
        });
        return count.isValid() ? count.toInt() : -1;
    }

    void execute(const char* sql) const
    {
        withConnection([&](QSqlDatabase& db) { ASSERT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(sql))); });
    }

    // The inner block ends the handle before removeDatabase runs, since Qt warns about a
    // connection still in use when one is left. Queries made by work must end inside it for the
    // same reason. The connection name is fixed, so calls must not be nested.
    template <class Work>
    void withConnection(Work work) const
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("quit_test"));
            db.setDatabaseName(m_path);
            ASSERT_TRUE(db.open());
            work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("quit_test"));
    }

    // The controller's prompt too, which the door for typed text asks; the controller owns it.
    std::unique_ptr<ScriptedPrompt> m_ownPrompt = std::make_unique<ScriptedPrompt>();
    // Members are initialised in the order they are declared, so m_ownPrompt must stay above this
    // line for the reference to bind to an existing object.
    ScriptedPrompt& prompt = *m_ownPrompt;
    ActionFactory actions;
    CController* controller = nullptr;
    std::unique_ptr<MainWindowController> windowController;

private:
    // Declared before the database and the context, so it is destroyed after them and the folder
    // is removed once they are gone.
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    // Initialised before SetUp runs, when this test's database file does not exist yet. The schema
    // check is therefore built from the prepared database in the share folder.
    DatabaseModelStore m_store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(QStringLiteral(PV_SHARE_DIR)))};
};

struct QuitRow
{
    const char* name;
    bool project;
    bool unsaved;
    bool saveFails;
    // Indices into the buttons of each question in turn. With unsaved changes 0 is Save & Exit, 1
    // Cancel and 2 Don't Save & Exit; without them 0 is Yes and 1 Cancel. After a failed save 0 is
    // Yes and 1 No.
    std::deque<int> answers;
    bool quits;
    int questions;
    // Rows expected in the project table afterwards. Opening a project stores nothing, so this is
    // 1 only where a save succeeded.
    int storedProjects;
};

class QuitQuestion : public ControllerOverDatabase, public ::testing::WithParamInterface<QuitRow>
{
};

TEST_P(QuitQuestion, AnswersAsTheUserChose)
{
    const QuitRow& row = GetParam();
    if (row.project)
        openProject("Kitchen");
    if (row.unsaved)
        changeProject();
    if (row.saveFails)
        refuseProjectSaves();
    prompt.answers = row.answers;

    EXPECT_EQ(windowController->tryQuit(kTitle, kQuestion), row.quits);

    // Must stop the test on a mismatch, because front() on an empty list is undefined.
    ASSERT_EQ(static_cast<int>(prompt.questions.size()), row.questions);
    const ScriptedPrompt::Question& first = prompt.questions.front();
    EXPECT_EQ(first.title, kTitle);
    // Button 1 is Cancel in both button lists, so Escape keeps the program running whether or not
    // there is work to save.
    EXPECT_EQ(first.escapeButton, 1);
    if (row.unsaved) {
        EXPECT_EQ(first.text, kQuestion + kSaveLines);
        EXPECT_EQ(first.buttons, QStringList({"Save && Exit", "Cancel", "Don't Save && Exit"}));
    } else {
        EXPECT_EQ(first.text, kQuestion);
        EXPECT_EQ(first.buttons, QStringList({"Yes", "Cancel"}));
    }
    if (row.questions == 2) {
        EXPECT_EQ(prompt.questions.back().title, kTitle);
        // kSaveFailed holds one line break, so sections 0 to 1 are exactly its two lines and leave
        // out the reason below them.
        EXPECT_EQ(prompt.questions.back().text.section('\n', 0, 1), kSaveFailed);
        EXPECT_TRUE(prompt.questions.back().text.contains("refused")) << "what the database said of the save";
        EXPECT_EQ(prompt.questions.back().buttons, QStringList({"Yes", "No"}));
    }
    EXPECT_EQ(storedProjects(), row.storedProjects);
}

// In FailedSaveDismissedStays the only answer, 0, picks Save & Exit. The failure question then
// finds no answer left, which must count as staying: two questions, no quit, nothing stored. The
// row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuitQuestion,
    ::testing::Values(QuitRow{"NoProjectYes", false, false, false, {0}, true, 1, 0},
                      QuitRow{"NoProjectCancel", false, false, false, {1}, false, 1, 0},
                      QuitRow{"SavedProjectYesDoesNotSave", true, false, false, {0}, true, 1, 0},
                      QuitRow{"UnsavedSaveAndExit", true, true, false, {0}, true, 1, 1},
                      QuitRow{"UnsavedCancel", true, true, false, {1}, false, 1, 0},
                      QuitRow{"UnsavedDontSave", true, true, false, {2}, true, 1, 0},
                      QuitRow{"FailedSaveYesQuits", true, true, true, {0, 0}, true, 2, 0},
                      QuitRow{"FailedSaveNoStays", true, true, true, {0, 1}, false, 2, 0},
                      QuitRow{"FailedSaveDismissedStays", true, true, true, {0}, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A panel's field holding typed text, as the quit finds it with the focus: applied, it renames the
// assembly through the controller; refused, it gives its reason.
class TypedField : public QLineEdit, public IPendingEdit
{
public:
    bool refuses = false;
    // Sets reason only on refusal and then leaves the project alone. Otherwise it runs the same
    // rename as changeProject, so an accepted text turns "Base" into "Base+" and marks the model
    // as changed.
    bool applyPendingEdit(QString& reason) override
    {
        if (refuses) {
            reason = QStringLiteral("\"abc\" is not a length.");
            return false;
        }
        auto* rename = new AppendNameCommand(ItemIdentifier(0, eAssemblyItem), "+");
        return CController::getController()->executeCommand(rename, nullptr);
    }
    // Answers true without looking at the text, so the field counts as being edited though the
    // test types nothing into it.
    bool holdsPendingEdit() const override { return true; }
    void dropPendingEdit() override {}
};

} // namespace

// The quit takes what the focused field holds as a save would: it counts as work to save, and
// "Save & Exit" stores it. A refused text is named by the door's box before the quit is asked:
// going back to the field quits nothing; dropping it asks the quit of what the project holds.
TEST_F(ControllerOverDatabase, TheQuitTakesTheTextBeingTyped)
{
    struct Row
    {
        const char* name;
        bool refuses;
        // Where the text is refused the first answer goes to the door's box: 0 returns to the
        // field, 1 drops the text. {1, 0} thus drops the text and then answers Yes to the quit.
        // Where the text is taken, the single 0 is Save & Exit.
        std::deque<int> answers;
        bool quits;
        int stored;
        // The door's box before the quit's question.
        bool door;
        // The quit's question offers to save.
        bool offersSave;
        // A click elsewhere (a tool bar's button) took the focus from the field before the quit.
        bool focusMoved;
    };
    const Row rows[] = {{"taken, Save & Exit", false, {0}, true, 1, false, true, false},
                        {"refused, back to the field", true, {0}, false, 0, true, false, false},
                        {"refused, text dropped, Yes", true, {1, 0}, true, 0, true, false, false},
                        {"refused, text dropped, Cancel", true, {1, 1}, false, 0, true, false, false},
                        {"taken after a click elsewhere, Save & Exit", false, {0}, true, 1, false, true, true},
                        {"refused after a click elsewhere, back to the field", true, {0}, false, 0, true, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one database and one controller, so each row starts from a new model and
        // clears what the prompt recorded for the row before.
        controller->newModel();
        openProject("Kitchen");
        // Nothing is unsaved yet, so an offer to save can come only from the text in the field.
        ASSERT_FALSE(controller->isModelChanged());
        prompt.questions.clear();
        prompt.warnings.clear();
        TypedField field;
        field.refuses = row.refuses;
        field.show();
        // A widget gets the keyboard focus only in an active window, and activation may arrive
        // later through the event loop. Hence the wait before going on.
        QApplication::setActiveWindow(&field);
        field.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&field] { return field.hasFocus(); }));
        QPushButton elsewhere(QStringLiteral("Exit"));
        // The click gives the focus to the button, so the quit has to find the pending text
        // although its field no longer has the focus.
        if (row.focusMoved) {
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QTest::mouseClick(&elsewhere, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&elsewhere] { return elsewhere.hasFocus(); }));
        }
        prompt.answers = row.answers;
        // Earlier rows leave their projects in the table, so only the difference counts. The first
        // row stores one project, so the fifth starts at 1 and ends at 2.
        const int before = storedProjects();
        EXPECT_EQ(windowController->tryQuit(kTitle, kQuestion), row.quits);
        // Returning to the field ends the quit before its own question. Refused with {0} gives 1 +
        // 0 = 1 question, refused with {1, 0} gives 1 + 1 = 2, and a text that was taken gives 0 +
        // 1 = 1.
        const std::size_t quitAsked = row.door && row.answers.front() == 0 ? 0 : 1;
        ASSERT_EQ(prompt.questions.size(), (row.door ? 1u : 0u) + quitAsked);
        if (row.door) {
            EXPECT_EQ(prompt.questions.front().buttons, QStringList({"Return to the Field", "Drop the Text"}));
            EXPECT_TRUE(prompt.questions.front().text.contains("\"abc\" is not a length."));
        }
        if (quitAsked) {
            EXPECT_EQ(prompt.questions.back().text, kQuestion + (row.offersSave ? kSaveLines : QString()))
                << "the typed text is work to save";
        }
        EXPECT_EQ(storedProjects() - before, row.stored);
        EXPECT_TRUE(prompt.warnings.empty());
        if (row.stored) {
            // A second model loads the project by its id, so the name checked is the one in the
            // database and not the one still in memory.
            CModel stored;
            stored.load(0, controller->accessModel()->getCurrentProject()->getId());
            int id = -1;
            ASSERT_NE(stored.getCurrentProject(), nullptr);
            EXPECT_EQ(stored.getCurrentProject()->getAssemblyByNumber(0, id)->getName(), "Base+");
        }
    }
}

namespace {

enum class Disk { ReadOnly, Full };

// The data folder refuses writes after the project was opened: made read-only, or its disk
// filled. Mounting needs root; where it is refused the test is skipped, saying why.
class SaveAndExitOnARefusingDisk : public ControllerOverDatabase, public ::testing::WithParamInterface<Disk>
{
protected:
    void SetUp() override
    {
        // Skipping before the base SetUp leaves windowController null. GoogleTest still calls
        // TearDown after a skip, and TearDown uses that null to tell that there is nothing to take
        // apart.
        if (GetParam() == Disk::Full && !smallDisk.mounted())
            GTEST_SKIP() << smallDisk.skipMessage();
        ControllerOverDatabase::SetUp();
    }

    QString databaseFolder() const override
    {
        // SmallDisk is asked for the path of a file, so the folder is taken from a made-up file
        // name.
        return GetParam() == Disk::Full ? QFileInfo(smallDisk.path("x")).path() : ControllerOverDatabase::databaseFolder();
    }

    void TearDown() override
    {
        if (!windowController)
            return;
        ControllerOverDatabase::TearDown();
        // Lifted after the database is disconnected and before the base class's temporary folder
        // is removed, which needs a writable folder.
        readOnly.reset();
    }

    // The reason the system gives, or nothing when this machine cannot refuse so (skipped).
    std::optional<QString> refuseWrites()
    {
        closeDatabase();
        if (GetParam() == Disk::Full) {
            if (!smallDisk.leaveFree(0)) {
                skipReason = "the small disk could not be filled";
                return std::nullopt;
            }
            // The text comes from the system and is not spelled out here, because its wording
            // depends on the platform and the locale.
            return QString::fromLocal8Bit(std::strerror(ENOSPC));
        }
        // Kept in a member so that the folder stays read-only after this method returns, until
        // TearDown.
        readOnly = std::make_unique<ReadOnlyFolder>(databaseFolder());
        if (!readOnly->skipReason().empty()) {
            skipReason = readOnly->skipReason();
            return std::nullopt;
        }
        return readOnly->systemText();
    }

    SmallDisk smallDisk;
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::string skipReason;
};

// Save & Exit whose save fails asks whether to quit anyway, saying why the save failed.
TEST_P(SaveAndExitOnARefusingDisk, TheQuestionGivesTheSystemsReason)
{
    openProject("Kitchen");
    changeProject();
    const std::optional<QString> reason = refuseWrites();
    // GTEST_SKIP only returns from the function it stands in, so refuseWrites reports back and the
    // test body does the skipping.
    if (!reason)
        GTEST_SKIP() << skipReason;
    // Save & Exit first, then No to the question about the failed save.
    prompt.answers = {0, 1};
    EXPECT_FALSE(windowController->tryQuit(kTitle, kQuestion)) << "No stays";
    ASSERT_EQ(prompt.questions.size(), 2u);
    const QString asked = prompt.questions[1].text;
    EXPECT_TRUE(asked.startsWith(kSaveFailed + "\n")) << asked.toStdString();
    EXPECT_TRUE(asked.contains(*reason)) << "the system's reason \"" << reason->toStdString() << "\" in: "
                                         << asked.toStdString();
    EXPECT_TRUE(controller->isModelChanged()) << "the work is still there to save";
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveAndExitOnARefusingDisk, ::testing::Values(Disk::ReadOnly, Disk::Full),
                         [](const auto& info) { return info.param == Disk::Full ? "Full" : "ReadOnly"; });

// The program's own boxes, reached by closing the main window: Save & Exit clicked, then the
// failure's box read and answered No.
class SaveAndExitShownOnARefusingDisk : public SaveAndExitOnARefusingDisk
{
protected:
    // Gives the window controller real message boxes, while the controller keeps the scripted
    // prompt it got in SetUp.
    IUserPrompt& quitPrompt() override { return boxes; }
    MessageBoxPrompt boxes;
};

TEST_P(SaveAndExitShownOnARefusingDisk, TheBoxShownGivesTheSystemsReason)
{
    windowController->runApplicationUi();
    MainWindow* window = windowController->mainWindow();
    openProject("Kitchen");
    changeProject();
    const std::optional<QString> reason = refuseWrites();
    if (!reason)
        GTEST_SKIP() << skipReason;
    QStringList shown;
    QTimer answer;
    answer.setInterval(20);
    // close() below does not return while a modal box is open, so the boxes are answered by this
    // timer, which fires inside their event loops. A box whose text was the last one noted is
    // passed over, so it is not clicked twice. The first text noted gets Save & Exit, the next one
    // No.
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || (!shown.isEmpty() && shown.back() == box->text()))
            return;
        shown << box->text();
        const QString wanted = shown.size() == 1 ? QStringLiteral("Save && Exit") : QStringLiteral("No");
        for (QAbstractButton* button : box->buttons())
            if (button->text() == wanted)
                QTest::mouseClick(button, Qt::LeftButton);
    });
    answer.start();
    window->close();
    answer.stop();
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[1].startsWith(kSaveFailed + "\n")) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains(*reason)) << shown[1].toStdString();
    EXPECT_TRUE(window->isVisible()) << "No keeps the program";
    // Hidden and not closed, because closing would ask again with the timer stopped and nobody
    // left to answer.
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveAndExitShownOnARefusingDisk, ::testing::Values(Disk::ReadOnly),
                         [](const auto&) { return "ReadOnly"; });

} // namespace

TEST_F(ControllerOverDatabase, TitleFollowsTheCurrentProject)
{
    MainWindow* window = windowController->mainWindow();
    const QString base = windowController->baseTitle();
    EXPECT_TRUE(base.startsWith(QStringLiteral("Plankvane 3D v5.1 v"))) << base.toStdString();
    EXPECT_EQ(window->windowTitle(), base);
    // The two bytes are the UTF-8 form of é. The title must show that one character, which proves
    // the name is decoded as UTF-8 and not byte by byte.
    openProject("Kitchen \xc3\xa9");
    EXPECT_EQ(window->windowTitle(), base + QStringLiteral(" - Kitchen \u00e9"));
    controller->newModel();
    EXPECT_EQ(window->windowTitle(), base);
}

TEST_F(ControllerOverDatabase, ClosingTheWindowAsksAndCancelKeepsItOpen)
{
    windowController->runApplicationUi();
    MainWindow* window = windowController->mainWindow();
    ASSERT_TRUE(window->isVisible());
    EXPECT_NE(qobject_cast<Onboarding*>(window->applicationScreenAtIndex(0)), nullptr);
    EXPECT_EQ(window->currentApplicationScreen(), 0);
    // Button 1 is Cancel. No project is open, so the question comes without the lines about
    // saving.
    prompt.answers = {1};
    window->close();
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_EQ(prompt.questions.front().text, kQuestion);
    EXPECT_TRUE(window->isVisible());
    window->hide();
}

// The workspace's File > Exit asks what closing the window asks; Cancel keeps the program.
TEST_F(ControllerOverDatabase, FileExitAsksWhatClosingTheWindowAsks)
{
    windowController->runApplicationUi();
    MainWindow* window = windowController->mainWindow();
    window->showApplicationScreen(MainWindowController::WorkspaceScreen);
    auto* workspace = qobject_cast<PV_V21*>(window->applicationScreenAtIndex(MainWindowController::WorkspaceScreen));
    ASSERT_NE(workspace, nullptr);
    openProject("Kitchen");
    changeProject();

    // One Cancel for the close button and one for the menu item.
    prompt.answers = {1, 1};
    window->close();
    QMenu* file = workspace->form().miFile;
    // popup() returns at once, unlike exec(), so the test can go on to click the item itself. The
    // click needs the menu on screen, hence the wait that follows.
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(workspace->form().miFileExit).center());

    ASSERT_EQ(prompt.questions.size(), 2u) << "the close button and the menu item each ask once";
    EXPECT_EQ(prompt.questions[1].title, prompt.questions[0].title);
    EXPECT_EQ(prompt.questions[1].text, kQuestion + kSaveLines);
    EXPECT_EQ(prompt.questions[1].buttons, prompt.questions[0].buttons);
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps the program";
    window->hide();
}

// The material dialogs themselves are tested with the material dialogs.
TEST_F(ControllerOverDatabase, ReplaceMaterialsActionOpensItsDialogOverTheMainWindow)
{
    QWidget* opened = nullptr;
    QTimer poll;
    // Has to be running before the action is triggered, since the modal dialog holds up the test
    // until it is closed. The parent is read before reject(), while the dialog still exists. If no
    // dialog appears, opened stays null and the comparison fails.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<ReplaceMaterialDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        opened = dialog->parentWidget();
        dialog->reject();
    });
    poll.start(10);
    actions.get(QStringLiteral("kOpenChangeMaterialsDialog"))->trigger();
    EXPECT_EQ(opened, windowController->mainWindow());
    EXPECT_TRUE(prompt.notes.empty());
    EXPECT_TRUE(prompt.questions.empty());
}
}
