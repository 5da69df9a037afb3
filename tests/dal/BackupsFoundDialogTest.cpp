/*
 * Runs BackupsFoundDialog against real SQLite files in a temporary directory and checks where each
 * file ends up. The fixture puts a live database in place, and each test adds candidate backups
 * beside it, opens the dialog and presses its buttons through whenModal callbacks that run while
 * showBackups blocks. Every made database carries a marker text, so markerOf can tell which
 * database now lies at a path whatever its name. Messages and questions go to a scripted prompt,
 * whose records are checked afterwards.
 */
#include "BackupsFoundDialog.h"
#include "CDatabase.h"
#include "CDatabaseBackuper.h"
#include "DalTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace dal_test;

namespace
{
class BackupsFoundDialogTest : public ::testing::Test
{
protected:
    // Declared first, so it is built before the other members and destroyed after them: the schema
    // check and the asset policy stay installed for as long as m_database exists.
    ProgramSchemaScope m_schema;
    void SetUp() override
    {
        // CDatabase is given the address of a member, so TearDown sets it back to null while
        // m_locations is still alive.
        CDatabase::setLocations(&m_locations);
        makeProgramDatabase(m_locations.databasePath(), "live");
        m_database.reset(CDatabase::local(m_locations.databasePath()));
    }

    void TearDown() override { CDatabase::setLocations(nullptr); }

    // Puts the file next to the live database, not in the backup directory, and returns the bare
    // name, because the dialog's list is compared by name. The stamp reads month.day.year, as in
    // 12.20.2025.
    QString oldBackup(const QString& stamp, const QString& marker)
    {
        const QString name = "backup " + stamp + ".woodworking.local.db3";
        makeProgramDatabase(m_dir.filePath(name), marker);
        return name;
    }

    QStringList regularBackups() const
    {
        // Two characters must stand between "backup" and the first dot. In "backup 11.02.2025 ..."
        // there are three, the space and "11", so moved old backups are not counted here.
        return QDir(m_locations.backupDirectory()).entryList({"backup??.*"}, QDir::Files);
    }

    static void click(QWidget* dialog, const char* button)
    {
        dialog->findChild<QPushButton*>(button)->click();
    }

    // m_locations is built from this directory's path, so the directory has to be declared before
    // it. Destruction runs the other way: m_database goes before the directory is removed.
    QTemporaryDir m_dir;
    TestLocations m_locations{m_dir.path()};
    std::unique_ptr<CDatabase> m_database;
    TestBackupsHost m_host;
    ScriptedPrompt m_prompt;
};
} // namespace

TEST_F(BackupsFoundDialogTest, LoadingMovesTheChosenBackupInPlaceAndKeepsEveryOtherFile)
{
    // The older file is made first, so the expected order {newer, older} cannot come from the
    // order of creation.
    const QString older = oldBackup("11.02.2025 (101500)", "older");
    const QString newer = oldBackup("12.20.2025 (134507)", "newer");

    BackupsFoundDialog dialog(*m_database, m_host, m_prompt);
    EXPECT_EQ(dialog.offeredBackups(), (QStringList{newer, older}));
    EXPECT_TRUE(dialog.findChild<QLabel*>("warningLabel")->text().contains("Please select backup with proper date"));
    EXPECT_EQ(dialog.findChild<QListView*>("backupListView")->currentIndex().row(), 0);
    EXPECT_EQ(dialog.findChild<QListView*>("backupListView")->model()->index(0, 0).data().toString(), newer)
        << "a whole database is listed by its name alone";

    int shown = 0;
    whenModal([&](QWidget* modal) {
        ++shown;
        // The second callback is armed before the click, because the click may lead straight to
        // the next showing of the dialog. By then the loaded backup has left the list and just the
        // older one is offered.
        whenModal([&](QWidget* again) {
            ++shown;
            EXPECT_EQ(dialog.offeredBackups(), QStringList{older});
            click(again, "overwriteButton");
        });
        click(modal, "loadButton");
    });
    // Blocks until the dialog is done. The callbacks run from timers inside its event loop, so
    // they must be armed before this call.
    dialog.showBackups(true);

    EXPECT_EQ(shown, 2);
    EXPECT_EQ(markerOf(m_locations.databasePath()), "newer");
    // Both candidates leave the program's directory by different ways: the loaded one became the
    // database, the other was moved into the backup directory under its own name.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(newer)));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(older)));
    EXPECT_EQ(markerOf(m_locations.backupDirectory() + "/" + older), "older");
    EXPECT_EQ(m_host.recentCleared, 1);
    EXPECT_TRUE(m_prompt.messages.isEmpty()) << m_prompt.messages.join("|").toStdString();

    // The database that was in place is kept as a backup, and the start makes a regular one.
    QStringList markers;
    for (const QString& name : regularBackups())
        markers << markerOf(m_locations.backupDirectory() + "/" + name);
    // Files come back in name order, which says nothing about their markers, so the markers are
    // sorted before comparing.
    markers.sort();
    EXPECT_EQ(markers, (QStringList{"live", "newer"}));
}

namespace
{
// One damaged candidate and the expected reaction. The content is a function and not ready bytes,
// so the program's database is copied only when the test body calls it.
struct InvalidCandidateRow
{
    const char* name;
    bool userDeletes;
    QByteArray (*content)();
    const char* message; // %1: the candidate's path
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const InvalidCandidateRow& row, std::ostream* out)
{
    *out << row.name;
}

QByteArray textFile()
{
    return "NOT A DATABASE";
}

QByteArray halfADatabase()
{
    // 100 * 1024 is 102400 bytes, the number the HalfADatabase row expects in the message. The
    // program's database has to stay larger than that for this to be a cut.
    return programDatabaseBytes("half").left(100 * 1024);
}

// A copy of the program's database with a trigger that empties the materials when a customer is made.
QByteArray withATrigger()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("trigger.db3");
    makeProgramDatabase(path, "trigger");
    runSql(path, {"CREATE TRIGGER wipe AFTER INSERT ON customer_info BEGIN DELETE FROM material; END"});
    // The bytes are read before the temporary directory goes out of scope and deletes the file.
    // runSql has closed its connection by then.
    return readFile(path);
}

QByteArray withAColumnDropped()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dropped.db3");
    makeProgramDatabase(path, "dropped");
    runSql(path, {"ALTER TABLE material DROP COLUMN material_name"});
    return readFile(path);
}

// Joins the fixture to a parameter, so the tests above run without rows and only the TEST_P runs
// once for each row.
class InvalidCandidate : public BackupsFoundDialogTest, public ::testing::WithParamInterface<InvalidCandidateRow>
{
};
} // namespace

// A candidate that fails the check is reported, moved aside out of the offered list and the
// restorable backups, and deleted only on the user's answer.
TEST_P(InvalidCandidate, IsMovedAsideAndDeletedOnlyWhenTheUserSaysSo)
{
    const QString broken = "backup 01.05.2025 (080000).woodworking.local.db3";
    writeFile(m_dir.filePath(broken), GetParam().content());
    // One answer is queued for the one question expected. With an empty queue the prompt would
    // answer no.
    m_prompt.answers = {GetParam().userDeletes};

    BackupsFoundDialog dialog(*m_database, m_host, m_prompt);
    // With no loadable candidate there is nothing to select, so the label that asks for a
    // selection stays empty.
    EXPECT_TRUE(dialog.findChild<QLabel*>("warningLabel")->text().isEmpty());
    const QString listed = dialog.findChild<QListView*>("backupListView")->model()->index(0, 0).data().toString();
    EXPECT_TRUE(listed.startsWith(broken + " - damaged, cannot be loaded: ")) << listed.toStdString();
    // One click is armed and no second one, so the dialog must end by itself once the only
    // candidate has been moved aside.
    whenModal([](QWidget* modal) { click(modal, "loadButton"); });
    dialog.showBackups(true);

    ASSERT_EQ(m_prompt.messages.size(), 1);
    // Only the start is compared, which lets a row stop early: the HalfADatabase text ends before
    // the size of the whole database.
    EXPECT_TRUE(m_prompt.messages.first().startsWith(QString(GetParam().message).arg(m_dir.filePath(broken))))
        << m_prompt.messages.first().toStdString();
    ASSERT_EQ(m_prompt.questions.size(), 1);
    EXPECT_TRUE(m_prompt.questions.first().contains(broken));
    EXPECT_TRUE(m_prompt.questions.first().endsWith("Do you want to delete it?"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(broken)));
    const QString aside = m_locations.backupDirectory() + "/" + BackupsFoundDialog::invalidBackupsFolderName() + "/" + broken;
    // The file has left its first place in both cases. It is found in the folder for invalid
    // backups only if the answer was no.
    EXPECT_EQ(QFile::exists(aside), !GetParam().userDeletes);
    EXPECT_EQ(markerOf(m_locations.databasePath()), "live");

    QStringList names;
    QStringList texts;
    // A single restorable backup remains, the regular one. The candidate set aside in the
    // subfolder must not be counted, even when it was kept.
    CDatabaseBackuper(m_locations.databasePath(), m_locations.backupDirectory()).getBackups(names, texts);
    EXPECT_EQ(names.size(), 1) << names.join("|").toStdString();
    EXPECT_EQ(regularBackups(), names);
}

INSTANTIATE_TEST_SUITE_P(BackupsFound, InvalidCandidate,
                         ::testing::Values(InvalidCandidateRow{"UserKeepsIt", false, textFile,
                                                               "The backup cannot be loaded:\n%1: The file is not an "
                                                               "SQLite database.\nThe current database was left as "
                                                               "it was."},
                                           InvalidCandidateRow{"UserDeletesIt", true, textFile,
                                                               "The backup cannot be loaded:\n%1: The file is not an "
                                                               "SQLite database."},
                                           // The exchange code's check reads only the version, which the
                                           // first page of a cut database still holds.
                                           InvalidCandidateRow{"HalfADatabase", false, halfADatabase,
                                                               "The backup cannot be loaded:\n%1: The file is cut "
                                                               "short: it holds 102400 of the database's"},
                                           InvalidCandidateRow{"HoldsATrigger", false, withATrigger,
                                                               "The backup cannot be loaded:\n%1: It holds the trigger "
                                                               "'wipe' on the table 'customer_info', which Plankvane "
                                                               "3D does not make.\nThe current database was left as "
                                                               "it was."},
                                           InvalidCandidateRow{"LacksAColumn", false, withAColumnDropped,
                                                               "The backup cannot be loaded:\n%1: Its table 'material' "
                                                               "lacks the column 'material_name'."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fault this guards against: a moved old backup was the oldest file in the folder, and the
// start's own regular backup pruned it at once.
TEST_F(BackupsFoundDialogTest, MovedBackupsSurviveTheRegularBackupOfAFullFolder)
{
    // writeFile does not create directories, so the folder has to exist first.
    QDir().mkpath(m_locations.backupDirectory());
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    // Fills the folder up to its limit with files one hour apart, from 08:00 on; i = 3 gives
    // 11:00.
    for (int i = 0; i < CDatabaseBackuper::maxNumberOfBackups(); ++i) {
        const QDateTime made = first.addSecs(3600 * i);
        const QString file = m_locations.backupDirectory() + "/" + CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, made);
        writeFile(file, "REGULAR");
        QFile handle(file);
        handle.open(QIODevice::ReadWrite);
        // Without this all files would carry the time of the test run. The time can be set only on
        // an open file, and ReadWrite keeps the content that WriteOnly would cut off.
        handle.setFileTime(made, QFileDevice::FileModificationTime);
    }
    // The stamp lies in December 2025, before the first regular backup of January 2026, so by its
    // name this file is the oldest of all.
    const QString old = oldBackup("12.20.2025 (134507)", "old");

    BackupsFoundDialog dialog(*m_database, m_host, m_prompt);
    whenModal([](QWidget* modal) { click(modal, "overwriteButton"); });
    dialog.showBackups(true);

    EXPECT_EQ(markerOf(m_locations.backupDirectory() + "/" + old), "old");
    // The moved file does not match the regular name pattern, so the limit applies to the others
    // alone.
    EXPECT_EQ(regularBackups().size(), CDatabaseBackuper::maxNumberOfBackups());
}

TEST_F(BackupsFoundDialogTest, ABackupThatCannotBePutInPlaceIsKept)
{
    const QString candidate = oldBackup("12.20.2025 (134507)", "candidate");
    // The database path now names a directory that is not empty, so no file can be put there.
    // CDatabase holds a pointer to m_locations and sees the change; m_database was opened on the
    // earlier path.
    m_locations.m_databasePath = m_dir.filePath("live-folder");
    QDir().mkpath(m_locations.m_databasePath + "/busy");

    BackupsFoundDialog dialog(*m_database, m_host, m_prompt);
    whenModal([&](QWidget* modal) {
        // A failed load leaves the dialog open with the candidate still listed. The checks
        // therefore run inside the callback, and the second click is what ends showBackups.
        click(modal, "loadButton");
        EXPECT_EQ(m_prompt.messages.size(), 1);
        EXPECT_EQ(dialog.offeredBackups(), QStringList{candidate});
        EXPECT_TRUE(modal->isVisible());
        click(modal, "overwriteButton");
    });
    dialog.showBackups(false);

    // value(0) gives an empty string for an empty list, so a missing message fails the check and
    // does not stop the program.
    EXPECT_TRUE(m_prompt.messages.value(0).startsWith("The selected backup could not be put in place"));
    EXPECT_EQ(markerOf(m_locations.backupDirectory() + "/" + candidate), "candidate");
}
