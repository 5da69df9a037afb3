// Projects created, loaded, saved, copied, edited and closed from the workspace on a real
// application database, the dialogs driven by real clicks and keys.

#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"
#include "../support/SpinBoxTyping.h"

#include "../model/ModelDump.h"

#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "Widgets/FractionSpinBox.h"
#include "Shell/TimeManager.h"
#include "Model/DALUtils.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/NameGenerator.h"
#include "ImportExport/ProjectExportImport.h"

#include <QFile>
#include <QProcess>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>

#include <algorithm>

namespace
{
// Found relative to the test program, so it does not depend on the directory the tests are started
// from.
QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

QWidget* modalDialog()
{
    return QApplication::activeModalWidget();
}

// Finds a named child of the given type, a push button unless told otherwise. A null parent gives
// null, so a dialog that never appeared fails the caller's ASSERT and does not crash the run.
template <class Widget = QPushButton>
Widget* child(QWidget* parent, const char* name)
{
    return parent ? parent->findChild<Widget*>(QLatin1String(name)) : nullptr;
}

// Replaces the text by key presses, so the edit sends the signals of real typing and its
// validation applies. The old text has to go first, or the new one would be added to it.
void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

const QString kClosingQuestion = "You have project currently opened. You need to close it before new created project "
                                 "can be launched. Do you want it to close now?";
const QString kOverwriteQuestion = "A project with the same name exists! Overwrite?";
// What the database says of a write its trigger refuses.
const QString kRefusedByTheDatabase = "The database said: refused";

// Runs the workspace on an application database of its own. The helpers for dialogs are called
// before the action that opens the dialog, because that action does not return until the dialog is
// closed.
class ProjectHandling : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(application.ready());
        // From here on, models load and save through this fixture's store, so it has to be in
        // place before a test opens a project.
        ModelStore::install(&store);
        // Stored projects belong to a customer, so one exists before the first project is written.
        smith = application.addCustomer("Smith");
    }

    // The workspace goes first, while it can still reach the store. Then the store is uninstalled,
    // because it is a member and the installed pointer would outlive it.
    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
    }

    IModel* model() const { return controller->accessModel(); }
    CProject* project() const { return model()->getCurrentProject(); }

    // Writes the whole tree under the customer and returns the id that saving gave to the project.
    // The connection is open only for the write.
    int storeInDatabase(CProject& project)
    {
        application.database().connect();
        EntityTreePersistence::saveWithChildren(project, application.database(), smith, eCustomerInfoTable);
        application.database().disconnect();
        return project.getId();
    }

    // The shop project stored and opened in the workspace.
    int openShop()
    {
        // This object serves only to fill the database and ends with the method; the workspace
        // opens its own copy by id.
        std::unique_ptr<CProject> shop(shop::build());
        const int id = storeInDatabase(*shop);
        window->loadProjectById(id, false);
        return id;
    }

    // Every write of a project row fails from now on.
    void refuseProjectWrites()
    {
        // Two triggers, since a write can be an update of an existing row or the insert of a new
        // one. ABORT undoes the refused statement and hands its message to the caller.
        ASSERT_TRUE(application.run("CREATE TRIGGER refuseUpdate BEFORE UPDATE ON project "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        ASSERT_TRUE(application.run("CREATE TRIGGER refuseInsert BEFORE INSERT ON project "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }

    // Answers the save-as dialog with the name once it runs.
    void whenSaveAsAsks(const QString& name)
    {
        // The name is captured by value because the lambda runs later, from inside the dialog's
        // event loop.
        whenModal([name] {
            QWidget* dialog = modalDialog();
            // An ASSERT in a lambda leaves only the lambda, so the test itself goes on after a
            // missing field.
            ASSERT_NE(child<QLineEdit>(dialog, "nameLineEdit"), nullptr);
            retype(child<QLineEdit>(dialog, "nameLineEdit"), name);
            QTest::mouseClick(child(dialog, "btnOk"), Qt::LeftButton);
        });
    }

    // Fills the new-project dialog and creates the project once it runs.
    void whenNewProjectAsks(const QString& name)
    {
        whenModal([name] {
            QWidget* dialog = modalDialog();
            ASSERT_NE(child<QLineEdit>(dialog, "projectNameEdit"), nullptr);
            retype(child<QLineEdit>(dialog, "projectNameEdit"), name);
            // All three sizes are typed in, so the dialog has complete values when its create
            // button is clicked.
            for (const char* box : {"projectHeightSpinBox", "projectWidthSpinBox", "projectDepthSpinBox"})
                typeInto(*child<FractionSpinBox>(dialog, box), QStringLiteral("900"));
            QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);
        });
    }

    // The open shop and a stored "Kitchen", a library assembly below the one that Save As
    // then overwrites after the overwrite question: the copy takes its place.
    void saveAsOverProjectWithLibraryObject(bool overOpenProject)
    {
        const int open = openShop();
        std::unique_ptr<CProject> kitchen(shop::build());
        kitchen->setName("Kitchen");
        const int other = storeInDatabase(*kitchen);
        // With true, Save As uses the name of the open project and so replaces the project it
        // copies; with false, it replaces the stored Kitchen.
        const int overwritten = overOpenProject ? open : other;
        // Written with SQL, straight into the row's project. The angle brackets in the name are
        // there for the warning text, which has to escape them.
        EXPECT_TRUE(application.run(QString("INSERT INTO assembly (assembly_assembly_name, assembly_standard, "
                                            "project_id) VALUES ('Corner <unit>', 1, %1)")
                                        .arg(overwritten)));
        // Answer 0 is the first button, Yes to overwriting.
        prompt->answers = {0};
        whenSaveAsAsks(QString::fromStdString(overOpenProject ? "Shop" : "Kitchen"));
        named("kSaveAsProjectAction")->trigger();
        EXPECT_EQ(questionTexts(), QStringList{kOverwriteQuestion});
        // One of the two projects is replaced by the copy, so the number stays 2; without the
        // overwrite it would be 3.
        EXPECT_EQ(application.count("project"), 2);
        EXPECT_EQ(application.count("assembly WHERE assembly_standard = 1"), 1) << "kept in the library";
        EXPECT_NE(project(), nullptr);
    }

    QStringList questionTexts() const
    {
        QStringList texts;
        for (const ScriptedPrompt::Question& question : prompt->questions)
            texts << question.text;
        return texts;
    }

    ApplicationDatabase application;
    // Declared after the database, so it is destroyed before it.
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    int smith = 0;
};

TEST_F(ProjectHandling, ANewProjectIsCreatedAndLoaded)
{
    prompt->answers = {0};
    whenNewProjectAsks(QStringLiteral("Pantry"));
    // Both dialog helpers are set up before the trigger, as the insert dialog follows the
    // new-project dialog within the same command.
    whenInsertDialogOpens("insertButton");
    ui().actionNewProject->trigger();
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(project()->getName(), "Pantry");
    // The new project is remembered as the last one opened, by the id the database gave it.
    EXPECT_EQ(Config::instance()->m_lastOpenedProjectId, project()->getId());
    EXPECT_EQ(questionTexts(), QStringList{kClosingQuestion});
    EXPECT_TRUE(ui().miFileSaveProject->isEnabled());
    // The first assembly is asked for next.
    EXPECT_EQ(project()->getAssembliesCount(), 1);
}

TEST_F(ProjectHandling, NoToTheClosingQuestionKeepsTheOpenProject)
{
    openShop();
    prompt->answers = {1};
    whenNewProjectAsks(QStringLiteral("Pantry"));
    ui().actionNewProject->trigger();
    EXPECT_EQ(project()->getName(), "Shop");
    // No declines only the opening. The new project is already stored, so it lies in the database
    // beside Shop.
    EXPECT_EQ(application.count("project"), 2);
}

TEST_F(ProjectHandling, LoadingStartsAtTheOnlyAssemblyAndNamesGoOnAfterTheProjects)
{
    CProject stored;
    stored.setName("Hall");
    CAssembly* base = shop::assembly("Base");
    stored.insertAssembly(base, -1);
    // The number in the name matters: it is the highest one in the project, and name generation
    // has to continue from it.
    base->insertBoard(shop::board("Shelf_4"), -1);
    const int id = storeInDatabase(stored);
    window->loadProjectById(id, false);

    // With a single assembly there is nothing to choose from, so the load goes straight into it.
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    EXPECT_FALSE(controller->isUndoAvailable());
    // Shelf_4 is taken, so the next name is Shelf_5. A counter not set by the load would give a
    // name that might already be in use.
    EXPECT_EQ(Utils::NameGenerator::generateName("Shelf"), "Shelf_5");
}

TEST_F(ProjectHandling, SaveReportsSuccessAndFailure)
{
    openShop();
    named("kSaveProjectAction")->trigger();
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().text, "Project successfully saved");

    // Set up after the first save, so the same command is seen once succeeding and once failing.
    refuseProjectWrites();
    named("kSaveProjectAction")->trigger();
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().text, "Error while saving project\n" + kRefusedByTheDatabase);
    // Still the one note from the first save: a failed save must not report success as well.
    EXPECT_EQ(prompt->notes.size(), 1u);
}

namespace {

// Every way a project is written into the application database: Save, Save As, and the save the
// cut-list export asks for.
enum class SaveRoute { Save, SaveAs, CutListExport };

// Runs one check over each route, so that all of them give the same message for a damaged
// database.
class DamagedFileSave : public ProjectHandling, public ::testing::WithParamInterface<SaveRoute>
{
protected:
    // An edit, so that the export has something to save.
    void renameProject()
    {
        auto* rename = new CUpdateProjectInfoCommand(project());
        rename->name = "Workshop";
        ASSERT_TRUE(controller->executeCommand(rename, nullptr));
    }

    // Drives the chosen route with what it needs: Save As has its dialog answered, and the
    // cut-list export needs an unsaved edit and a Yes to its question.
    void save(SaveRoute route)
    {
        switch (route) {
        case SaveRoute::Save: named("kSaveProjectAction")->trigger(); break;
        case SaveRoute::SaveAs:
            whenSaveAsAsks(QStringLiteral("Kitchen"));
            named("kSaveAsProjectAction")->trigger();
            break;
        case SaveRoute::CutListExport:
            renameProject();
            prompt->answers = {0};
            ui().actionCutList_Export->trigger();
            break;
        }
    }
};

} // namespace

TEST_P(DamagedFileSave, SaysWhatIsWrongWithTheFile)
{
    openShop();
    // Done after opening, so the load succeeds and the missing table is met only by the save.
    ASSERT_TRUE(application.run("DROP TABLE hole"));
    save(GetParam());
    // The cut-list export goes on after the save and tells its own failure on that database.
    ASSERT_EQ(prompt->warnings.size(), GetParam() == SaveRoute::CutListExport ? 2u : 1u);
    EXPECT_EQ(prompt->warnings.front().text, "Error while saving project\nThe database lacks the table 'hole'.");
    // Looks for the success text only and does not demand an empty list, so a note on another
    // subject would not fail the test.
    EXPECT_TRUE(std::none_of(prompt->notes.begin(), prompt->notes.end(),
                             [](const auto& note) { return note.text == "Project successfully saved"; }));
    // For Save As this also shows that no half-written Kitchen row was left behind.
    EXPECT_EQ(application.count("project"), 1);
}

INSTANTIATE_TEST_SUITE_P(Routes, DamagedFileSave,
                         ::testing::Values(SaveRoute::Save, SaveRoute::SaveAs, SaveRoute::CutListExport),
                         [](const auto& info) {
                             // Gives each case a readable name in the test list; the return after
                             // the switch covers values outside the enum.
                             switch (info.param) {
                             case SaveRoute::Save: return "Save";
                             case SaveRoute::SaveAs: return "SaveAs";
                             case SaveRoute::CutListExport: return "CutListExport";
                             }
                             return "";
                         });

TEST_F(ProjectHandling, SaveAsOverTheCurrentProjectReplacesItByTheCopy)
{
    std::unique_ptr<CProject> shop(shop::build());
    // A start date a week back makes original and copy distinguishable, as the copy's start date
    // is raised to today.
    shop->setStartDate(QDate::currentDate().addDays(-7));
    window->loadProjectById(storeInDatabase(*shop), false);
    prompt->answers = {0};
    whenSaveAsAsks(QStringLiteral("Shop"));
    named("kSaveAsProjectAction")->trigger();

    EXPECT_EQ(questionTexts(), QStringList{kOverwriteQuestion});
    EXPECT_TRUE(prompt->notes.empty());
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(project()->getName(), "Shop");
    EXPECT_EQ(application.count("project"), 1);
    // The shop project has four boards. Eight would mean that the original's boards stayed behind
    // after the overwrite.
    EXPECT_EQ(application.count("board"), 4);
    // Only the copy is stored: it starts today.
    const auto stored = application.storedProject(project()->getId());
    // Checked before use, since the next line reads the project from this pointer.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getStartDate(), QDate::currentDate());
}

TEST_F(ProjectHandling, SaveAsWithANameDifferingInCaseAsksNothing)
{
    openShop();
    whenSaveAsAsks(QStringLiteral("shop"));
    named("kSaveAsProjectAction")->trigger();
    // Names are compared with their case, so "shop" does not match the stored "Shop" and becomes a
    // second project.
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(project()->getName(), "shop");
    EXPECT_EQ(application.count("project"), 2);
}

TEST_F(ProjectHandling, SaveAsRaisesPastDatesToToday)
{
    std::unique_ptr<CProject> shop(shop::build());
    const QDate lastWeek = QDate::currentDate().addDays(-7);
    const QDate nextWeek = QDate::currentDate().addDays(7);
    // Two dates lie in the past and one in the future, so the test shows both that past dates move
    // and that a future one is kept.
    shop->setStartDate(lastWeek);
    shop->setDueDate(lastWeek);
    shop->setDeliveryDate(nextWeek);
    const int original = storeInDatabase(*shop);
    window->loadProjectById(original, false);
    whenSaveAsAsks(QStringLiteral("Shop 2"));
    named("kSaveAsProjectAction")->trigger();

    EXPECT_EQ(project()->getStartDate(), QDate::currentDate());
    EXPECT_EQ(project()->getDueDate(), QDate::currentDate());
    EXPECT_EQ(project()->getDeliveryDate(), nextWeek);
    // Only the copy gets the new dates; the original's row keeps last week's.
    EXPECT_EQ(application.storedProject(original)->getDueDate(), lastWeek);
}

TEST_F(ProjectHandling, SaveAsOverAnotherProjectNamesItsLibraryObjectsAndKeepsThem)
{
    saveAsOverProjectWithLibraryObject(false);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().title, "Warning");
    // The message is HTML, so the name "Corner <unit>" has to arrive escaped. Unescaped, the part
    // in brackets would be read as a tag and vanish from the list.
    EXPECT_TRUE(prompt->warnings.front().text.startsWith("You are deleting project 'Kitchen' which contains library "
                                                         "object<br>Assemblies:<ul><li>Corner &lt;unit&gt;</ul>"))
        << prompt->warnings.front().text.toStdString();
    EXPECT_EQ(project()->getName(), "Kitchen");
}

TEST_F(ProjectHandling, SaveAsOverTheOpenProjectKeepsItsLibraryObjectsWithoutWarning)
{
    saveAsOverProjectWithLibraryObject(true);
    // The project being replaced is the one that is open, so its library objects are kept without
    // a word.
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_EQ(project()->getName(), "Shop");
}

TEST_F(ProjectHandling, AFailedSaveAsKeepsBothProjectsAsTheyWere)
{
    const int original = openShop();
    // Refuses board rows but not project rows, so the copy's project row can be written before the
    // failure. The counts below then show that it was taken back.
    ASSERT_TRUE(application.run("CREATE TRIGGER refuseBoards BEFORE INSERT ON board "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    prompt->answers = {0};
    whenSaveAsAsks(QStringLiteral("Shop"));
    named("kSaveAsProjectAction")->trigger();

    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().text, "Error while saving project\n" + kRefusedByTheDatabase);
    ASSERT_NE(application.storedProject(original), nullptr);
    EXPECT_EQ(application.count("project"), 1);
    // The original's four boards are all there: the overwrite did not delete them ahead of a copy
    // that then failed.
    EXPECT_EQ(application.count("board"), 4);
    // The workspace still holds the original and not the copy that failed.
    EXPECT_EQ(project()->getId(), original);
}

// Answers every file dialog with one exchange file.
class ExchangeFilePrompt : public ScriptedPrompt
{
public:
    // Opening and saving answer with the same path, so an import reads what the export before it
    // wrote.
    QString openFileName(const QString&, const QString&, const QString&) override { return file; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return file; }
    // Has to be set before a command asks for a file.
    QString file;
};

// The project's tree as the database holds it, database ids left out.
std::string storedTree(int id)
{
    // A model of its own, filled from the installed store, so the result shows what was saved and
    // not what the workspace holds in memory.
    CModel stored;
    stored.load(0, id);
    // An id that cannot be loaded gives an empty string, so callers comparing two trees should
    // first make sure that one of them has content.
    return stored.getCurrentProject() ? ModelDump::of(*stored.getCurrentProject()) : std::string();
}

TEST_F(ProjectHandling, FileExportWritesAFileThatFileImportReadsIntoAnEqualProject)
{
    QTemporaryDir folder;
    auto* files = new ExchangeFilePrompt;
    files->file = folder.filePath(QStringLiteral("Shop.db3"));
    // The controller takes ownership, while the raw pointer stays here for setting the path.
    controller->setPrompt(std::unique_ptr<IUserPrompt>(files));
    // The fixture's pointer has to follow the new prompt, or answers would be set on, and
    // questions read from, the one that was replaced.
    prompt = files;
    const int original = openShop();
    const std::string exported = storedTree(original);
    // Makes sure the dump reaches down to a nested item; otherwise two empty trees would pass the
    // comparison at the end.
    ASSERT_NE(exported.find("\"Panel\""), std::string::npos) << exported;

    ui().miFileExportProject->trigger();
    ASSERT_TRUE(QFile::exists(files->file)) << "the exchange file is written";
    prompt->answers = {0};
    ui().miFileImportProject->trigger();

    ASSERT_NE(project(), nullptr);
    EXPECT_NE(project()->getId(), original) << "the imported project is a new one, and open";
    EXPECT_EQ(application.count("project"), 2);
    // The ids differ between original and import, and the dump leaves them out, so equal text
    // means equal content.
    EXPECT_EQ(storedTree(project()->getId()), exported);
}

// File > Import and File > Export save the open project first, so that no edit is lost or left
// out of the file.
class ExchangeAfterAnEdit : public ProjectHandling
{
protected:
    // Leaves the project in two states: "Shop" in the database and "Workshop" in memory. Which
    // name turns up later tells whether the edit was saved.
    void SetUp() override
    {
        ProjectHandling::SetUp();
        files = new ExchangeFilePrompt;
        files->file = folder.filePath(QStringLiteral("Shop.db3"));
        controller->setPrompt(std::unique_ptr<IUserPrompt>(files));
        prompt = files;
        original = openShop();
        auto* rename = new CUpdateProjectInfoCommand(project());
        rename->name = "Workshop";
        ASSERT_TRUE(controller->executeCommand(rename, nullptr));
    }

    // The open project's row cannot change; new rows can still be written (the exchange file,
    // a copy of the application database's schema, takes the trigger along).
    void refuseProjectUpdates()
    {
        // Saving the open project is an update and fails, while an insert still succeeds. Refusing
        // both would also block writing the project into the exchange file.
        ASSERT_TRUE(application.run("CREATE TRIGGER refuseUpdate BEFORE UPDATE ON project "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }

    // What the sqlite3 tool reads from the exchange file.
    QString exchangeFileReads(const QString& sql) const
    {
        // A separate program reads the file, so the check does not pass through the code that
        // wrote it. If the tool cannot run, the wait fails the test.
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), files->file, sql});
        EXPECT_TRUE(tool.waitForFinished(30000));
        // The tool ends its output with a newline, which would spoil a comparison with the bare
        // name.
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir folder;
    ExchangeFilePrompt* files = nullptr;
    int original = 0;
};

// The question, then why the save failed: the refusing trigger's words, as the database gives them.
const QString kLoseEditsQuestion =
    "The project could not be saved. Do you want to go on and lose the unsaved changes?\n" + kRefusedByTheDatabase;
// The export question ends with the same reason as the import question but offers something else:
// the state last saved.
const QString kExportLastSavedQuestion =
    "The project could not be saved. Export its last saved state?\n" + kRefusedByTheDatabase;

TEST_F(ExchangeAfterAnEdit, ExportWritesTheEditIntoTheFile)
{
    ui().miFileExportProject->trigger();
    ASSERT_TRUE(QFile::exists(files->file));
    EXPECT_EQ(exchangeFileReads("SELECT project_project_name FROM project"), "Workshop");
    // The edit is in the application database as well as in the file, since the export saves first
    // and then copies.
    EXPECT_EQ(application.storedProject(original)->getName(), "Workshop");
    EXPECT_TRUE(prompt->questions.empty());
}

TEST_F(ExchangeAfterAnEdit, ExportAfterARefusedSaveAsksAndNoWritesNoFile)
{
    refuseProjectUpdates();
    // Answer 1 is the second button, No.
    prompt->answers = {1};
    ui().miFileExportProject->trigger();
    EXPECT_EQ(questionTexts(), QStringList{kExportLastSavedQuestion});
    // The file must not even be created, so the question has to come before anything is written.
    EXPECT_FALSE(QFile::exists(files->file));
}

TEST_F(ExchangeAfterAnEdit, ExportAfterARefusedSaveAndYesWritesTheLastSavedState)
{
    refuseProjectUpdates();
    prompt->answers = {0};
    ui().miFileExportProject->trigger();
    EXPECT_EQ(questionTexts(), QStringList{kExportLastSavedQuestion});
    ASSERT_TRUE(QFile::exists(files->file));
    // The update was refused, so the file holds the name from before the rename, "Shop" and not
    // "Workshop".
    EXPECT_EQ(exchangeFileReads("SELECT project_project_name FROM project"), "Shop");
}

TEST_F(ExchangeAfterAnEdit, ImportStoresTheEditFirst)
{
    {
        // An exchange file of another project to import.
        std::unique_ptr<CProject> hall(shop::build());
        hall->setName("Hall");
        const int id = storeInDatabase(*hall);
        // Calls the export directly, because the menu command would save the open project first
        // and so spoil what is tested here.
        ASSERT_TRUE(ProjectExportImport::exportProject(files->file, id, &application.database(), *prompt));
    }
    prompt->answers = {0};
    ui().miFileImportProject->trigger();
    // Read from the database after another project has taken the original's place in the
    // workspace, so the edit was saved before the switch.
    EXPECT_EQ(application.storedProject(original)->getName(), "Workshop");
    ASSERT_NE(project(), nullptr);
    EXPECT_NE(project()->getId(), original) << "the imported project is open";
}

TEST_F(ExchangeAfterAnEdit, ImportAfterARefusedSaveAndNoImportsNothing)
{
    // Provides a file to import. It comes before the trigger because this export saves too, and
    // with that the first rename is already stored.
    ui().miFileExportProject->trigger();
    ASSERT_TRUE(QFile::exists(files->file));
    refuseProjectUpdates();
    auto* rename = new CUpdateProjectInfoCommand(project());
    // A second edit is needed, since the export above has saved the first one.
    rename->name = "Garage";
    ASSERT_TRUE(controller->executeCommand(rename, nullptr));
    prompt->answers = {1};
    ui().miFileImportProject->trigger();
    EXPECT_EQ(questionTexts(), QStringList{kLoseEditsQuestion});
    EXPECT_EQ(application.count("project"), 1);
    EXPECT_EQ(project()->getId(), original);
    // The refused save and the No leave the edit in memory, where it can still be saved later.
    EXPECT_EQ(project()->getName(), "Garage") << "the edit stays in the open project";
}

TEST_F(ProjectHandling, SaveWithThePreviewSettingOnButNoPictureStillSaves)
{
    const int id = openShop();
    // Makes sure the setting is on, so the save really takes the preview path that this test is
    // about.
    ASSERT_TRUE(DALUtils::shouldAutoGeneratePreviewOnSave(project())) << "a project without preview is advised to";
    named("kSaveProjectAction")->trigger();
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().text, "Project successfully saved");
    const auto stored = application.storedProject(id);
    EXPECT_TRUE(stored->getPreviewImage().isNull()) << "no views, no picture: nothing stored in its place";
    // The setting itself is written out as on, though the project was saved without a picture.
    EXPECT_EQ(DALUtils::isAutoGeneratePreviewOnSaveEnabled(stored.get()), std::optional<bool>(true));
}

TEST_F(ProjectHandling, ACloseWhoseSaveFailsAsksAndNoKeepsTheProject)
{
    openShop();
    refuseProjectWrites();
    bool startScreenAsked = false;
    // The signal that asks for the start screen should come only when the project was really
    // closed.
    QObject::connect(window.get(), &PV_V21::openProjectRequest, [&startScreenAsked] { startScreenAsked = true; });

    // Yes to closing, then No to going on without the save.
    prompt->answers = {0, 1};
    ui().actionClose_project->trigger();
    ASSERT_EQ(prompt->questions.size(), 2u);
    EXPECT_EQ(prompt->questions[0].text, "Do you really want to close this project?");
    // The default button is No, so pressing Enter by habit does not lose the edits.
    EXPECT_EQ(prompt->questions[1].defaultButton, 1);
    ASSERT_NE(project(), nullptr);
    EXPECT_FALSE(startScreenAsked);

    // Replaces the used-up answers: this time Yes to both questions.
    prompt->answers = {0, 0};
    ui().actionClose_project->trigger();
    EXPECT_EQ(project(), nullptr);
    EXPECT_TRUE(startScreenAsked);
    EXPECT_FALSE(ui().miFileSaveProject->isEnabled());
}

TEST_F(ProjectHandling, EditingTheProjectInformationIsOneUndoStep)
{
    openShop();
    // Set up before the action, which does not return while its dialog is open.
    whenModal([] {
        QWidget* dialog = modalDialog();
        ASSERT_NE(child<QLineEdit>(dialog, "projectNameEdit"), nullptr);
        retype(child<QLineEdit>(dialog, "projectNameEdit"), QStringLiteral("Workshop"));
        QTest::mouseClick(child(dialog, "saveButton"), Qt::LeftButton);
    });
    ui().actionEdit_Project->trigger();
    EXPECT_EQ(project()->getName(), "Workshop");
    controller->Undo();
    EXPECT_EQ(project()->getName(), "Shop");
    // One undo has used up the history, so the dialog made a single step however many fields it
    // wrote.
    EXPECT_FALSE(controller->isUndoAvailable());
}
}

namespace
{
TEST_F(ProjectHandling, TheWorkTimeRunsFromTheLoadedTimeSpentAndIsSaved)
{
    std::unique_ptr<CProject> shop(shop::build());
    // Time spent is kept as a date and time counted from a fixed start; one hour is that start
    // plus 3600 seconds.
    const QDateTime spent = TimeManager::START_DATE_TIME.addSecs(3600);
    shop->setTimeSpent(spent);
    const int id = storeInDatabase(*shop);
    window->loadProjectById(id, false);
    TimeManager* tracker = GET_TIME_MANAGER();
    ASSERT_TRUE(tracker->isRunning());
    // The clock continues from the loaded value and does not begin at zero.
    EXPECT_EQ(tracker->m_currentTime, spent);

    // Sets the clock forward by hand and does not wait, so saving should store 3600 + 90 = 3690
    // seconds after the start.
    tracker->m_currentTime = spent.addSecs(90);
    named("kSaveProjectAction")->trigger();
    EXPECT_EQ(application.storedProject(id)->getTimeSpent(), spent.addSecs(90));

    prompt->answers = {0};
    ui().actionClose_project->trigger();
    // Closing the project stops the clock, so time without an open project is not counted.
    EXPECT_FALSE(tracker->isRunning());
}
}
