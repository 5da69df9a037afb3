/*
 * Exercises making, listing, pruning and restoring database backups on real files in a temporary
 * folder. Databases carry a marker text that markerOf reads back, so a test can tell which one
 * lies at a path, and byte comparisons show whether a file was touched. Restores run through a
 * scripted prompt, through the real message boxes, or by a direct call. Other tests put a second
 * process, a lock on the data folder, a full or read-only disk, or a kill signal in the way. The
 * recurring rule is that a failed restore leaves the live database unchanged and no partial copy
 * beside it.
 */
#include "CDatabaseBackuper.h"
#include "DalTestSupport.h"
#include "MessageBoxDatabasePrompt.h"
#include "OnDemandSchema.h"
#include "RestoreBackupBox.h"
#include "SmallDisk.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dal_test;

namespace
{
// Gives each test its own temporary folder with a live database marked "LIVE" and an empty backup
// folder next to it. The folder and its content go away with the fixture object, so tests may
// damage the files freely.
class BackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_live = m_dir.filePath("woodworking.local.db3");
        m_backups = m_dir.filePath("DBBackups");
        QDir().mkpath(m_backups);
        makeDatabase(m_live, "LIVE");
    }

    // The marker is stored as a row of the machines table. Rows added later show up in markerOf
    // too, joined by commas, as in "LIVE,OTHER".
    static void makeDatabase(const QString& path, const QString& marker) { makeProgramDatabase(path, marker); }


    // A file with the given name and modification time in the backup folder.
    QString addFile(const QString& name, const QDateTime& modified, const QByteArray& content = "OLD")
    {
        const QString file = m_backups + "/" + name;
        writeFile(file, content);
        // The time is set through a second handle after the content is written, because writing
        // would move the modification time to now. Qt needs the file open to set it.
        QFile handle(file);
        handle.open(QIODevice::ReadWrite);
        handle.setFileTime(modified, QFileDevice::FileModificationTime);
        return name;
    }

    // A backup file named for the given time, with that modification time.
    QString addBackup(const QDateTime& made, const QByteArray& content,
                      CDatabaseBackuper::BackupPreffix prefix = CDatabaseBackuper::Regular)
    {
        // One time serves for both the name and the modification time, so sorting by either gives
        // the same order.
        return addFile(CDatabaseBackuper::backupFileName(prefix, made), made, content);
    }

    // Makes complete databases one hour apart, from 8:00 on, and returns their names newest first.
    // A count of 3 yields B2 (10:00), B1 (9:00) and B0 (8:00), so first() is the newest and last()
    // the first to be pruned.
    QStringList addBackups(int count)
    {
        QStringList names;
        const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
        for (int i = 0; i < count; ++i)
            names.prepend(addBackup(first.addSecs(3600 * i), programDatabaseBytes("B" + QString::number(i))));
        return names; // newest first
    }

    // Sorted by modification time, newest first, and without subfolders. A backup just made
    // therefore comes first, as the dates given to the prepared ones lie in the past.
    QStringList backupFiles() const { return QDir(m_backups).entryList(QDir::Files, QDir::Time); }

    ProgramSchemaScope m_schema;
    QTemporaryDir m_dir;
    QString m_live;
    QString m_backups;
};
} // namespace

TEST_F(BackupTest, ANewBackupKeepsOnlyTheFifteenNewest)
{
    // Fifteen are there already, so the new backup makes sixteen and the oldest, B0, has to go.
    const QStringList existing = addBackups(15);
    CDatabaseBackuper backuper(m_live, m_backups);
    ASSERT_TRUE(backuper.backup(CDatabaseBackuper::Regular));

    const QStringList files = backupFiles();
    ASSERT_EQ(files.size(), 15);
    EXPECT_FALSE(files.contains(existing.last()));
    EXPECT_TRUE(files.contains(existing.first()));
    // Parsing the name with the backuper's own format shows that the name and the format agree;
    // the time read must lie within a minute of now.
    const QDateTime made = QDateTime::fromString(files.first(), CDatabaseBackuper::backupFileFormat(CDatabaseBackuper::Regular));
    EXPECT_TRUE(made.isValid()) << files.first().toStdString();
    EXPECT_LT(qAbs(made.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(markerOf(m_backups + "/" + files.first()), "LIVE");
}

TEST_F(BackupTest, NoBackupWithoutALiveFileOrAFolder)
{
    QFile::remove(m_live);
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_backups).backup(CDatabaseBackuper::Regular));
    makeDatabase(m_live, "LIVE");
    // A plain file where a parent folder is needed makes creating the backup folder fail whatever
    // the user's rights, which a permission bit would not do for root.
    writeFile(m_dir.filePath("blocker"), "a file where the folder should go");
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_dir.filePath("blocker/DBBackups")).backup(CDatabaseBackuper::Regular));
}

// Nothing can be writing a file that SQLite cannot read, and its bytes may be all the user has.
TEST_F(BackupTest, AFileThatIsNoDatabaseIsBackedUpAsItIs)
{
    writeFile(m_live, "NOT A DATABASE");
    ASSERT_TRUE(CDatabaseBackuper(m_live, m_backups).backup(CDatabaseBackuper::Regular));
    const QStringList files = backupFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(readFile(m_backups + "/" + files.first()), QByteArray("NOT A DATABASE"));
}

TEST_F(BackupTest, BackupNamesFollowTheDateFormat)
{
    // The 5 milliseconds appear as "-5", without leading zeros, while hours, minutes and seconds
    // are padded to two digits.
    const QDateTime made(QDate(2026, 12, 20), QTime(13, 45, 7, 5));
    const QString name = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, made);
    EXPECT_EQ(name, "backup20.12.2026 13-45-07-5.woodworking.local.db3");
    EXPECT_EQ(QDateTime::fromString(name, CDatabaseBackuper::backupFileFormat(CDatabaseBackuper::Regular)).date(),
              made.date());
    EXPECT_EQ(CDatabaseBackuper::backupNameFilters(),
              (QStringList{"backup*.woodworking.local.db3", "backup (before patch)*.woodworking.local.db3"}));
}

TEST_F(BackupTest, ListingShowsKindDateAndSizeNewestFirst)
{
    // Five bytes that are no database: the listing must show the size 5 and give the reason after
    // it.
    addBackup(QDateTime(QDate(2026, 3, 1), QTime(9, 0)), "12345", CDatabaseBackuper::BeforePatch);
    const QByteArray whole = programDatabaseBytes("NEWEST");
    const QString newest = addBackup(QDateTime(QDate(2026, 3, 2), QTime(9, 0)), whole);
    // This name matches the backup pattern but holds no date that can be parsed. It must still be
    // listed, and its time in 2020 puts it last.
    writeFile(m_backups + "/backup-odd.woodworking.local.db3", "x");
    QFile odd(m_backups + "/backup-odd.woodworking.local.db3");
    odd.open(QIODevice::ReadWrite);
    odd.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime);

    QStringList names;
    QStringList texts;
    CDatabaseBackuper(m_live, m_backups).getBackups(names, texts);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.first(), newest);
    EXPECT_TRUE(texts.at(0).startsWith("Backup created on: ")) << texts.at(0).toStdString();
    // The text ends right after the size, which shows that a complete backup gets no damage note.
    EXPECT_TRUE(texts.at(0).endsWith(", backup size: " + QString::number(whole.size()))) << texts.at(0).toStdString();
    EXPECT_TRUE(texts.at(1).startsWith("Backup (before patch) created on: ")) << texts.at(1).toStdString();
    EXPECT_TRUE(texts.at(1).endsWith(", backup size: 5 - damaged, cannot be restored: The file is not an SQLite "
                                     "database."))
        << texts.at(1).toStdString();
    EXPECT_EQ(names.at(2), "backup-odd.woodworking.local.db3");
}

TEST_F(BackupTest, RestoreReplacesTheLiveFileOnlyWithACompleteCopy)
{
    CDatabaseBackuper backuper(m_live, m_backups);
    const QString good = addBackup(QDateTime(QDate(2026, 3, 2), QTime(9, 0)), programDatabaseBytes("RESTORED"));
    // A folder under a valid backup name exists but cannot be copied as a file.
    QDir(m_backups).mkdir("backup01.01.2026 00-00-00-0.woodworking.local.db3");

    EXPECT_EQ(backuper.restoreBackup("backup01.01.2026 00-00-00-0.woodworking.local.db3"), CDatabaseBackuper::CopyFailed);
    EXPECT_EQ(backuper.restoreBackup("no such backup"), CDatabaseBackuper::CopyFailed);
    // This path climbs out of the backup folder to the live database itself, and must fail like a
    // missing backup.
    EXPECT_EQ(backuper.restoreBackup("../woodworking.local.db3"), CDatabaseBackuper::CopyFailed);
    EXPECT_EQ(markerOf(m_live), "LIVE");

    EXPECT_EQ(backuper.restoreBackup(good), CDatabaseBackuper::Restored);
    EXPECT_EQ(markerOf(m_live), "RESTORED");
    // Equal bytes, not just the same marker: the restore copies the file and does not rewrite it.
    EXPECT_EQ(readFile(m_live), readFile(m_backups + "/" + good));

    // A folder in the live file's place cannot be replaced by a file, and this gets a result of
    // its own, apart from a backup that cannot be read.
    QDir().mkpath(m_dir.filePath("live-is-a-folder"));
    EXPECT_EQ(CDatabaseBackuper(m_dir.filePath("live-is-a-folder"), m_backups).restoreBackup(good),
              CDatabaseBackuper::LiveFileNotReplaceable);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"woodworking.local.db3"});
}

TEST_F(BackupTest, RestoreDialogAsksUntilTheUserRestoresOrCancels)
{
    CDatabaseBackuper backuper(m_live, m_backups);
    ScriptedPrompt emptyList;
    // With nothing listed, row 0 is out of range, so the dialog asks again. Two such choices and
    // the -1 that cancels make three lists.
    emptyList.choices = {0, 0, -1};
    EXPECT_FALSE(backuper.showRestoreBackupDialog(emptyList));
    EXPECT_EQ(emptyList.listsShown.size(), 3);
    EXPECT_TRUE(emptyList.listsShown.first().isEmpty());

    const QStringList names = addBackups(3);
    ScriptedPrompt prompt;
    // Row 1 is declined, which brings the list back. Row 2 is accepted, and the third answer turns
    // down the extra backup of the current database. Row 2 of three is the oldest, so the live
    // file ends up as B0 and the folder still holds three files.
    prompt.choices = {1, 2};
    prompt.answers = {false, true, false};
    EXPECT_TRUE(backuper.showRestoreBackupDialog(prompt));
    EXPECT_EQ(prompt.listsShown.size(), 2);
    ASSERT_EQ(prompt.questions.size(), 3);
    EXPECT_TRUE(prompt.questions.at(0).startsWith("Replace current database with the selected backup.\nBackup created on: "));
    EXPECT_TRUE(prompt.questions.at(0).endsWith("\nAre you sure?"));
    EXPECT_EQ(prompt.messages, QStringList{"Backup successfully loaded."});
    EXPECT_EQ(markerOf(m_live), "B0");
    EXPECT_EQ(backupFiles().size(), 3);
}

TEST_F(BackupTest, AnExtraBackupAtTheLimitDropsTheOldestListed)
{
    const QStringList names = addBackups(15);
    ScriptedPrompt prompt;
    prompt.choices = {0};
    // The first answer confirms the replacement, the second accepts a backup of the current
    // database before it is replaced.
    prompt.answers = {true, true};
    EXPECT_TRUE(CDatabaseBackuper(m_live, m_backups).showRestoreBackupDialog(prompt));
    const QStringList files = backupFiles();
    EXPECT_EQ(files.size(), 15);
    // The extra backup makes sixteen, so B0 is dropped. The newest file now holds "LIVE", while
    // the live file holds B14 from row 0.
    EXPECT_FALSE(files.contains(names.last()));
    EXPECT_EQ(markerOf(m_backups + "/" + files.first()), "LIVE");
    EXPECT_EQ(markerOf(m_live), "B14");
}

namespace
{
// The bytes of a backup that is no whole database of this program, made in the backup folder.
struct DamagedBackupRow
{
    const char* name;
    // Creates the file at the given path. It runs inside the test, since the temporary folder does
    // not exist yet when the rows are built.
    std::function<void(const QString& path)> make;
    const char* reason; // what the box and the listing say after the file's path
    // False for a backup that the dialog leaves out of its list. A direct restore by name must
    // refuse it all the same.
    bool listed = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const DamagedBackupRow& row, std::ostream* out)
{
    *out << row.name;
}

class DamagedBackup : public BackupTest, public ::testing::WithParamInterface<DamagedBackupRow>
{
};

void linkToText(const QString& path)
{
    // The text gets a name ending in ".txt", which the backup name patterns do not match, so only
    // the link could turn up in the list. The link's target is a bare file name and resolves
    // within the same folder.
    writeFile(path + ".txt", "some notes, no database");
    QFile::link(QFileInfo(path).fileName() + ".txt", path);
}

// A page in the middle of the tables is overwritten, as a bad sector or a torn copy leaves it.
void damagePages(const QString& path)
{
    QByteArray bytes = programDatabaseBytes("DAMAGED");
    // Overwrites bytes 8192 to 24575, the third to the sixth page. The header on the first page
    // stays intact, so the file still opens as a database and only a check of its content finds
    // the damage.
    const int page = 4096;
    for (int at = 2 * page; at < 6 * page && at < bytes.size(); ++at)
        bytes[at] = char(0x5a);
    writeFile(path, bytes);
}

// Changes only the version number; the tables stay those of the current schema. This yields a
// version too new (5009), an unknown one (17), or a known older one whose tables do not match it
// (5007).
void programDatabaseOfVersion(const QString& path, int version)
{
    makeProgramDatabase(path, "OTHER VERSION");
    runSql(path, {QString("PRAGMA user_version = %1").arg(version)});
}

// A copy of the program's own database, changed by the statements.
std::function<void(const QString&)> programDatabaseChangedBy(const QStringList& statements)
{
    // The statements are captured by value: the function is stored in a test parameter and runs
    // long after the argument list is gone.
    return [statements](const QString& path) {
        makeProgramDatabase(path, "CHANGED");
        runSql(path, statements);
    };
}

// The indexes the last upgrade step makes, dropped: the schema of the version before it.
QStringList dropIndexesOfTheLastStep(const QString& path)
{
    QStringList drops;
    // The names arrive as one text joined by spaces, which works because the index names hold
    // none. Without any match the result is null, and skipping empty parts turns that into an
    // empty list.
    const QString names =
        queryValue(path, "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'")
            .toString();
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts))
        drops << "DROP INDEX " + name;
    return drops;
}

void programDatabaseOfTheVersionBefore(const QString& path)
{
    makeProgramDatabase(path, "5007");
    // The indexes are read from the finished database, so it must be made first. Dropping them and
    // setting the number back gives a database that the last upgrade step can take.
    runSql(path, dropIndexesOfTheLastStep(path) << "PRAGMA user_version = 5007");
}
} // namespace

// Whatever lies in the backup folder under a backup's name, only a whole database of this program
// takes the place of the live one: the listing and the box name the file and what is wrong with
// it, the live database keeps every byte, and no copy is left beside it.
TEST_P(DamagedBackup, IsListedWithItsReasonAndNeverPutInPlace)
{
    const DamagedBackupRow& row = GetParam();
    // The complete backup is dated 1 January 2026 and the damaged one now, so the damaged one is
    // row 0 of the list.
    addBackups(1);
    const QString name = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, QDateTime::currentDateTime());
    const QString path = m_backups + "/" + name;
    row.make(path);
    const QByteArray before = readFile(m_live);
    const QString named = QDir::toNativeSeparators(path) + ": " + row.reason;

    ScriptedPrompt prompt;
    // Row 0 is tried first and -1 then closes the list, so the list must be shown twice.
    prompt.choices = {0, -1};
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_backups).showRestoreBackupDialog(prompt));
    ASSERT_EQ(prompt.listsShown.size(), 2);
    const QStringList listed = prompt.listsShown.first();
    if (!row.listed) {
        // Links are not listed at all; the whole backup is, and it is what row 0 restores.
        EXPECT_EQ(listed.size(), 1);
        EXPECT_FALSE(listed.value(0).contains("damaged")) << listed.value(0).toStdString();
    } else {
        ASSERT_EQ(listed.size(), 2);
        EXPECT_TRUE(listed.first().contains(QString(" - damaged, cannot be restored: ") + row.reason))
            << listed.first().toStdString();
        EXPECT_FALSE(listed.at(1).contains("damaged")) << listed.at(1).toStdString();
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages.first().startsWith("The backup cannot be restored:\n" + named))
            << prompt.messages.first().toStdString();
        EXPECT_TRUE(prompt.messages.first().endsWith("\nThe current database was left as it was."));
        // The refusal comes before the question about replacing, so the user is never asked to
        // confirm a restore that cannot happen.
        EXPECT_TRUE(prompt.questions.isEmpty()) << prompt.questions.join("|").toStdString();
        EXPECT_EQ(readFile(m_live), before);
    }

    // Asked directly too, as the program's other callers may.
    makeDatabase(m_live, "LIVE");
    // Read again after the database was made anew, so the direct call is measured against its own
    // starting point.
    const QByteArray live = readFile(m_live);
    CDatabaseBackuper backuper(m_live, m_backups);
    EXPECT_EQ(backuper.restoreBackup(name), CDatabaseBackuper::Damaged);
    // Some rows give only the beginning of the reason, where the rest depends on the file or on
    // SQLite's wording.
    EXPECT_TRUE(backuper.restoreFailure().startsWith(named)) << backuper.restoreFailure().toStdString();
    EXPECT_EQ(readFile(m_live), live);
    // Hidden files are included because a restore's partial copy has a name that starts with a
    // dot.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"woodworking.local.db3"});
}

// The rows go from files that are no database, through databases of other programs and versions,
// to copies that differ from this schema in one object. Version 5008 is the current one. The two
// rows that remake the table edging also put its index back, so that the table is the only
// difference found: one changes a column's type, the other keeps the types and adds a CHECK.
INSTANTIATE_TEST_SUITE_P(
    Restores, DamagedBackup,
    ::testing::Values(
        DamagedBackupRow{"Empty", [](const QString& path) { writeFile(path, ""); }, "The file is empty."},
        DamagedBackupRow{"Text", [](const QString& path) { writeFile(path, "backup of my cabinets\n"); },
                         "The file is not an SQLite database."},
        DamagedBackupRow{"HalfADatabase",
                         [](const QString& path) {
                             // The header still describes the whole database while half of the
                             // bytes are gone, so comparing the promised size with the real one
                             // shows the cut.
                             const QByteArray whole = programDatabaseBytes("HALF");
                             writeFile(path, whole.left(whole.size() / 2));
                         },
                         "The file is cut short: it holds"},
        DamagedBackupRow{"LinkToText", linkToText, "The file is not an SQLite database.", false},
        DamagedBackupRow{"DatabaseOfAnotherProgram",
                         [](const QString& path) {
                             // The version number was never set, which is what tells this file
                             // from a database of the program before its tables are looked at.
                             runSql(path, {"CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)",
                                           "INSERT INTO notes (text) VALUES ('milk')"});
                         },
                         "It is not a database of Plankvane 3D: it holds no schema version."},
        DamagedBackupRow{"AnotherProgramsDatabaseWithOurVersionNumber",
                         [](const QString& path) {
                             // The number alone is right, so the refusal has to come from the
                             // tables.
                             runSql(path, {"PRAGMA user_version = 5008", "CREATE TABLE notes (id INTEGER PRIMARY KEY)"});
                         },
                         "It is not a database of Plankvane 3D: it lacks the table 'assembly'."},
        DamagedBackupRow{"DamagedPages", damagePages, "The database is damaged: "},
        DamagedBackupRow{"WrittenByANewerVersion", [](const QString& path) { programDatabaseOfVersion(path, 5009); },
                         "It was written by a newer version of Plankvane 3D (database version 5009); this version "
                         "knows versions up to 5008."},
        DamagedBackupRow{"UnknownVersion", [](const QString& path) { programDatabaseOfVersion(path, 17); },
                         "Its schema version 17 is not one of Plankvane 3D."},
        DamagedBackupRow{"BoardWidthDropped", programDatabaseChangedBy({"ALTER TABLE board DROP COLUMN board_width"}),
                         "Its table 'board' lacks the column 'board_width'."},
        DamagedBackupRow{"MaterialNameDropped",
                         programDatabaseChangedBy({"ALTER TABLE material DROP COLUMN material_name"}),
                         "Its table 'material' lacks the column 'material_name'."},
        DamagedBackupRow{"ProjectNameDropped",
                         programDatabaseChangedBy({"ALTER TABLE project DROP COLUMN project_project_name"}),
                         "Its table 'project' lacks the column 'project_project_name'."},
        DamagedBackupRow{"ColumnAdded", programDatabaseChangedBy({"ALTER TABLE board ADD COLUMN board_colour TEXT"}),
                         "Its table 'board' holds the column 'board_colour', which Plankvane 3D does not make."},
        DamagedBackupRow{"TableOfAnotherShape",
                         programDatabaseChangedBy({"DROP TABLE edging",
                                                   "CREATE TABLE edging (edging_id TEXT, material_id INTEGER, "
                                                   "edging_shortens_by REAL)",
                                                   "CREATE INDEX idx_edging_material_id ON edging (material_id)"}),
                         "The column 'edging_id' of its table 'edging' is \"edging_id text\" where Plankvane 3D makes "
                         "\"edging_id integer primary key 1\"."},
        DamagedBackupRow{"TableWithACheck",
                         programDatabaseChangedBy({"DROP TABLE edging",
                                                   "CREATE TABLE edging (edging_id INTEGER PRIMARY KEY, material_id "
                                                   "INTEGER CHECK (material_id < 3), edging_shortens_by REAL)",
                                                   "CREATE INDEX idx_edging_material_id ON edging (material_id)"}),
                         "Its table 'edging' is not made as Plankvane 3D makes it"},
        DamagedBackupRow{"TableAdded", programDatabaseChangedBy({"CREATE TABLE notes (id INTEGER PRIMARY KEY)"}),
                         "It holds the table 'notes', which Plankvane 3D does not make."},
        DamagedBackupRow{"Trigger",
                         programDatabaseChangedBy({"CREATE TRIGGER wipe AFTER INSERT ON customer_info BEGIN DELETE "
                                                   "FROM material; END"}),
                         "It holds the trigger 'wipe' on the table 'customer_info', which Plankvane 3D does not make."},
        DamagedBackupRow{"View", programDatabaseChangedBy({"CREATE VIEW boards AS SELECT * FROM board"}),
                         "It holds the view 'boards', which Plankvane 3D does not make."},
        DamagedBackupRow{"IndexAdded", programDatabaseChangedBy({"CREATE UNIQUE INDEX names ON board (board_board_name)"}),
                         "It holds the index 'names' (\"board (board_board_name binary) unique=1 partial=0\"), which "
                         "Plankvane 3D does not make."},
        DamagedBackupRow{"OlderVersionOverTheNewestTables", [](const QString& path) { programDatabaseOfVersion(path, 5007); },
                         "Its tables do not fit its version 5007: the upgrade from version 5007 to 5008 fails on them."},
        DamagedBackupRow{"OlderVersionWithAColumnDropped",
                         [](const QString& path) {
                             // The number and the indexes fit version 5007, so the upgrade step
                             // can run. The dropped column then shows in the comparison with the
                             // current schema.
                             programDatabaseOfTheVersionBefore(path);
                             runSql(path, {"ALTER TABLE board DROP COLUMN board_width"});
                         },
                         "Its table 'board' lacks the column 'board_width'."}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
struct WholeBackupRow
{
    const char* name;
    std::function<void(const QString& path)> make;
};

void PrintTo(const WholeBackupRow& row, std::ostream* out)
{
    *out << row.name;
}

// The counterpart to DamagedBackup: files that the check has to let through, so that it does not
// refuse what the program itself makes.
class WholeBackup : public BackupTest, public ::testing::WithParamInterface<WholeBackupRow>
{
};
} // namespace

// What the program itself makes passes the same check: its tables made on demand, an older
// version the upgrade steps take.
TEST_P(WholeBackup, IsRestored)
{
    const QString name = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, QDateTime::currentDateTime());
    GetParam().make(m_backups + "/" + name);
    const QByteArray backup = readFile(m_backups + "/" + name);
    CDatabaseBackuper backuper(m_live, m_backups);
    EXPECT_EQ(backuper.restoreBackup(name), CDatabaseBackuper::Restored) << backuper.restoreFailure().toStdString();
    // The bytes are those of the backup, even for an older version. The check may try the upgrade,
    // but what is put in place is the file as it was saved.
    EXPECT_EQ(readFile(m_live), backup);
}

// The empty statement list gives a database exactly as makeProgramDatabase makes it. The last row
// builds an older generation from an SQL script among the test data.
INSTANTIATE_TEST_SUITE_P(
    Restores, WholeBackup,
    ::testing::Values(WholeBackupRow{"AsANewInstallationHasIt", programDatabaseChangedBy({})},
                      WholeBackupRow{"WithWhatTheProgramMakesOnDemand", programDatabaseChangedBy(OnDemandSchema::statements())},
                      WholeBackupRow{"OfTheVersionBefore", programDatabaseOfTheVersionBefore},
                      WholeBackupRow{"OfTheOlderGeneration",
                                     [](const QString& path) {
                                         runSqlFile(path, QString(PV_TEST_DATA_DIR) + "/fixtures/old-generation-2600.sql");
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Another process in the middle of a write: the restore waits a moment, then refuses and names
// the file; the other process's work reaches the live file, and once it is done the restore runs.
TEST_F(BackupTest, ARestoreWhileAnotherProcessWritesTheDatabaseIsRefused)
{
    // A real second process is needed because SQLite's file locks on Unix belong to a process and
    // would not show a conflict between processes from within one.
    const QString sqlite = QStandardPaths::findExecutable("sqlite3");
    ASSERT_FALSE(sqlite.isEmpty()) << "the sqlite3 tool is needed (scripts/install-deps)";
    const QString backup = addBackups(1).first();
    QProcess other;
    other.start(sqlite, {m_live});
    ASSERT_TRUE(other.waitForStarted());
    // BEGIN IMMEDIATE takes the write lock at once, and the INSERT starts changing pages. Without
    // a COMMIT the transaction stays open until the test ends it.
    other.write("BEGIN IMMEDIATE;\nINSERT INTO machines (machines_machines_name) VALUES ('OTHER');\n");
    ASSERT_TRUE(other.waitForBytesWritten());
    // The journal is there once the other process has begun to change the file.
    QElapsedTimer waited;
    waited.start();
    // The statements run in the other process after the pipe has been written, so their effect is
    // polled for, at most ten seconds. Going on earlier could let the restore run before the lock
    // is taken.
    while (!QFileInfo::exists(m_live + "-journal") && waited.elapsed() < 10000)
        QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(m_live + "-journal"));
    const QByteArray before = readFile(m_live);

    ScriptedPrompt prompt;
    prompt.choices = {0};
    // The user agrees to the replacement and declines the extra backup, so the lock is met by the
    // restore itself.
    prompt.answers = {true, false};
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_backups).showRestoreBackupDialog(prompt));
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages.first().startsWith("The backup cannot be restored:\n" + QDir::toNativeSeparators(m_live)
                                                   + ": the database is in use by another program or another "
                                                     "Plankvane 3D (database is locked). Close it and restore again.\n"))
        << prompt.messages.first().toStdString();
    EXPECT_TRUE(prompt.messages.first().endsWith("\nThe current database was left as it was."));
    EXPECT_EQ(readFile(m_live), before);

    other.write("COMMIT;\n");
    other.waitForBytesWritten();
    // Closing its input makes sqlite3 exit, which ends its use of the database before the next
    // restore.
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    // The other process's row arrived in the original file, which a replacement during the write
    // would have lost.
    EXPECT_EQ(markerOf(m_live), "LIVE,OTHER");
    EXPECT_EQ(CDatabaseBackuper(m_live, m_backups).restoreBackup(backup), CDatabaseBackuper::Restored);
    EXPECT_EQ(markerOf(m_live), "B0");
}

// Another running instance holds the data folder (reached here through a link): a restore is
// refused with that reason, whether or not it has the database open at this moment, and goes ahead
// once it has ended.
TEST_F(BackupTest, ARestoreWhileAnotherInstanceHoldsTheDataFolderIsRefused)
{
    const QString flock = QStandardPaths::findExecutable("flock");
    ASSERT_FALSE(flock.isEmpty()) << "the flock tool (util-linux) is needed";
    const QString backup = addBackups(1).first();
    const QString link = m_dir.filePath("linked-data");
    // The lock is taken through the link while the restore uses the real path. The refusal has to
    // name the folder by its canonical path, the same for both routes.
    ASSERT_TRUE(QFile::link(m_dir.path(), link));
    QProcess other;
    // With --no-fork the lock belongs to the process that runs the command, and exec keeps that
    // same process for the sleep, so killing it frees the lock. The word "held" is printed only
    // once the lock is taken, which gives the test something to wait for.
    other.start(flock, {"--nonblock", "--no-fork", link, "sh", "-c", "echo held; exec sleep 60"});
    ASSERT_TRUE(other.waitForReadyRead(10000));
    ASSERT_EQ(other.readLine().trimmed(), "held");
    const QByteArray before = readFile(m_live);

    CDatabaseBackuper backuper(m_live, m_backups);
    // This process has no database open, so the refusal rests on the folder lock alone.
    EXPECT_EQ(backuper.restoreBackup(backup), CDatabaseBackuper::InUse);
    EXPECT_EQ(backuper.restoreFailure(), QDir::toNativeSeparators(m_live) + ": another Plankvane 3D uses the data folder "
                                             + QFileInfo(m_dir.path()).canonicalFilePath()
                                             + ". Close it and restore again.");
    EXPECT_EQ(readFile(m_live), before);

    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    // The same backuper is used again: an earlier refusal must not stick to the object.
    EXPECT_EQ(backuper.restoreBackup(backup), CDatabaseBackuper::Restored) << backuper.restoreFailure().toStdString();
    EXPECT_EQ(markerOf(m_live), "B0");
}

namespace
{
// One way for a confirmed restore to fail, with what the box must say and which files must be
// left.
struct FailedRestoreRow
{
    const char* name;
    bool removeChosenWhenAsked; // the chosen backup disappears while the user answers
    // Puts a folder with a file inside where the live database should be, so that it can be
    // neither backed up nor replaced.
    bool liveIsAFolder;
    const char* message;
    // Tells whether the backup of the current database succeeded before the restore failed; it
    // then counts among the files left.
    bool extraBackupMade;
    // The file the box names ("backup": the chosen one, "live": the database) and the system's reason.
    const char* namedFile;
    // An errno value. The box must contain the system's own text for it, so the expectation does
    // not depend on one wording.
    int error;
};

void PrintTo(const FailedRestoreRow& row, std::ostream* out)
{
    *out << row.name;
}

class FailedRestore : public BackupTest, public ::testing::WithParamInterface<FailedRestoreRow>
{
};
} // namespace

// At the limit of fifteen, with the extra backup accepted, a restore that fails must not cost
// the oldest backup its place, nor the database in place its content.
TEST_P(FailedRestore, IsReportedAndRemovesNothing)
{
    const FailedRestoreRow& row = GetParam();
    const QStringList names = addBackups(15);
    QString live = m_live;
    if (row.liveIsAFolder) {
        live = m_dir.filePath("live-folder");
        QDir().mkpath(live);
        // The folder's content must survive, which also shows that it was not removed to make
        // room.
        writeFile(live + "/inside", "KEPT");
    }
    ScriptedPrompt prompt;
    prompt.choices = {0};
    prompt.answers = {true, true};
    // The file is deleted while the question is open, after the list was built from it. The
    // restore therefore meets a backup that was there when chosen and is gone when copied.
    if (row.removeChosenWhenAsked)
        prompt.onQuestion = [&](const QString&) { QFile::remove(m_backups + "/" + names.first()); };
    EXPECT_FALSE(CDatabaseBackuper(live, m_backups).showRestoreBackupDialog(prompt));

    ASSERT_EQ(prompt.messages.size(), 1);
    const QString box = prompt.messages.first();
    const QString named = QString(row.namedFile) == "backup" ? m_backups + "/" + names.first() : live;
    EXPECT_TRUE(box.startsWith(QString(row.message) + "\n")) << box.toStdString();
    EXPECT_TRUE(box.contains(named)) << box.toStdString();
    EXPECT_TRUE(box.contains(QString::fromLocal8Bit(std::strerror(row.error)))) << box.toStdString();
    const QStringList left = backupFiles();
    // The chosen backup is left out, as one row removes it. The other fourteen must remain,
    // including the oldest, which a successful restore would have dropped.
    for (const QString& name : names.mid(1))
        EXPECT_TRUE(left.contains(name)) << name.toStdString();
    // In the first row the chosen backup is gone and the extra one was made: 15 - 1 + 1 = 15. In
    // the second neither happened, so all fifteen remain.
    EXPECT_EQ(left.size(), 15 - (row.removeChosenWhenAsked ? 1 : 0) + (row.extraBackupMade ? 1 : 0));
    if (row.liveIsAFolder) {
        EXPECT_EQ(readFile(live + "/inside"), QByteArray("KEPT"));
    } else {
        EXPECT_EQ(markerOf(live), "LIVE");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Restores, FailedRestore,
    ::testing::Values(FailedRestoreRow{"ChosenBackupGoneBeforeTheCopy", true, false, "Error while copying backup.", true,
                                       "backup", ENOENT},
                      FailedRestoreRow{"LiveDatabaseIsAFolder", false, true,
                                       "Error while copying backup.\nCurrent database is opened and cannot be "
                                       "overwritten.",
                                       false, "live", EISDIR}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
// The content of the backup folder before one more regular backup is made, and how many of the
// backuper's own files may remain.
struct PruningRow
{
    const char* name;
    int regular;
    int beforePatch;
    QStringList others; // moved in from the old naming scheme, or named by hand
    int madeKept;       // backups of the backuper's own names left after the new one
};

void PrintTo(const PruningRow& row, std::ostream* out)
{
    *out << row.name;
}

class Pruning : public BackupTest, public ::testing::WithParamInterface<PruningRow>
{
};
} // namespace

// Only backups under the backuper's own names are pruned: moved and odd ones stay, whatever their
// age, and so does the folder of candidates set aside as invalid.
TEST_P(Pruning, DropsOnlyTheOldestOfItsOwnBackups)
{
    const PruningRow& row = GetParam();
    // Older than any other file here, so pruning by age alone would take these first.
    const QDateTime ancient(QDate(2019, 5, 1), QTime(7, 0));
    for (const QString& other : row.others)
        addFile(other, ancient, "MOVED");
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    // These start at 8:00 like the regular ones but are one minute apart, so with six of each kind
    // or more the two kinds mix by age and the limit has to apply to them together.
    for (int i = 0; i < row.beforePatch; ++i)
        addBackup(first.addSecs(60 * i), "P", CDatabaseBackuper::BeforePatch);
    const QStringList regular = addBackups(row.regular);
    QDir(m_backups).mkpath("Invalid backups");
    // A file in a subfolder, under a name of the old form, must be neither counted nor removed.
    writeFile(m_backups + "/Invalid backups/backup 01.05.2025 (080000).woodworking.local.db3", "BROKEN");

    ASSERT_TRUE(CDatabaseBackuper(m_live, m_backups).backup(CDatabaseBackuper::Regular));

    QStringList made;
    // Counts by the backuper's own test for names, so moved and hand-named files do not enter the
    // limit.
    for (const QString& file : backupFiles())
        if (CDatabaseBackuper::isMadeByBackuper(file))
            made << file;
    EXPECT_EQ(made.size(), row.madeKept);
    for (const QString& other : row.others)
        EXPECT_EQ(readFile(m_backups + "/" + other), QByteArray("MOVED")) << other.toStdString();
    EXPECT_TRUE(QFile::exists(m_backups + "/Invalid backups/backup 01.05.2025 (080000).woodworking.local.db3"));
    if (!regular.isEmpty()) {
        // The newest of the earlier backups must outlive the pruning, which fails if the order is
        // turned round.
        EXPECT_TRUE(made.contains(regular.first()));
    }
}

// The new backup is counted before the limit applies: 15 + 1 and 16 + 1 are cut to 15, 14 + 1 just
// fits, 12 + 6 + 1 = 19 is cut to 15, and 3 + 1 + 1 = 5 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Backups, Pruning,
    ::testing::Values(
        PruningRow{"FifteenRegularAndOneMoved", 15, 0, {"backup 12.20.2025 (134507).woodworking.local.db3"}, 15},
        PruningRow{"FourteenRegularAndThreeMoved", 14, 0,
                   {"backup 11.02.2025 (101500).woodworking.local.db3", "backup 12.20.2025 (134507).woodworking.local.db3",
                    "backup 01.01.2026 (000000).woodworking.local.db3"},
                   15},
        PruningRow{"BeforePatchBackupsCountAsItsOwn", 12, 6, {}, 15},
        PruningRow{"NamedByHand", 16, 0, {"backup-mine.woodworking.local.db3"}, 15},
        PruningRow{"FewBackupsKeepAll", 3, 1, {"backup 12.20.2025 (134507).woodworking.local.db3"}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
struct SnapshotRow
{
    const char* name;
    bool spillToFile; // the writer's cache is too small to hold its changes, so they reach the file
};

void PrintTo(const SnapshotRow& row, std::ostream* out)
{
    *out << row.name;
}

// Takes a backup while another connection is inside a write transaction. The backup may neither
// contain the uncommitted rows nor end up as a mixture of old and new pages.
class SnapshotDuringWrite : public BackupTest, public ::testing::WithParamInterface<SnapshotRow>
{
};

// Holds a write transaction on its own connection and thread until told to roll it back.
void writeWithoutCommitting(const QString& path, bool spill, std::promise<void>& writing, std::shared_future<void> done)
{
    // A Qt database connection may be used only in the thread that made it, so the writer opens
    // one under its own name. The inner block ends the life of the handle and the query before
    // removeDatabase, which would otherwise find the connection in use.
    const QString name = "writer";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        // With room for about two pages, SQLite has to write changed pages to the file before any
        // commit.
        if (spill)
            query.exec("PRAGMA cache_size = 2");
        query.exec("BEGIN IMMEDIATE");
        query.prepare("INSERT INTO machines (machines_machines_name) VALUES (?)");
        // 3000 rows of more than 400 characters come to over a megabyte, far beyond the reduced
        // cache.
        for (int i = 0; i < 3000; ++i) {
            query.addBindValue(QString(400, QChar('u')) + QString::number(i));
            query.exec();
        }
        // Signalled after the last insert, so the backup meets a transaction that already holds
        // its changes.
        writing.set_value();
        // The limit prevents a deadlock: the test sets the other promise only after the backup
        // returns, and a backup waiting for the lock returns only after the rollback. After 400 ms
        // the writer gives way.
        done.wait_for(std::chrono::milliseconds(400));
        QSqlQuery(db).exec("ROLLBACK");
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

TEST_P(SnapshotDuringWrite, HoldsTheLastCommittedStateAndPassesTheIntegrityCheck)
{
    // Adds a committed second row, "LIVEx", so the expected state is two rows and not just the
    // initial one.
    runSql(m_live, {"INSERT INTO machines (machines_machines_name) SELECT machines_machines_name || 'x' FROM machines"});
    std::promise<void> writing;
    std::promise<void> finished;
    std::shared_future<void> done = finished.get_future().share();
    // std::thread copies its arguments and a promise cannot be copied, hence std::ref. The promise
    // outlives the thread because of the join below.
    std::thread writer(writeWithoutCommitting, m_live, GetParam().spillToFile, std::ref(writing), done);
    writing.get_future().wait();

    // The result is kept and asserted only after the join. An assertion that returned here would
    // destroy a thread still running and end the whole test program.
    const bool made = CDatabaseBackuper(m_live, m_backups).backup(CDatabaseBackuper::Regular);
    finished.set_value();
    writer.join();

    ASSERT_TRUE(made);
    const QStringList files = backupFiles();
    ASSERT_EQ(files.size(), 1);
    const QString snapshot = m_backups + "/" + files.first();
    EXPECT_EQ(queryValue(snapshot, "PRAGMA integrity_check").toString(), "ok");
    // Two rows: none of the writer's 3000 reached the snapshot, even where they had been written
    // into the file.
    EXPECT_EQ(queryValue(snapshot, "SELECT count(*) FROM machines").toInt(), 2);
    EXPECT_EQ(markerOf(snapshot), "LIVE,LIVEx");
}

INSTANTIATE_TEST_SUITE_P(Backups, SnapshotDuringWrite,
                         ::testing::Values(SnapshotRow{"WriterHoldsItsChangesInMemory", false},
                                           SnapshotRow{"WriterHasWrittenIntoTheFile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, TheRestoreBoxListsTheBackupsBelowItsText)
{
    RestoreBackupBox box({"Backup created on: one", "Backup created on: two"});
    EXPECT_EQ(box.windowTitle(), "Restore Backup");
    EXPECT_EQ(box.list()->count(), 2);
    EXPECT_EQ(box.list()->currentRow(), 0);
    EXPECT_EQ(box.list()->height(), 320);
    EXPECT_EQ(box.list()->font().pixelSize(), 14);
    // Enter restores the selected row and Escape cancels.
    EXPECT_EQ(box.defaultButton(), box.restoreButton());
    EXPECT_EQ(box.escapeButton(), box.cancelButton());

    MessageBoxDatabasePrompt prompt;
    // Has to be set up before chooseBackup, which blocks in the box's own event loop until a
    // button is pressed.
    whenModal([](QWidget* modal) {
        auto* shown = qobject_cast<RestoreBackupBox*>(modal);
        ASSERT_NE(shown, nullptr);
        shown->list()->setCurrentRow(1);
        shown->restoreButton()->click();
    });
    // Starts at a value that no row has, so the 1 checked below must come from the box.
    int row = -1;
    EXPECT_TRUE(prompt.chooseBackup({"a", "b"}, row));
    EXPECT_EQ(row, 1);

    whenModal([](QWidget* modal) { qobject_cast<RestoreBackupBox*>(modal)->cancelButton()->click(); });
    EXPECT_FALSE(prompt.chooseBackup({"a"}, row));
}

// The route with the real boxes: the list, the refusal naming the file and the reason, the list again.
TEST_F(BackupTest, TheRealBoxesRefuseABackupWithATriggerAndSayWhy)
{
    const QString name = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, QDateTime::currentDateTime());
    programDatabaseChangedBy({"CREATE TRIGGER wipe AFTER INSERT ON customer_info BEGIN DELETE FROM material; END"})(
        m_backups + "/" + name);
    const QByteArray before = readFile(m_live);
    int step = 0;
    QString refusal;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer clicker;
    // The dialog blocks this function, so a timer running in its event loop presses the buttons.
    // The step counter has each box handled once and in the expected order: list, refusal, list
    // again.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* list = qobject_cast<RestoreBackupBox*>(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (list && step == 0) {
            ++step;
            list->restoreButton()->click();
        } else if (box && !list && step == 1) {
            ++step;
            refusal = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        } else if (list && step == 2) {
            // The timer stops before the last click, so it cannot act on any box opened later.
            ++step;
            clicker.stop();
            list->cancelButton()->click();
        }
    });
    clicker.start(10);
    MessageBoxDatabasePrompt prompt;
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_backups).showRestoreBackupDialog(prompt));
    // Reaching 3 shows that the list came back after the refusal and was closed by the user.
    EXPECT_EQ(step, 3);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(refusal, "The backup cannot be restored:\n" + QDir::toNativeSeparators(m_backups + "/" + name)
                           + ": It holds the trigger 'wipe' on the table 'customer_info', which Plankvane 3D does not "
                             "make.\nThe current database was left as it was.");
    EXPECT_EQ(readFile(m_live), before);
}

// A name of the file's own schema as a hostile tool writes it: a direction override that would
// turn the box's words round, a line separator, half a surrogate pair (its bytes as SQLite keeps
// them) and 300,000 letters.
QByteArray hostileName()
{
    // The literals are split because a hex escape takes as many hex digits as follow: without the
    // break, the "e" of "evil" would be read as part of the number.
    return QByteArray("\xE2\x80\xAE" "evil" "\xE2\x80\xA8" "\xED\xA0\x80") + QByteArray(300000, 'a');
}

struct HostileSchema
{
    const char* name;
    const char* statements; // %1 is the name quoted as an identifier, %2 as a text
};

// Puts the name into each kind of schema object that a refusal can quote, and follows it into the
// list and the box.
class HostileNameInTheBoxes : public BackupTest, public ::testing::WithParamInterface<HostileSchema>
{
};

// What a box or a list shows of a file: none of the characters that turn or break its words,
// and bounded, however long the name.
void expectQuoted(const QString& shown)
{
    EXPECT_LT(shown.size(), 2000) << "a box of " << shown.size() << " characters";
    EXPECT_FALSE(shown.contains(QChar(0x202E)));
    EXPECT_FALSE(shown.contains(QChar(0x2028)));
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        // A high half must be followed by a low one and a low half preceded by a high one. The
        // index checks keep the neighbours inside the text at both ends.
        const bool paired = (c.isHighSurrogate() && i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate())
            || (c.isLowSurrogate() && i > 0 && shown.at(i - 1).isHighSurrogate());
        EXPECT_TRUE(!c.isSurrogate() || paired) << "half a surrogate pair at " << i;
    }
}

// The real list and the real refusal box of a restore, read back as shown.
TEST_P(HostileNameInTheBoxes, AreQuotedInTheListAndTheRefusal)
{
    const QString name = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, QDateTime::currentDateTime());
    const QString backup = m_backups + "/" + name;
    makeProgramDatabase(backup, "CHANGED");
    // Written by sqlite3 itself: Qt would mend half a surrogate pair before SQLite saw it.
    QTemporaryDir scratch;
    QFile script(scratch.filePath("plant.sql"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The name holds neither quotation marks nor percent signs, so it can be quoted without
    // escaping, and the second replacement finds nothing inside the first.
    script.write(QByteArray(GetParam().statements)
                     .replace("%1", "\"" + hostileName() + "\"")
                     .replace("%2", "'" + hostileName() + "'")
                 + ";\n");
    // Closed before sqlite3 reads it, so that the buffered text is in the file.
    script.close();
    QProcess sqlite;
    sqlite.setStandardInputFile(script.fileName());
    sqlite.start("sqlite3", {backup});
    ASSERT_TRUE(sqlite.waitForFinished(60000));
    // Shows that the statement was accepted. Otherwise the backup would be complete and the
    // refusal expected below would not come.
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    const QByteArray before = readFile(m_live);

    int step = 0;
    QString listed;
    QString refusal;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* list = qobject_cast<RestoreBackupBox*>(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (list && step == 0) {
            ++step;
            // There is one backup in the folder, so row 0 is the prepared one.
            listed = list->list()->item(0)->text();
            list->restoreButton()->click();
        } else if (box && !list && step == 1) {
            ++step;
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (list && step == 2) {
            ++step;
            clicker.stop();
            list->cancelButton()->click();
        }
    });
    clicker.start(10);
    MessageBoxDatabasePrompt prompt;
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_backups).showRestoreBackupDialog(prompt));
    // Asserted, because the texts compared below are filled in only as the steps are reached.
    ASSERT_EQ(step, 3);

    EXPECT_TRUE(listed.contains(" - damaged, cannot be restored: ")) << listed.toStdString();
    // The length in characters is the sign that the name was cut and not shown in full.
    EXPECT_TRUE(listed.contains("characters)")) << listed.toStdString();
    expectQuoted(listed);
    EXPECT_TRUE(refusal.startsWith("The backup cannot be restored:\n")) << refusal.toStdString();
    // Cut after a few characters, the ellipsis and the mark, with the length.
    EXPECT_TRUE(refusal.contains(QRegularExpression("\u2026[\"'] \\(300\\d\\d\\d characters\\)")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith("\nThe current database was left as it was.")) << refusal.toStdString();
    expectQuoted(refusal);
    EXPECT_EQ(readFile(m_live), before);
}

// Each statement adds or changes one object whose name or text the refusal has to quote. The last
// row remakes the table machines with its usual columns and puts the long text in a default value.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameInTheBoxes,
    ::testing::Values(HostileSchema{"Table", "CREATE TABLE %1 (id INTEGER)"},
                      HostileSchema{"Column", "ALTER TABLE board ADD COLUMN %1 TEXT"},
                      HostileSchema{"Trigger", "CREATE TRIGGER %1 AFTER INSERT ON customer_info BEGIN SELECT 1; END"},
                      HostileSchema{"View", "CREATE VIEW %1 AS SELECT 1"},
                      HostileSchema{"Index", "CREATE INDEX %1 ON board (board_board_name)"},
                      // A column's statement: its default.
                      HostileSchema{"ColumnStatement",
                                    "DROP TABLE machines; CREATE TABLE machines (machines_id INTEGER PRIMARY KEY, "
                                    "machines_machines_name TEXT DEFAULT %2, machines_hourly_cost REAL)"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
// On a nearly full disk the copy fails part way, and the live database must stay as it was.
TEST_F(BackupTest, ARestoreThatDoesNotFitLeavesTheLiveDatabase)
{
    // The live database lies on the small disk and the backups in the ordinary temporary folder,
    // so only the copy made beside the live file runs out of room.
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QString live = disk.path("woodworking.local.db3");
    makeDatabase(live, "LIVE");
    const QByteArray before = readFile(live);
    const QString backup = addBackup(QDateTime(QDate(2026, 3, 2), QTime(9, 0)), programDatabaseBytes("RESTORED"));
    // Done after the database is in place. The 4 KiB left are too few for the copy, so writing
    // begins and then fails.
    ASSERT_TRUE(disk.leaveFree(4 * 1024));
    CDatabaseBackuper backuper(live, m_backups);
    EXPECT_EQ(backuper.restoreBackup(backup), CDatabaseBackuper::CopyFailed);
    EXPECT_TRUE(backuper.restoreFailure().contains(live)) << backuper.restoreFailure().toStdString();
    EXPECT_TRUE(backuper.restoreFailure().endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << backuper.restoreFailure().toStdString();
    EXPECT_EQ(readFile(live), before);
    // The unfinished copy must be gone, or it would go on holding the little space there is.
    EXPECT_EQ(disk.files(), QStringList{"woodworking.local.db3"});
}

// The live database on a mount made read-only: the box says so, not that the file is open.
TEST_F(BackupTest, ARestoreOntoAReadOnlyMountTellsThatReason)
{
    QTemporaryDir mountPoint;
    const QByteArray at = QFile::encodeName(mountPoint.path());
    // Mounting needs root, so the test is skipped elsewhere. A real mount is used because root
    // ignores read-only permission bits but not a read-only file system.
    if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << std::strerror(errno);
    const QString live = mountPoint.filePath("woodworking.local.db3");
    makeDatabase(live, "LIVE");
    // Made read-only once the database is written. The result is only noted here: an assertion
    // that returned at this point would leave the mount behind.
    const bool readOnly = ::mount("tmpfs", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    const QString backup = addBackup(QDateTime(QDate(2026, 3, 2), QTime(9, 0)), programDatabaseBytes("RESTORED"));
    ScriptedPrompt prompt;
    prompt.choices = {0};
    prompt.answers = {true, false};
    const bool restored = CDatabaseBackuper(live, m_backups).showRestoreBackupDialog(prompt);
    // Read while the file system is still mounted; after the unmount below the file can no longer
    // be reached by its path.
    const QString marker = markerOf(live);
    ::umount2(at.constData(), MNT_DETACH);
    ASSERT_TRUE(readOnly);
    EXPECT_FALSE(restored);
    ASSERT_EQ(prompt.messages.size(), 1);
    // The file's path and the system's text for a read-only file system must stand together in the
    // box.
    EXPECT_TRUE(prompt.messages.first().contains(live + ": " + QString::fromLocal8Bit(std::strerror(EROFS))))
        << prompt.messages.first().toStdString();
    EXPECT_EQ(marker, "LIVE");
}

// A restore killed while it writes leaves the live database whole, and the next restore leaves
// nothing of the killed one beside it.
TEST_F(BackupTest, ARestoreKilledWhileItWritesLeavesTheDatabaseWhole)
{
    const QString big = m_dir.filePath("big.db3");
    makeDatabase(big, "RESTORED");
    // 4000 rows of 8000 random bytes make about 32 MB, enough for the copy to take a while and be
    // caught half done.
    runSql(big, {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                 "INSERT INTO images (image) SELECT randomblob(8000) FROM n"});
    const QString backup = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    ASSERT_TRUE(QFile::copy(big, m_backups + "/" + backup));
    // The size the partial copy is measured against below.
    const qint64 size = QFileInfo(big).size();
    int killed = 0;
    for (int run = 0; run < 5; ++run) {
        // A child process is needed because SIGKILL ends a process at once, without destructors or
        // any other tidying, as a crash or power cut of the program would.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child leaves through _exit, so it neither runs the fixture's destructor, which
            // would delete the folder it shares with the parent, nor goes on with the tests.
            CDatabaseBackuper(m_live, m_backups).restoreBackup(backup);
            ::_exit(0);
        }
        // Killed once the partial copy holds some of the backup.
        int status = 0;
        bool ended = false;
        for (;;) {
            // The partial copy has a hidden name next to the live file, so the filter for hidden
            // files is needed to see it.
            const QStringList partial = QDir(m_dir.path()).entryList({".woodworking.local.db3.*"}, QDir::Files | QDir::Hidden);
            // Over a quarter of the size, about 8 MB, shows that the copy is well under way.
            if (!partial.isEmpty() && QFileInfo(m_dir.filePath(partial.first())).size() > size / 4)
                break;
            // Asks without waiting whether the child has already finished. If so, it has been
            // reaped here and must not be signalled or waited for again, and the run does not
            // count as a kill.
            if (::waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                break;
            }
        }
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ++killed;
        }
        const QString marker = markerOf(m_live);
        // Either content is right, depending on whether the kill came before or after the copy
        // took the live file's place. A mixture or an unreadable file is not.
        EXPECT_TRUE(marker == "LIVE" || marker == "RESTORED") << marker.toStdString();
        // Puts the starting state back, so that a restore completed in one run cannot hide what
        // happens in the next.
        makeDatabase(m_live, "LIVE");
    }
    // At least one of the five runs must have been caught in the middle, or the test would have
    // shown nothing.
    EXPECT_GT(killed, 0);
    EXPECT_EQ(CDatabaseBackuper(m_live, m_backups).restoreBackup(backup), CDatabaseBackuper::Restored);
    EXPECT_EQ(markerOf(m_live), "RESTORED");
    // Hidden files are listed too, so a partial copy left by any killed run would show here. The
    // restore just completed has to have removed them.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"big.db3", "woodworking.local.db3"}));
}
} // namespace
