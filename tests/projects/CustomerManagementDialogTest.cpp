// The customer and project management dialog over a real database, driven by clicks.

#include "KeptNote.h"
#include "Utils/EditLimits.h"
#include "ProjectDialogsFixture.h"

#include "CDatabaseBackuper.h"
#include "ImportExport/ProjectExportImport.h"
#include "Model/CCustomerInfo.h"
#include "Onboarding/CCustomerComboBox.h"
#include "Onboarding/CCustomerInfoDialog.h"
#include "Widgets/PVTableWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Shared steps for the dialog tests. The dialog lists what the database held when it was opened,
// so a test adds its customers and projects before shown(), unless it wants the dialog to miss
// them.
class Management : public ProjectDialogsFixture
{
protected:
    // Uses show() and not exec(), which would block the test in a modal loop. The dialog has to be
    // on screen for the isVisible() checks of its children, and it is destroyed with the returned
    // pointer.
    std::unique_ptr<CCustomerInfoDialog> shown()
    {
        auto dialog = std::make_unique<CCustomerInfoDialog>();
        dialog->show();
        return dialog;
    }

    // Column 0 of the model holds the project names; they come back in row order, so tests can
    // check the sorting too.
    static QStringList projectNames(const CCustomerInfoDialog& dialog)
    {
        return columnTexts(*child<PVTableWidget>(dialog, "projectsTable")->model(), 0);
    }

    static QStringList customerNames(const CCustomerInfoDialog& dialog)
    {
        QStringList names;
        auto* combo = child<CCustomerComboBox>(dialog, "cbCustomerInfo");
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }

    // Sends a real mouse click, which a disabled button ignores, so a wrongly disabled button
    // makes the later checks fail.
    static void click(const QWidget& dialog, const char* button) { QTest::mouseClick(child(dialog, button), Qt::LeftButton); }
};

// The clicks made before the widgets are compared. CancelCreate and SaveEdit lead into another
// state and back, and so expect the same values as View.
enum class Step
{
    View,
    Create,
    Edit,
    CancelCreate,
    SaveEdit,
};

// One row of the state table. The name becomes the suffix of the test's name, so it has to be
// unique and made of letters and digits.
struct StateRow
{
    const char* name;
    Step step;
    // Enabled: create, edit, save, delete customer, combo, table, create project, name edit;
    // then whether the cancel button is visible.
    std::array<bool, 9> expected;
};

// Adds the parameter through WithParamInterface, because the fixture already derives from a gtest
// class and TestWithParam would bring in a second ::testing::Test base.
class CustomerStates : public Management, public ::testing::WithParamInterface<StateRow>
{
};

TEST_P(CustomerStates, EnableTheirButtons)
{
    application.addProject("Kitchen", smith);
    const auto dialog = shown();
    switch (GetParam().step) {
    case Step::View:
        break;
    case Step::Create:
        click(*dialog, "btnCreateCustomerInfo");
        break;
    case Step::Edit:
        click(*dialog, "btnEditCustomerInfo");
        break;
    case Step::CancelCreate:
        click(*dialog, "btnCreateCustomerInfo");
        click(*dialog, "btnCancelEditing");
        break;
    case Step::SaveEdit:
        click(*dialog, "btnEditCustomerInfo");
        // Typed without clearing the field first, which works because Smith starts with no city.
        QTest::keyClicks(child<QLineEdit>(*dialog, "cityEdit"), "Springfield");
        click(*dialog, "btnSaveCustomerInfo");
        break;
    }
    // The order has to match that of StateRow::expected, since a failure prints only two lists of
    // booleans. In the "Viewing" row, for example, the third value, false, is the save button.
    const std::array<bool, 9> actual{child(*dialog, "btnCreateCustomerInfo")->isEnabled(),
                                     child(*dialog, "btnEditCustomerInfo")->isEnabled(),
                                     child(*dialog, "btnSaveCustomerInfo")->isEnabled(),
                                     child(*dialog, "btnDeleteCustomerInfo")->isEnabled(),
                                     child<QWidget>(*dialog, "cbCustomerInfo")->isEnabled(),
                                     child<QWidget>(*dialog, "projectsTable")->isEnabled(),
                                     child(*dialog, "btnCreateProject")->isEnabled(),
                                     child<QWidget>(*dialog, "nameEdit")->isEnabled(),
                                     child(*dialog, "btnCancelEditing")->isVisible()};
    EXPECT_EQ(actual, GetParam().expected);
}

// Creating and Editing differ in the first value only: the create button stays enabled during a
// creation and is disabled during an edit. The other three rows are equal, as cancelling and
// saving both lead back to viewing.
INSTANTIATE_TEST_SUITE_P(
    States, CustomerStates,
    ::testing::Values(StateRow{"Viewing", Step::View, {true, true, false, true, true, true, true, false, false}},
                      StateRow{"Creating", Step::Create, {true, false, true, false, false, false, false, true, true}},
                      StateRow{"Editing", Step::Edit, {false, false, true, false, false, false, false, true, true}},
                      StateRow{"CancelledCreation", Step::CancelCreate,
                               {true, true, false, true, true, true, true, false, false}},
                      StateRow{"SavedEdit", Step::SaveEdit, {true, true, false, true, true, true, true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Management, ASavedEditIsStoredAndACancelledCreationRestoresTheCustomer)
{
    const auto dialog = shown();
    click(*dialog, "btnEditCustomerInfo");
    QTest::keyClicks(child<QLineEdit>(*dialog, "cityEdit"), "Springfield");
    click(*dialog, "btnSaveCustomerInfo");
    EXPECT_EQ(application.storedCustomer(smith)->getCity(), "Springfield");

    // Starting a creation empties the form, so the values found after the cancel must have been
    // put back by the dialog.
    click(*dialog, "btnCreateCustomerInfo");
    EXPECT_TRUE(child<QLineEdit>(*dialog, "nameEdit")->text().isEmpty());
    click(*dialog, "btnCancelEditing");
    EXPECT_EQ(child<QLineEdit>(*dialog, "nameEdit")->text(), "Smith");
    // The city typed above, so the cancel restores the customer as last saved and not as it was
    // when the dialog opened.
    EXPECT_EQ(child<QLineEdit>(*dialog, "cityEdit")->text(), "Springfield");
}

TEST_F(Management, SavingRefusesAnEmptyOrTakenName)
{
    application.addCustomer("Jones");
    const auto dialog = shown();
    click(*dialog, "btnCreateCustomerInfo");
    // Saved with the name still empty. The refusal leaves the creation open, so "Jones" is typed
    // into the same form without another click on create.
    click(*dialog, "btnSaveCustomerInfo");
    QTest::keyClicks(child<QLineEdit>(*dialog, "nameEdit"), "Jones");
    click(*dialog, "btnSaveCustomerInfo");

    ASSERT_EQ(prompt->warnings.size(), 2u);
    EXPECT_EQ(prompt->warnings[0].text, "Field 'Name' is required.");
    EXPECT_EQ(prompt->warnings[1].text, "Customer with name 'Jones' already exists.");
    // Smith and Jones; neither refused save added a row.
    EXPECT_EQ(application.count("customer_info"), 2);
}

TEST_F(Management, TheOpenProjectAndItsCustomerAreNeitherEditedNorDeleted)
{
    const int kitchen = application.addProject("Kitchen", smith);
    // Makes Kitchen the current project before the dialog opens, which is what all three refusals
    // depend on.
    openInController(kitchen);
    const auto dialog = shown();
    ASSERT_EQ(projectNames(*dialog), QStringList({"Kitchen"}));

    // The test selects no row itself, so the two project buttons rely on the dialog having Kitchen
    // selected. Deleting the customer and editing the project end in warnings, deleting the
    // project in a note.
    click(*dialog, "btnDeleteCustomerInfo");
    click(*dialog, "btnEditSelectedProject");
    click(*dialog, "btnDeleteSelectedProjects");

    ASSERT_EQ(prompt->warnings.size(), 2u);
    EXPECT_EQ(prompt->warnings[0].title, "Warning");
    EXPECT_EQ(prompt->warnings[0].text, "You can't delete a customer while one of his/her projects is active. Please "
                                        "close the active project and try again.");
    EXPECT_EQ(prompt->warnings[1].title, "Edit warning");
    EXPECT_EQ(prompt->warnings[1].text,
              "You are trying to edit currently opened project. Please, close the project to proceed.");
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text, "You cannot delete project \"Kitchen\" as it is in use.");
    // Each refusal comes before any confirmation: nothing is asked that could not be carried out.
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(application.count("project"), 1);
    EXPECT_EQ(application.count("customer_info"), 1);
}

TEST_F(Management, DeletingACustomerAfterYesTakesItsProjectsAndWarnsOnceAboutLibraryObjects)
{
    const int kitchen = application.addProject("Kitchen", smith);
    application.addProject("Hall", smith);
    // Ties an assembly to Kitchen only. Hall has none, and one warning is expected for the whole
    // deletion.
    ASSERT_TRUE(application.run(
        QString("INSERT INTO assembly (assembly_assembly_name, assembly_standard, project_id) VALUES ('Lib', 1, %1)")
            .arg(kitchen)));
    const auto dialog = shown();
    // Answers are button indexes: 0 is yes here, and the restore test below uses 1 for no.
    prompt->answers = {0};
    click(*dialog, "btnDeleteCustomerInfo");

    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Customer deleting confirmation");
    ASSERT_EQ(prompt->warnings.size(), 1u);
    // The left-hand text is only searched for the customer's name; the streamed text shows the
    // whole message on failure.
    EXPECT_TRUE(prompt->warnings[0].text.contains("customer 'Smith'")) << prompt->warnings[0].text.toStdString();
    EXPECT_EQ(application.count("customer_info"), 0);
    EXPECT_EQ(application.count("project"), 0);
    EXPECT_TRUE(customerNames(*dialog).isEmpty());
    EXPECT_FALSE(child<QWidget>(*dialog, "projectsTable")->isEnabled()) << "no customer, no project block";
}

TEST_F(Management, TheLastOpenedProjectIsTheFirstRow)
{
    application.addProject("Attic", smith);
    application.addProject("Bath", smith);
    const int cellar = application.addProject("Cellar", smith);
    application.addProject("Den", smith);
    // Set before the dialog is opened, because the order is checked right after it is shown.
    // Cellar is third both by name and by insertion, so only this id can bring it to the top,
    // while the others keep their order.
    Config::instance()->m_lastOpenedProjectId = cellar;
    const auto dialog = shown();
    EXPECT_EQ(projectNames(*dialog), QStringList({"Cellar", "Attic", "Bath", "Den"}));
}

TEST_F(Management, CopyGivesTheEightFieldsOneALine)
{
    // The stored customer is changed and saved back, so Smith's row gets all eight fields before
    // the dialog reads it.
    std::unique_ptr<CCustomerInfo> customer = application.storedCustomer(smith);
    customer->setAddress("1 Main St");
    customer->setCity("Springfield");
    customer->setState("IL");
    customer->setPostalCode("62701");
    customer->setPhone("555-0100");
    customer->setFax("555-0199");
    customer->setEmail("smith@example.com");
    application.database().connect();
    ASSERT_TRUE(persistence::saveCustomer(application.database(), *customer));
    application.database().disconnect();
    const auto dialog = shown();
    click(*dialog, "btnCopyCustomerInfo");
    // Postal code and fax come last, after the email, and not beside the address and the phone.
    // Each field ends with a line break, the last one too.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Smith\n1 Main St\nSpringfield\nIL\n555-0100\nsmith@example.com\n62701\n555-0199\n");
}

TEST_F(Management, ARestoredBackupIsListedAndReloadsTheDialog)
{
    // Backed up while Smith is the only customer. Jones is added afterwards, so a successful
    // restore has to make Jones disappear.
    ASSERT_TRUE(CDatabaseBackuper(application.database().path()).backup(CDatabaseBackuper::Regular));
    application.addCustomer("Jones");
    const auto dialog = shown();
    ASSERT_EQ(customerNames(*dialog), QStringList({"Jones", "Smith"}));
    // Picks row 0, the only backup in the list, as the size check below confirms.
    dialogPrompt->backupChoices = {0};
    dialogPrompt->yesNoAnswers = {true, false}; // sure; no backup of the current database first
    click(*dialog, "btnRestoreBackup");

    EXPECT_TRUE(prompt->questions.empty()) << "no project is open";
    ASSERT_EQ(dialogPrompt->backupLists.size(), 1u);
    EXPECT_EQ(dialogPrompt->backupLists[0].size(), 1);
    // The same dialog is still open, so the shorter list shows that it reloaded itself after the
    // restore.
    EXPECT_EQ(customerNames(*dialog), QStringList({"Smith"}));
    EXPECT_EQ(application.count("customer_info"), 1);
}

TEST_F(Management, ACancelledRestoreReloadsNothing)
{
    ASSERT_TRUE(CDatabaseBackuper(application.database().path()).backup(CDatabaseBackuper::Regular));
    const auto dialog = shown();
    // Added behind the open dialog's back: a reload would list Jones. The combo box still showing
    // only Smith proves that none took place, and the count of 2 that the database was not
    // replaced.
    application.addCustomer("Jones");
    // No backup choice is scripted, so chooseBackup returns false, which is how the list is
    // cancelled.
    click(*dialog, "btnRestoreBackup");
    EXPECT_EQ(dialogPrompt->backupLists.size(), 1u);
    EXPECT_EQ(customerNames(*dialog), QStringList({"Smith"}));
    EXPECT_EQ(application.count("customer_info"), 2);
}

TEST_F(Management, WithAProjectOpenNoToTheRestoreQuestionChangesNothing)
{
    openInController(application.addProject("Kitchen", smith));
    const auto dialog = shown();
    // The answer no has to end the restore before the backup list is offered and leave Kitchen the
    // current project.
    prompt->answers = {1};
    click(*dialog, "btnRestoreBackup");
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Restore Backup");
    EXPECT_EQ(prompt->questions[0].text,
              "Backup cannot be restored as there is a project opened.\nDo you want to close this project?");
    EXPECT_TRUE(dialogPrompt->backupLists.empty());
    EXPECT_NE(model()->getCurrentProject(), nullptr);
}

TEST_F(Management, TheBannerIsDrawn)
{
    const auto dialog = shown();
    const QPixmap* banner = child<QLabel>(*dialog, "bannerLabel")->pixmap();
    // A null pointer means that the label has no pixmap set; the next check catches one that is
    // set but empty, as after a failed load.
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isNull());
}

// A project file the import refuses says why, its bad value quoted short.
TEST_F(Management, AProjectFileTheImportRefusesSaysWhy)
{
    const int kitchen = application.addProject("Kitchen", smith);
    QTemporaryDir folder;
    const QString file = folder.filePath("kitchen.db3");
    // Starts from a file the program exported itself, so the overlong name written below is the
    // only thing wrong with it.
    ASSERT_TRUE(ProjectExportImport::exportProject(file, kitchen, CDatabase::local(), *dialogPrompt));
    {
        // A named connection leaves the default one alone. The block destroys db and the query
        // before removeDatabase, which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "spoiled");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery rename(db);
        rename.prepare("UPDATE project SET project_project_name = ?");
        rename.addBindValue(QString(1000, 'K'));
        EXPECT_TRUE(rename.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase("spoiled");
    dialogPrompt->openFiles = {file};
    const auto dialog = shown();
    // Drops whatever the export or the opening of the dialog told, so that the one note counted
    // below comes from the import.
    dialogPrompt->notes.clear();
    click(*dialog, "btnImportProject");
    ASSERT_EQ(dialogPrompt->notes.size(), 1u);
    const QString told = dialogPrompt->notes[0].text;
    EXPECT_TRUE(told.startsWith("The file \"kitchen.db3\" cannot be imported")) << told.toStdString();
    EXPECT_TRUE(told.contains("column \"project_project_name\"")) << told.toStdString();
    EXPECT_TRUE(told.contains("(1000 characters)")) << told.toStdString();
    // Only the project that was there before: the refused file added no row.
    EXPECT_EQ(projectNames(*dialog), QStringList{"Kitchen"});
}
}

// A note an older version let in, as the file holds it: the projects list shows its start.
TEST_F(Management, AKeptNoteIsListedInPart)
{
    application.addProject("Kitchen", smith);
    ASSERT_EQ(kept_note::store(application.path(), "project", "project_project_notes",
                               "project_project_name = 'Kitchen'"),
              1);
    const auto dialog = shown();
    // Column 5 of the projects table holds the notes.
    const QStringList notes = columnTexts(*child<PVTableWidget>(*dialog, "projectsTable")->model(), 5);
    ASSERT_EQ(notes.size(), 1);
    // Leaves 200 characters for whatever the list adds after the cut. The next check puts the cut
    // itself exactly at the limit, followed by an ellipsis.
    EXPECT_LT(notes[0].size(), EditLimits::kMaxShownNoteLength + 200);
    EXPECT_TRUE(notes[0].startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"));
}
