// The open-project dialog over a real database, driven by clicks and keys.

#include "ProjectDialogsFixture.h"

#include "CDatabaseBackuper.h"
#include "ImportExport/ProjectExportImport.h"
#include "Model/CCustomerInfo.h"
#include "Onboarding/onboarding/OpenProjectDialog.h"
#include "Onboarding/onboarding/ProjectsModel.h"
#include "ui/widgets/SearchBox.h"
#include "ui/widgets/StyledTableView.h"
#include "Model/CProject.h"
#include "Utils/ResourceLoader.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
namespace column = ProjectsModelColumns;

class OpenProject : public ProjectDialogsFixture
{
protected:
    void SetUp() override
    {
        ProjectDialogsFixture::SetUp();
        for (const char* name : {"Kitchen", "Skiing lodge", "attic", "Anteroom", "Bath"})
            ids[name] = application.addProject(name, smith);
    }

    // Built after the rows it should list.
    OpenProjectDialog& shown()
    {
        dialog = std::make_unique<OpenProjectDialog>();
        dialog->show();
        return *dialog;
    }

    StyledTableView& table() const { return *child<StyledTableView>(*dialog, "projectsTable"); }
    QStringList names() const { return columnTexts(*table().model(), column::Name); }
    int rowOf(const QString& name) const { return names().indexOf(name); }
    QPushButton* button(const char* name) const { return child(*dialog, name); }

    std::map<std::string, int> ids;
    std::unique_ptr<OpenProjectDialog> dialog;
};

TEST_F(OpenProject, OpensSortedByNameWithOpenAndExportDisabled)
{
    shown();
    EXPECT_EQ(dialog->windowTitle(), "Choose a Project");
    EXPECT_EQ(names(), QStringList({"Anteroom", "attic", "Bath", "Kitchen", "Skiing lodge"}));
    EXPECT_FALSE(button("openButton")->isEnabled());
    EXPECT_FALSE(button("exportProjectButton")->isEnabled());
    EXPECT_EQ(dialog->getSelectedProjectID(), -1);

    clickCell(table(), rowOf("Bath"), column::Name);
    EXPECT_TRUE(button("openButton")->isEnabled());
    EXPECT_TRUE(button("exportProjectButton")->isEnabled());
    EXPECT_EQ(dialog->getSelectedProjectID(), ids["Bath"]);
}

void clickHeader(QHeaderView& header, int section)
{
    const int x = header.sectionViewportPosition(section) + header.sectionSize(section) / 2;
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(x, header.height() / 2));
}

TEST_F(OpenProject, TheIconColumnsSortByTheLastSortedColumn)
{
    shown();
    QHeaderView* header = table().horizontalHeader();
    clickHeader(*header, column::Name);
    ASSERT_EQ(names(), QStringList({"Skiing lodge", "Kitchen", "Bath", "attic", "Anteroom"}));
    clickHeader(*header, column::Edit);
    EXPECT_EQ(header->sortIndicatorSection(), column::Name);
    EXPECT_EQ(names(), QStringList({"Anteroom", "attic", "Bath", "Kitchen", "Skiing lodge"}));
}

// Renames the project in the project dialog once it runs, and saves.
void whenProjectDialogRenames(const char* newName)
{
    whenModal([newName](QWidget* modal) {
        auto* name = child<QLineEdit>(*modal, "projectNameEdit");
        name->selectAll();
        QTest::keyClicks(name, QString::fromUtf8(newName));
        QTest::mouseClick(child(*modal, "saveButton"), Qt::LeftButton);
    });
}

struct SearchRow
{
    const char* name;
    const char* typed;
    QStringList shown;
};

class Search : public OpenProject, public ::testing::WithParamInterface<SearchRow>
{
};

TEST_P(Search, ShowsOnlyTheMatchingNames)
{
    shown();
    auto* field = child<SearchBox>(*dialog, "searchBox")->findChild<QLineEdit*>();
    QTest::keyClicks(field, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(names(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Search,
    ::testing::Values(SearchRow{"TwoLettersTogetherInAnyCase", "ki", {"Kitchen", "Skiing lodge"}},
                      SearchRow{"CaretAnchorsAtTheStart", "^a", {"Anteroom", "attic"}},
                      SearchRow{"InvalidPatternMatchesNothing", "(", {}},
                      SearchRow{"NoMatch", "zz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenProject, DeletingTheOpenProjectIsRefusedWithItsName)
{
    openInController(ids["Kitchen"]);
    shown();
    clickCell(table(), rowOf("Kitchen"), column::Delete);

    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Delete Selected Project");
    EXPECT_EQ(prompt->notes[0].text, "You cannot delete project \"Kitchen\" as it is in use.");
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(application.count("project"), 5);
}

TEST_F(OpenProject, DeletingAnotherAfterYesWarnsOnceAboutItsLibraryObjectsAndDisablesTheButtons)
{
    ASSERT_TRUE(application.run(
        QString("INSERT INTO assembly (assembly_assembly_name, assembly_standard, project_id) VALUES ('Lib', 1, %1)")
            .arg(ids["Bath"])));
    shown();
    prompt->answers = {0};
    clickCell(table(), rowOf("Bath"), column::Delete);

    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Project deleting confirmation");
    EXPECT_EQ(prompt->questions[0].text, "Do you really want to delete selected project?");
    EXPECT_EQ(prompt->questions[0].defaultButton, 1) << "No is the default";
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_TRUE(prompt->warnings[0].text.contains("<li>Lib")) << prompt->warnings[0].text.toStdString();
    EXPECT_EQ(names(), QStringList({"Anteroom", "attic", "Kitchen", "Skiing lodge"}));
    EXPECT_EQ(application.storedProject(ids["Bath"]), nullptr);
    EXPECT_FALSE(button("openButton")->isEnabled());
    EXPECT_FALSE(button("exportProjectButton")->isEnabled());
}

TEST_F(OpenProject, NoToTheDeleteQuestionKeepsTheProject)
{
    shown();
    prompt->answers = {1};
    clickCell(table(), rowOf("Bath"), column::Delete);
    EXPECT_EQ(application.count("project"), 5);
    EXPECT_EQ(names().size(), 5);
}

TEST_F(OpenProject, AFailedDeleteIsToldAndTheProjectStaysListed)
{
    ASSERT_TRUE(application.run("CREATE TRIGGER keep BEFORE DELETE ON project BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    shown();
    prompt->answers = {0};
    clickCell(table(), rowOf("Bath"), column::Delete);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "The project could not be deleted.");
    EXPECT_TRUE(names().contains("Bath"));
}

TEST_F(OpenProject, AnEditReselectsItsRowAfterTheReload)
{
    shown();
    whenProjectDialogRenames("Basement");
    clickCell(table(), rowOf("Bath"), column::Edit);

    EXPECT_EQ(application.storedProject(ids["Bath"])->getName(), "Basement");
    EXPECT_EQ(names(), QStringList({"Anteroom", "attic", "Basement", "Kitchen", "Skiing lodge"}));
    EXPECT_EQ(dialog->getSelectedProjectID(), ids["Bath"]);
    EXPECT_EQ(table().selectionModel()->selectedRows().front().row(), rowOf("Basement"));
}

TEST_F(OpenProject, AnEditOfTheOpenProjectIsMadeInTheWorkspaceAndStored)
{
    openInController(ids["Bath"]);
    shown();
    whenProjectDialogRenames("Basement");
    clickCell(table(), rowOf("Bath"), column::Edit);

    EXPECT_EQ(model()->getCurrentProject()->getName(), "Basement") << "the workspace's next save keeps the edit";
    EXPECT_EQ(application.storedProject(ids["Bath"])->getName(), "Basement");
    EXPECT_TRUE(names().contains("Basement"));
}

TEST_F(OpenProject, DoubleClickingARowAcceptsWithItsProject)
{
    shown();
    doubleClickCell(table(), rowOf("attic"), column::Notes);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->getSelectedProjectID(), ids["attic"]);
}

struct ImportRow
{
    const char* name;
    std::vector<std::string> customers; // stored in this order, after "Smith"
    bool openFirst;                      // a project of the last customer is open
    const char* expected;
};

class ImportCustomer : public ProjectDialogsFixture, public ::testing::WithParamInterface<ImportRow>
{
};

TEST_P(ImportCustomer, IsChosenByTheRule)
{
    std::map<std::string, int> customers{{"Smith", smith}};
    for (const std::string& name : GetParam().customers)
        customers[name] = application.addCustomer(name);
    if (GetParam().openFirst)
        openInController(application.addProject("Open", customers[GetParam().customers.back()]));
    EXPECT_EQ(OpenProjectDialog::importCustomerId(), customers[GetParam().expected]);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ImportCustomer,
    ::testing::Values(ImportRow{"SampleEvenWithALargerId", {"sample"}, false, "sample"},
                      ImportRow{"SampleIsCaseSensitive", {"Sample"}, false, "Smith"},
                      ImportRow{"SmallestIdWithoutSample", {"Adams"}, false, "Smith"},
                      ImportRow{"TheOpenProjectsCustomerFirst", {"sample", "Jones"}, true, "Jones"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectDialogsFixture, ImportingWithoutAnyCustomerSaysSo)
{
    ASSERT_TRUE(application.run("DELETE FROM customer_info"));
    OpenProjectDialog dialog;
    QTest::mouseClick(child(dialog, "importProjectButton"), Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Import Project");
    EXPECT_EQ(prompt->warnings[0].text, "Unable to import, please create a customer first.");
    EXPECT_TRUE(dialogPrompt->fileDialogs.isEmpty());
}

TEST_F(OpenProject, AnImportNotOpenedKeepsTheDialogOpenWithTheNewRow)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("pantry.db3");
    const int pantry = application.addProject("Pantry", smith);
    ASSERT_TRUE(ProjectExportImport::exportProject(file, pantry, &application.database(), *prompt));
    ASSERT_TRUE(application.run(QString("DELETE FROM project WHERE project_id = %1").arg(pantry)));
    shown();
    dialogPrompt->openFiles = {file};
    prompt->answers = {1};
    QTest::mouseClick(button("importProjectButton"), Qt::LeftButton);

    EXPECT_TRUE(names().contains("Pantry")) << names().join(", ").toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getSelectedProjectID(), -1);
}

TEST_F(OpenProject, AnImportToOpenAcceptsWithTheImportedProject)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("pantry.db3");
    ASSERT_TRUE(ProjectExportImport::exportProject(file, ids["Bath"], &application.database(), *prompt));
    shown();
    dialogPrompt->openFiles = {file};
    prompt->answers = {0};
    QTest::mouseClick(button("importProjectButton"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const int imported = dialog->getSelectedProjectID();
    EXPECT_NE(imported, ids["Bath"]);
    ASSERT_NE(application.storedProject(imported), nullptr);
    EXPECT_EQ(application.count("project"), 6);
}

TEST_F(OpenProject, AFileThatIsNoOlderDatabaseFailsToMigrateAndIsTold)
{
    QTemporaryDir folder;
    QFile junk(folder.filePath("old.db3"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    shown();
    dialogPrompt->openFiles = {junk.fileName()};
    QTest::mouseClick(button("migrateButton"), Qt::LeftButton);
    EXPECT_EQ(dialogPrompt->fileDialogs, QStringList({"Migrate"}));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Plankvane 3D");
    EXPECT_EQ(prompt->warnings[0].text, "Failed to migrate Plankvane 3D v4 database.");
    EXPECT_EQ(application.count("project"), 5);
}

// The newest backup is the first half of a real one: the list says it is damaged, choosing it
// gives the box with its file and reason, and the database keeps every byte and the table its rows.
TEST_F(OpenProject, AHalfBackupIsRefusedAndTheDatabaseKeepsEveryByte)
{
    const QString live = application.database().path();
    const QString folder = QFileInfo(live).path() + "/DBBackups";
    ASSERT_TRUE(CDatabaseBackuper(live).backup(CDatabaseBackuper::Regular));
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    const QString half = folder + "/" + CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, later);
    {
        QFile whole(live);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile cut(half);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(whole.readAll().left(int(whole.size() / 2)));
        cut.setFileTime(later, QFileDevice::FileModificationTime);
    }
    application.addProject("Larder", smith);
    QFile file(live);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    shown();
    dialogPrompt->backupChoices = {0};
    QTest::mouseClick(button("restoreBackupButton"), Qt::LeftButton);

    ASSERT_EQ(dialogPrompt->backupLists.size(), 2u) << "the list again after the box, then cancelled";
    EXPECT_TRUE(dialogPrompt->backupLists[0].value(0).contains(" - damaged, cannot be restored: The file is cut short"))
        << dialogPrompt->backupLists[0].value(0).toStdString();
    ASSERT_EQ(dialogPrompt->databaseMessages.size(), 1u);
    EXPECT_EQ(dialogPrompt->databaseMessages[0].title, "Restore Backup");
    EXPECT_TRUE(dialogPrompt->databaseMessages[0].text.startsWith("The backup cannot be restored:\n" + half
                                                                  + ": The file is cut short"))
        << dialogPrompt->databaseMessages[0].text.toStdString();
    EXPECT_TRUE(dialogPrompt->yesNoQuestions.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(names().contains("Larder"));
}

TEST_F(OpenProject, ARestoredBackupReloadsTheTable)
{
    ASSERT_TRUE(CDatabaseBackuper(application.database().path()).backup(CDatabaseBackuper::Regular));
    application.addProject("Larder", smith);
    shown();
    ASSERT_TRUE(names().contains("Larder"));
    dialogPrompt->backupChoices = {0};
    dialogPrompt->yesNoAnswers = {true, false};
    QTest::mouseClick(button("restoreBackupButton"), Qt::LeftButton);

    EXPECT_TRUE(prompt->questions.empty()) << "no project is open";
    EXPECT_EQ(names(), QStringList({"Anteroom", "attic", "Bath", "Kitchen", "Skiing lodge"}));
}
}
namespace
{
// WCAG's contrast ratio of two colours, from their relative luminance.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest pixel inside the cell: the full colour of its text when the strokes are solid.
QColor darkestIn(const QImage& picture, const QRect& cell)
{
    QColor darkest(Qt::white);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(picture.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = QColor(picture.pixel(x, y));
    return darkest;
}

// The program's own style sheet over the whole application, as the start-up sets it.
class ProgramStyle
{
public:
    ProgramStyle() { qApp->setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/common"))); }
    ~ProgramStyle() { qApp->setStyleSheet(QString()); }
};
} // namespace

// A note an older version let in is listed by its start: the cell never lays out megabytes.
TEST_F(OpenProject, AKeptNoteOfMegabytesIsListedByItsStart)
{
    CProject pantry;
    pantry.setName("Pantry");
    pantry.setCustomerInfoId(smith);
    pantry.setProjectNotes("Oak " + std::string(4 << 20, 'K'));
    application.addProject(pantry);
    shown();
    const QString listed = table().model()->index(rowOf("Pantry"), column::Notes).data(Qt::DisplayRole).toString();
    EXPECT_EQ(listed, "Oak " + QString(1020, 'K') + "…");
}

TEST_F(OpenProject, EveryTextOfTheListReadsAtLeastAtFourAndAHalfToOne)
{
    CProject pantry;
    pantry.setName("Pantry");
    pantry.setCustomerInfoId(smith);
    pantry.setProjectDimension({720, 600, 560});
    pantry.setProjectNotes("oak");
    pantry.setStartDate(QDate(2026, 3, 4));
    application.addProject(pantry);
    const ProgramStyle style;
    shown();
    QApplication::processEvents();
    StyledTableView& list = table();
    const QImage picture = list.viewport()->grab().toImage();
    const int row = rowOf("Pantry");
    const QColor card(Qt::white);
    const QColor text = list.palette().color(QPalette::Text);
    EXPECT_GE(contrast(text, card), 4.5) << text.name().toStdString();
    for (int column : {column::Name, column::Height, column::Width, column::Depth, column::Notes, column::Units,
                       column::Created, column::LastActivity}) {
        const QModelIndex cell = list.model()->index(row, column);
        if (cell.data(Qt::DisplayRole).toString().isEmpty())
            continue;
        const QVariant foreground = cell.data(Qt::ForegroundRole);
        if (foreground.isValid())
            EXPECT_GE(contrast(foreground.value<QBrush>().color(), card), 4.5) << "column " << column;
        const QColor drawn = darkestIn(picture, list.visualRect(cell));
        EXPECT_GE(contrast(drawn, card), 4.5)
            << "column " << column << " '" << cell.data().toString().toStdString() << "' drawn at best in "
            << drawn.name().toStdString();
    }
}
