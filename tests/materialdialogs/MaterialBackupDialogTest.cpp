// The material backup dialog on a temporary data folder: creating, listing, restoring and
// deleting dated backups, read back with od and sqlite3; and its ways in from the menu action and
// the materials dialog.

#include "MaterialBackupFixture.h"

#include "Application/MainWindowController.h"
#include "ui/actions/ActionFactory.h"
#include "ui/materials/MaterialsDialog.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace
{
// Drives the dialog with simulated clicks and judges it by what is left on disk and in the
// database. A test puts materials, pictures and backups in place, opens the dialog, queues the
// answers for the scripted prompt and clicks; then it reads the boxes that the prompt recorded.
// Backups whose date matters are made directly through the backup service with a fixed time, so
// that their names and order are known. Restores are checked by comparing snapshots of the rows
// and texture folders, which is why tests first make the live data differ from the backup. The
// last fixture adds the main window controller, to reach the dialog through its actions.
const QString kDash = QStringLiteral("\u2013");

class MaterialBackupDialogTest : public MaterialBackupFixture
{
protected:
    // Backups that a test expects in the list are made before this call. The wait for exposure
    // matters because clickCell() takes its positions from the laid-out table. EXPECT is used
    // since a gtest ASSERT cannot stand in a function that returns a value.
    std::unique_ptr<MaterialBackupDialog> openDialog()
    {
        auto dialog = std::make_unique<MaterialBackupDialog>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    static QTableWidget* table(const MaterialBackupDialog& dialog)
    {
        return child<QTableWidget>(&dialog, "materialBackupTableWidget");
    }

    // Column 0 holds the name. The order is that of the rows on screen, top first, so tests can
    // check sorting with it; a table without rows gives an empty list.
    static QStringList rowNames(const MaterialBackupDialog& dialog)
    {
        QStringList names;
        for (int row = 0; row < table(dialog)->rowCount(); ++row)
            names << table(dialog)->item(row, 0)->text();
        return names;
    }

    // visualRect() answers in viewport coordinates, so the click must go to the viewport; sent to
    // the table itself it would be off by the headers and frame. Column 0 is the name, and column
    // 1 is the cell that asks for deletion.
    static void clickCell(const MaterialBackupDialog& dialog, int row, int column)
    {
        QTableWidget* view = table(dialog);
        const QPoint centre = view->visualRect(view->model()->index(row, column)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    // The name item carries the backup's folder as data. Tests use it to make sure that a row is
    // the backup they are about to spoil or delete, which the shown text alone does not prove.
    static QString folderOf(const MaterialBackupDialog& dialog, int row)
    {
        return table(dialog)->item(row, 0)->data(MaterialBackupDialog::kFolderRole).toString();
    }

    // Goes past the dialog and its clock, so the caller decides the date in the name. If creation
    // fails, the test is marked as failed and gets an empty record, rather than reading an empty
    // optional.
    MaterialBackupRecord backupAt(const QDateTime& time)
    {
        std::optional<MaterialBackupRecord> record = dialogBackups().create(time);
        EXPECT_TRUE(record.has_value());
        return record.value_or(MaterialBackupRecord{});
    }

    // The material rows and both texture folders, to compare before and after.
    struct State
    {
        QString rows;
        std::map<QString, QByteArray> user;
        std::map<QString, QByteArray> stock;
        // The backup folders are not part of the comparison, so a test may damage a backup between
        // two snapshots without making them differ.
        bool operator==(const State& other) const
        {
            return rows == other.rows && user == other.user && stock == other.stock;
        }
    };

    // The braces fill State by position: rows, user pictures, stock pictures. The two picture maps
    // have the same type, so swapping members would compile without a word.
    State state() const { return {materialRows(), tree(userFolder()), tree(stockFolder())}; }
};

// Takes the bytes as od printed them, two hexadecimal digits each, most significant first: "00",
// "00", "00", "01" join to "00000001" and give 1. Text that is not hexadecimal gives 0, since no
// success flag is asked for.
quint32 bigEndian(const QStringList& bytes, int offset)
{
    return bytes.mid(offset, 4).join(QString()).toUInt(nullptr, 16);
}

TEST_F(MaterialBackupDialogTest, CreateBackupCopiesBothFoldersAndTheCatalogueAndWritesTheInfoRecord)
{
    storeMaterial("Oak");
    storeMaterial("Walnut");
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Materials > Backup");
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "restoreBackupButton")->isEnabled()) << "no backup yet";
    click(dialog.get(), "createBackupButton");

    // An ASSERT, because the next lines index into the list; the same holds for the other size
    // checks before an index.
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Materials > Backup");
    EXPECT_EQ(prompt->notes[0].text, "Backup was successfully created!");
    const QStringList names = backupNames();
    ASSERT_EQ(names.size(), 1);
    // The name has the form "01.02.2021 10-11-12". It is the one source for the expected time
    // below, because this backup is made by the dialog at the current time.
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d-\\d\\d-\\d\\d$").match(names[0]).hasMatch())
        << names[0].toStdString();
    const QString folder = QDir(backupsFolder()).filePath(names[0]);
    EXPECT_EQ(tree(folder + "/AppData"), tree(userFolder()));
    EXPECT_EQ(tree(folder + "/ProgramFiles"), tree(stockFolder()));
    // The comparison above would also hold if tree() missed sub-folders on both sides, so one
    // nested file is looked up by name.
    EXPECT_EQ(tree(folder + "/ProgramFiles").count("veneers/ash.png"), 1u) << "sub-folders are copied";
    const QString catalogue = folder + "/materials.db3";
    // Two empty outputs would compare equal on the next check, so there must be rows first.
    EXPECT_FALSE(materialRows().isEmpty());
    EXPECT_EQ(queryFile(catalogue, "SELECT * FROM material ORDER BY material_id"), materialRows());

    const QStringList info = od(folder + "/Info").split(' ');
    // Four bytes of version (0 to 3), four of day (4 to 7), four of milliseconds (8 to 11), one
    // for the kind of time (12) and four of size (13 to 16) make 17.
    ASSERT_EQ(info.size(), 17);
    const QDateTime named = QDateTime::fromString(names[0], MaterialBackups::kFolderNameFormat);
    EXPECT_EQ(bigEndian(info, 0), 1u) << "format version";
    EXPECT_EQ(bigEndian(info, 4), quint32(named.date().toJulianDay()));
    // The folder name stops at whole seconds while the record counts milliseconds, so both sides
    // are cut to seconds before they are compared.
    EXPECT_EQ(bigEndian(info, 8) / 1000, quint32(named.time().msecsSinceStartOfDay() / 1000));
    EXPECT_EQ(info[12], "ff") << "local time";
    // The recorded size is the sum over the catalogue and both picture folders. The record itself
    // is left out of the sum.
    qint64 size = 0;
    for (const auto& [path, content] : tree(folder))
        size += path == "Info" ? 0 : content.size();
    EXPECT_EQ(bigEndian(info, 13), quint32(size));

    ASSERT_EQ(rowNames(*dialog).size(), 1);
    EXPECT_EQ(rowNames(*dialog)[0], "Backup: " + named.toString("dd.MM.yyyy " + kDash + " hh:mm:ss"));
    // The new backup is selected without a click, and with a selected row the restore button is
    // enabled.
    EXPECT_EQ(table(*dialog)->currentRow(), 0);
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "restoreBackupButton")->isEnabled());
}

// A backup that cannot be made: the box names the file or folder and the system's reason, and
// no half backup is left.
struct FailedBackupRow
{
    // Becomes the end of the test's name, so it must be unique among the rows and hold no blanks
    // or punctuation.
    const char* name;
    // Spoils the data folder; gives the file or folder the box must name.
    QString (*spoil)(const QString& backups, const QString& userFolder);
    // An errno value. The box must contain the text that strerror() gives for it.
    int error;
};

// The fixture is already a gtest test class, so the parameter comes in through WithParamInterface
// instead of TestWithParam.
class FailedBackup : public MaterialBackupDialogTest, public ::testing::WithParamInterface<FailedBackupRow>
{
};

TEST_P(FailedBackup, NamesTheFileAndTheReason)
{
    // Runs after SetUp() has filled the folders and before the dialog opens, so the fault is in
    // place when the button is clicked.
    const QString named = GetParam().spoil(backupsFolder(), userFolder());
    auto dialog = openDialog();
    click(dialog.get(), "createBackupButton");
    ASSERT_EQ(prompt->warnings.size(), 1u);
    const QString text = prompt->warnings[0].text;
    EXPECT_TRUE(text.startsWith("Error during creation of backup.\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(named)) << text.toStdString();
    // strerror() answers in the locale's encoding, hence the conversion from local 8-bit text.
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(GetParam().error)))) << text.toStdString();
    EXPECT_TRUE(prompt->notes.empty());
    EXPECT_TRUE(rowNames(*dialog).isEmpty());
    // Only a real folder can hold a half-made backup. When a plain file has taken its place there
    // is nothing to list; in the broken link case a leftover folder would show up here.
    if (QFileInfo(backupsFolder()).isDir())
        EXPECT_TRUE(backupNames().isEmpty()) << backupNames().join(", ").toStdString();
}

// The last argument names the tests after their rows, as in
// Causes/FailedBackup.NamesTheFileAndTheReason/BackupsFolderIsAFile.
INSTANTIATE_TEST_SUITE_P(
    Causes, FailedBackup,
    ::testing::Values(FailedBackupRow{"BackupsFolderIsAFile",
                                      [](const QString& backups, const QString&) {
                                          // Opening for writing creates an empty file on the path
                                          // of the backups folder. A folder cannot be made below a
                                          // plain file, which the system reports as ENOTDIR. The
                                          // file is closed when the object goes out of scope.
                                          QFile blocker(backups);
                                          blocker.open(QIODevice::WriteOnly);
                                          return backups;
                                      },
                                      ENOTDIR},
                      FailedBackupRow{"PictureLinkPointsNowhere",
                                      [](const QString&, const QString& user) {
                                          // The link is listed like a picture in the user folder,
                                          // but opening it follows it to a missing target and
                                          // gives ENOENT. The box has to name the link, not the
                                          // target.
                                          const QString link = user + "/gone.png";
                                          ::symlink("missing.png", QFile::encodeName(link).constData());
                                          return link;
                                      },
                                      ENOENT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaterialBackupDialogTest, ListsOwnVersionOneBackupsNewestFirstAndSelectsANewOneAtTheTop)
{
    const QDate day(2021, 2, 1);
    // The three are made neither in order of time nor in reverse, so the list cannot pass by
    // keeping the order of creation. Sorting by text would fail too: descending, "31.12.2020"
    // would come before "01.02.2021".
    backupAt(QDateTime(day, QTime(10, 11, 12)));
    backupAt(QDateTime(QDate(2020, 12, 31), QTime(23, 0, 0)));
    backupAt(QDateTime(day, QTime(9, 0, 0)));
    // This record and the window's backup below are dated later than the three, so either would
    // take the top row if the dialog accepted it.
    writeInfo(QDir(backupsFolder()).filePath("01.03.2021 10-00-00"), 2, QDateTime(QDate(2021, 3, 1), QTime(10, 0)));
    ASSERT_TRUE(windowBackups().create(QDateTime(QDate(2021, 4, 1), QTime(8, 0))));
    EXPECT_FALSE(dialogBackups().restore(QDir(backupsFolder()).filePath("01.03.2021 10-00-00")))
        << "a version 2 record is no backup of ours";

    auto dialog = openDialog();
    EXPECT_EQ(rowNames(*dialog), (QStringList{"Backup: 01.02.2021 " + kDash + " 10:11:12",
                                              "Backup: 01.02.2021 " + kDash + " 09:00:00",
                                              "Backup: 31.12.2020 " + kDash + " 23:00:00"}));
    click(dialog.get(), "createBackupButton");
    // Three from before plus the new one: the two foreign backups stay out after the list is
    // refreshed as well.
    ASSERT_EQ(rowNames(*dialog).size(), 4);
    // Only the date is compared, because the dialog takes the time itself.
    EXPECT_TRUE(rowNames(*dialog)[0].startsWith("Backup: " + QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_EQ(table(*dialog)->currentRow(), 0);
}

TEST_F(MaterialBackupDialogTest, TwoBackupsInOneSecondGetTwoFoldersAndTheFirstStaysUntouched)
{
    // Folder names go down to the second, so the same time asks for the same name twice.
    const QDateTime time(QDate(2021, 2, 1), QTime(10, 11, 12));
    const MaterialBackupRecord first = backupAt(time);
    const std::map<QString, QByteArray> before = tree(first.folder);
    // Makes the second backup differ from the first. Were it written into the first folder, this
    // picture would turn up there and break the comparison with the snapshot.
    writeFile(userFolder() + "/later.png", "later picture");
    const MaterialBackupRecord second = backupAt(time);

    EXPECT_NE(second.folder, first.folder);
    EXPECT_EQ(tree(first.folder), before);
    EXPECT_EQ(tree(second.folder + "/AppData").count("later.png"), 1u);
    EXPECT_EQ(dialogBackups().list().size(), 2u);
}

TEST_F(MaterialBackupDialogTest, RestoreBringsBackTheRowsAndPicturesAndNeverWritesTheStockFolder)
{
    const int oak = storeMaterial("Oak");
    const int walnut = storeMaterial("Walnut");
    // Leaves no project open, so the dialog has no reason to ask about closing one.
    controller->newModel();
    const QString folder = backupAt(QDateTime(QDate(2021, 2, 1), QTime(10, 11, 12))).folder;
    // The live data now differs in each way a restore must undo: a changed row, a deleted row, a
    // missing picture and an added one.
    query(QStringLiteral("UPDATE material SET material_name = 'Changed' WHERE material_id = %1").arg(oak));
    query(QStringLiteral("DELETE FROM material WHERE material_id = %1").arg(walnut));
    ASSERT_TRUE(QFile::remove(userFolder() + "/walnut.png"));
    writeFile(userFolder() + "/stray.png", "stray");
    // Exists only in the backup's copy of the stock folder. A restore that wrote the stock folder
    // would bring it along and fail the comparison with the snapshot taken next.
    writeFile(folder + "/ProgramFiles/extra.png", "not for the installation");
    const std::map<QString, QByteArray> stock = tree(stockFolder());

    auto dialog = openDialog();
    // Answers are button positions: 0 is "Yes" and 1 is "No". They must be queued before the
    // click, since the question comes up while the click is handled.
    prompt->answers = {0};
    click(dialog.get(), "restoreBackupButton");

    ASSERT_EQ(prompt->questions.size(), 1u) << "without a project there is one question";
    EXPECT_EQ(prompt->questions[0].title, "Plankvane 3D");
    const QString name = "Backup: 01.02.2021 " + kDash + " 10:11:12";
    EXPECT_EQ(prompt->questions[0].text, "Do you really want to restore from backup \"" + name + "\"?");
    EXPECT_TRUE(prompt->warnings.empty());
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text, "Backup '" + name + "' was successfully restored");
    EXPECT_EQ(materialRows(), queryFile(folder + "/materials.db3", "SELECT * FROM material ORDER BY material_id"));
    EXPECT_TRUE(materialRows().contains("Walnut"));
    // Equal trees mean that walnut.png is back and also that stray.png is gone: the folder is
    // replaced, not merged.
    EXPECT_EQ(tree(userFolder()), tree(folder + "/AppData"));
    EXPECT_EQ(tree(stockFolder()), stock);
    EXPECT_TRUE(dialog->hasRestored());
    // Neither project action may run when no project is open.
    EXPECT_TRUE(fired.isEmpty());
    // Neither of these two folders beside the user folder may be left after a restore.
    EXPECT_FALSE(QFileInfo::exists(userFolder() + ".restoring"));
    EXPECT_FALSE(QFileInfo::exists(userFolder() + ".previous"));
}

TEST_F(MaterialBackupDialogTest, WithAProjectOpenItAsksTwiceAndClosesTheProjectOnlyOnYes)
{
    const int oak = storeMaterial("Oak");
    backupAt(QDateTime(QDate(2021, 2, 1), QTime(10, 11, 12)));
    // Without this change a restore would give the same rows, and the snapshots could not tell
    // "restored" from "left alone".
    query(QStringLiteral("UPDATE material SET material_name = 'Changed' WHERE material_id = %1").arg(oak));
    const struct
    {
        int secondAnswer;
        QStringList fired;
        // "No" comes first because it leaves the project open for the second case; "Yes" closes
        // it. The expected list also fixes the order: the materials dialog is closed before the
        // project.
        bool restored;
    } cases[] = {{1, {}, false}, {0, {"kCloseMaterialsDialog", "kCloseProject"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondAnswer);
        prompt->questions.clear();
        fired.clear();
        const State before = state();
        auto dialog = openDialog();
        // The first answer agrees to the restore, the second decides about closing the project.
        prompt->answers = {0, c.secondAnswer};
        click(dialog.get(), "restoreBackupButton");
        ASSERT_EQ(prompt->questions.size(), 2u);
        EXPECT_EQ(prompt->questions[1].text,
                  "The project must be closed before materials can restored from the backup.\nDo you want to "
                  "continue? (your changes will be saved)");
        EXPECT_EQ(prompt->questions[1].buttons, (QStringList{"Yes", "No"}));
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(dialog->hasRestored(), c.restored);
        // For "No" the state must be equal to the snapshot, for "Yes" it must differ, since the
        // row named 'Changed' becomes 'Oak' again.
        EXPECT_EQ(state() == before, !c.restored);
        EXPECT_EQ(model()->getCurrentProject() == nullptr, c.restored);
    }
    EXPECT_TRUE(materialRows().contains("Oak"));
}

// A catalogue that is no whole database is refused before anything is touched, with the file and
// what is wrong with it, as a damaged database backup is.
TEST_F(MaterialBackupDialogTest, ARestoreThatCannotCompleteChangesNothing)
{
    storeMaterial("Oak");
    controller->newModel();
    const struct
    {
        const char* what;
        std::function<void(const QString& folder)> spoil;
        const char* reason; // after the catalogue's path; none for the others
    } cases[] = {
        {"no catalogue", [](const QString& folder) { QFile::remove(folder + "/materials.db3"); }, "The file does not exist."},
        {"no backup folder", [](const QString& folder) { QDir(folder).removeRecursively(); }, nullptr},
        {"no user textures", [](const QString& folder) { QDir(folder + "/AppData").removeRecursively(); }, nullptr},
        {"catalogue no database", [](const QString& folder) { writeFile(folder + "/materials.db3", "text"); },
         "The file is not an SQLite database."},
        {"catalogue empty", [](const QString& folder) { writeFile(folder + "/materials.db3", ""); }, "The file is empty."},
        {"half a catalogue",
         [](const QString& folder) {
             // Keeps the first half of the file, so its beginning is still that of a database
             // while the rest is missing.
             QFile file(folder + "/materials.db3");
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(file.size() / 2));
         },
         "The file is cut short: it holds"},
        {"import fails", [](const QString&) {
             // This one spoils the live database, not the backup: the catalogue is whole, and the
             // restore fails when it inserts the first material. It has to be the last case, as
             // the trigger stays until it is dropped after the loop.
             query("CREATE TRIGGER refuse BEFORE INSERT ON material BEGIN SELECT RAISE(ABORT, 'refused'); END");
         }, nullptr},
    };
    // Counts up so that each case's backup is newer than those before it (10:01, 10:02 and so on)
    // and therefore stands in row 0, the one restored.
    int minute = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompt->warnings.clear();
        const QString folder = backupAt(QDateTime(QDate(2021, 2, 1), QTime(10, ++minute, 0))).folder;
        // Makes the user folder differ from the backup, so that a restore that swapped the
        // pictures before failing would show in the state.
        QFile::remove(userFolder() + "/walnut.png");
        writeFile(userFolder() + "/stray.png", "stray");
        const State before = state();
        auto dialog = openDialog();
        ASSERT_EQ(folderOf(*dialog, 0), folder);
        // Must come after the dialog has listed the backup; the case without a backup folder would
        // otherwise have no row to restore.
        c.spoil(folder);
        prompt->answers = {0};
        click(dialog.get(), "restoreBackupButton");
        ASSERT_EQ(prompt->warnings.size(), 1u);
        EXPECT_EQ(prompt->warnings[0].title, "Plankvane 3D");
        const QString failed = "Restoring material from backup '" + rowNames(*dialog)[0] + "' has failed";
        // Only the beginning is compared, because a message may go on after the reason, as the one
        // for the half catalogue does. Cases without a reason must show the plain sentence and
        // nothing more.
        if (c.reason)
            EXPECT_TRUE(prompt->warnings[0].text.startsWith(failed + "\n" + folder + "/materials.db3: " + c.reason))
                << prompt->warnings[0].text.toStdString();
        else
            EXPECT_EQ(prompt->warnings[0].text, failed);
        EXPECT_TRUE(state() == before);
        EXPECT_FALSE(dialog->hasRestored());
        EXPECT_FALSE(QFileInfo::exists(userFolder() + ".restoring"));
        EXPECT_FALSE(QFileInfo::exists(userFolder() + ".previous"));
    }
    query("DROP TRIGGER refuse");
}

TEST_F(MaterialBackupDialogTest, ASpoiledCatalogueKeepsTheRowsAndPicturesAndSaysWhy)
{
    storeMaterial("Oak");
    storeMaterial("Walnut");
    controller->newModel();
    // Here the catalogue can still be opened as a database, but its tables, values, extra objects
    // or version do not fit. The reason is a part of the message that must appear, such as
    // "1e+308" for a thickness set to 1e308.
    const struct
    {
        const char* what;
        QStringList sql;
        const char* reason;
    } cases[] = {
        {"a newer file with the name column renamed",
         {"ALTER TABLE material RENAME COLUMN material_name TO name", "PRAGMA user_version = 9999"}, "material_name"},
        {"a thickness beyond the stock sizes", {"UPDATE material SET thickness = 1e308"}, "\"thickness\": 1e+308"},
        {"a material without a name", {"UPDATE material SET material_name = NULL"}, "\"material_name\": NULL"},
        {"a column dropped", {"ALTER TABLE material DROP COLUMN cost_per_unit"},
         "Its table 'material' lacks the column 'cost_per_unit'."},
        {"a trigger", {"CREATE TRIGGER wipe AFTER INSERT ON customer_info BEGIN DELETE FROM material; END"},
         "It holds the trigger 'wipe' on the table 'customer_info', which Plankvane 3D does not make."},
        {"a view", {"CREATE VIEW names AS SELECT material_name FROM material"},
         "It holds the view 'names', which Plankvane 3D does not make."},
        {"a version the upgrade cannot take", {"PRAGMA user_version = 5007"}, "its version 5007 cannot be brought"},
    };
    int minute = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompt->warnings.clear();
        const QString folder = backupAt(QDateTime(QDate(2021, 3, 1), QTime(10, ++minute, 0))).folder;
        // Changes the backup's catalogue, not the application's database. The dialog opens
        // afterwards and must still list the backup: the fault comes out on restoring.
        for (const QString& sql : c.sql)
            queryFile(folder + "/materials.db3", sql);
        // Gives the user folder a picture the backup lacks, so that replaced pictures would be
        // noticed.
        writeFile(userFolder() + "/stray.png", "stray");
        const State before = state();
        auto dialog = openDialog();
        ASSERT_EQ(folderOf(*dialog, 0), folder);
        prompt->answers = {0};
        click(dialog.get(), "restoreBackupButton");
        ASSERT_EQ(prompt->warnings.size(), 1u);
        const QString text = prompt->warnings[0].text;
        EXPECT_TRUE(text.startsWith("Restoring material from backup '" + rowNames(*dialog)[0] + "' has failed\n"))
            << text.toStdString();
        EXPECT_TRUE(text.contains("\"materials.db3\"")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_TRUE(state() == before) << "rows and pictures stay";
        EXPECT_FALSE(dialog->hasRestored());
    }
}

TEST_F(MaterialBackupDialogTest, DeleteAsksFirstAndANameClickOnlySelects)
{
    const QString older = backupAt(QDateTime(QDate(2021, 1, 1), QTime(8, 0))).folder;
    const QString newer = backupAt(QDateTime(QDate(2021, 2, 1), QTime(8, 0))).folder;
    auto dialog = openDialog();
    // The newest backup is on top, so row 1 is the older one.
    clickCell(*dialog, 1, 0);
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(table(*dialog)->currentRow(), 1);

    // "No": the row and the folder must both survive, which lets the same cell be clicked again
    // below.
    prompt->answers = {1};
    clickCell(*dialog, 1, 1);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Material Backups");
    EXPECT_EQ(prompt->questions[0].text,
              "Do you really want to delete backup \"Backup: 01.01.2021 " + kDash + " 08:00:00\"?");
    EXPECT_EQ(table(*dialog)->rowCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(older));

    prompt->answers = {0};
    clickCell(*dialog, 1, 1);
    EXPECT_EQ(table(*dialog)->rowCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(older));
    // Checks that the right folder went: the other backup keeps its record and moves up to row 0.
    EXPECT_TRUE(QFileInfo::exists(newer + "/Info"));
    EXPECT_EQ(folderOf(*dialog, 0), newer);
}

class MaterialBackupWaysIn : public MaterialBackupFixture
{
protected:
    // The fixture comes first, because the window controller is built on its prompt and works with
    // the application that it sets up.
    void SetUp() override
    {
        MaterialBackupFixture::SetUp();
        windows = std::make_unique<MainWindowController>(*prompt, actions);
        windows->init();
    }

    // The reverse order: the window controller goes while the fixture it was built on still
    // stands.
    void TearDown() override
    {
        windows.reset();
        MaterialBackupFixture::TearDown();
    }

    // Declared before the window controller that is given it, so that it is destroyed after it.
    ActionFactory actions;
    std::unique_ptr<MainWindowController> windows;
};

TEST_F(MaterialBackupWaysIn, TheMenuActionAndTheMaterialsDialogsBackupButtonOpenTheDialog)
{
    QStringList seen;
    // The step must be registered before the action is triggered: the dialog is modal, so the
    // trigger returns only after the step has closed it.
    auto backup = whenDialogUp<MaterialBackupDialog>([&seen](MaterialBackupDialog& dialog) {
        seen << dialog.windowTitle();
        dialog.reject();
    });
    actions.get("kShowMaterialBackup")->trigger();
    ASSERT_EQ(seen, QStringList{"Materials > Backup"});

    // Replaces the first step. Here the parent is recorded, which shows that the dialog was opened
    // over another window.
    backup = whenDialogUp<MaterialBackupDialog>([&seen](MaterialBackupDialog& dialog) {
        seen << QString::fromLatin1(dialog.parentWidget() ? "over a window" : "alone");
        dialog.reject();
    });
    // Two steps are now waiting, one inside the other: this one clicks in the materials dialog,
    // the click opens the backup dialog, and the step above closes that. Only then does the click
    // return and the materials dialog get closed.
    auto materials = whenDialogUp<MaterialsDialog>([this](MaterialsDialog& dialog) {
        click(&dialog, "backupButton");
        actions.get("kCloseMaterialsDialog")->trigger();
    });
    actions.get("kOpenMaterialsDialog")->trigger();
    EXPECT_EQ(seen, (QStringList{"Materials > Backup", "over a window"}));
    EXPECT_TRUE(prompt->notes.empty()) << "no box says the dialog is missing";
}
}
