/*
 * Takes old project files through the schema upgrades and checks that they end with the schema of
 * the prepared database or, when a step fails, as they were before. A test builds a file from an
 * SQL dump, brings it to a starting version with databaseAt, may then point the shared asset
 * policy at altered script archives, and runs either the whole walk with migrateToCurrent or a
 * single step. Results are read back from the file by its path and from the captured log. The
 * order matters: databaseAt needs the regular archives, so a test replaces them after that call.
 */
#include "CDatabase.h"
#include "CDatabaseBackuper.h"
#include "DalTestSupport.h"
#include "DatabaseMigrations.h"
#include "PreparedDatabase.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace dal_test;

namespace
{
const QString kOldGeneration = QString(PV_TEST_DATA_DIR) + "/fixtures/old-generation-2600.sql";

// Gives each test its own temporary folder for databases, archives, textures and backups. gtest
// builds a new fixture object per test, so the one thing that could carry over is the policy
// pointer held by CDatabase.
class MigrationsTest : public ::testing::Test
{
protected:
    // CDatabase keeps the address of m_policy, so a test that sets archiveDirectory later changes
    // what the next step reads. Both texture folders start out empty, which makes a texture named
    // by a material row a missing one until a test writes it.
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath("user");
        QDir(m_dir.path()).mkpath("stock");
        m_policy.userTextures = m_dir.filePath("user");
        m_policy.stockTextures = m_dir.filePath("stock");
        CDatabase::setMigrationAssetPolicy(&m_policy);
    }

    // The pointer is static state of CDatabase while m_policy dies with the fixture, so it must
    // not outlast the test.
    void TearDown() override { CDatabase::setMigrationAssetPolicy(nullptr); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // An old-generation file, stepped up to the given version through the regular upgrades.
    std::unique_ptr<CDatabase> databaseAt(DatabaseVersion target, const QStringList& extraRows = {})
    {
        // The counter keeps files apart when one test asks for the same version twice: 5001 gives
        // at5001-1.db3 and then at5001-2.db3. The extra rows go in before any step, so they must
        // fit the oldest schema, and they travel through the upgrades like a user's own data.
        const QString file = path(QString("at%1-%2.db3").arg(target).arg(++m_files));
        EXPECT_TRUE(runSqlFile(file, kOldGeneration));
        runSql(file, extraRows);
        std::unique_ptr<CDatabase> database(CDatabase::local(file));
        // Version 1 is followed by 5000, and from there the numbers rise by one: a target of 5002
        // takes the steps 1 to 5000, 5000 to 5001 and 5001 to 5002. With a target of 1 the loop
        // does not run, so no archive is needed.
        for (DatabaseVersion v = database->version(); v < target; v = database->version()) {
            const bool stepped = database->upgradeSchema(v, v == 1 ? 5000 : v + 1);
            EXPECT_TRUE(stepped) << "step from " << v;
            // A failed step leaves the version where it was, so going on would repeat the same
            // step without end.
            if (!stepped)
                break;
        }
        return database;
    }

    // Hands migrateSchema a pair of versions directly, without the choice of steps that
    // migrateToCurrent makes. The result is held in ok so that the connection is closed after a
    // failure too.
    bool step(CDatabase& database, DatabaseVersion from, DatabaseVersion to)
    {
        database.connect();
        const bool ok = DatabaseMigrations::migrateSchema(database.getDatabase(), from, to, m_policy);
        database.disconnect();
        return ok;
    }

    QTemporaryDir m_dir;
    TestAssetPolicy m_policy;
    int m_files = 0;
};
} // namespace

TEST_F(MigrationsTest, EveryStartingVersionReachesExactlyThePreparedSchemaWithItsRows)
{
    const QMap<QString, QStringList> prepared = schemaOf(PreparedDatabase::pathIn(shareDirectory()));
    // A reference that could not be read would make the comparisons below meaningless, so one
    // known table has to be there first.
    ASSERT_TRUE(prepared.contains("table board"));
    // Starting at 1 includes the jump to 5000, while the later starts enter the walk part of the
    // way along. Whatever the entry point, the same schema has to come out.
    for (const DatabaseVersion start : {1, 5000, 5001, 5002, 5004, 5007}) {
        auto database = databaseAt(start);
        ASSERT_EQ(database->version(), start);
        EXPECT_TRUE(DatabaseMigrations::migrateToCurrent(*database)) << "from " << start;
        EXPECT_EQ(database->version(), CURRENT_DB_VERSION);
        EXPECT_EQ(schemaOf(database->path()), prepared) << "from " << start;
        // Both values stem from the dump, so they show that the rows came along and not just the
        // columns. 720.5 has an exact binary form, which allows the plain comparison.
        EXPECT_EQ(queryValue(database->path(), "SELECT board_height FROM board WHERE board_id = 1").toDouble(), 720.5);
        EXPECT_EQ(queryValue(database->path(), "SELECT hole_hole_name FROM hole").toString(), "Shelf pin");
    }
}

// A step is valid only as a known pair of versions. 5004 to 5005 is such a pair although it
// changes no schema, whereas 5001 to 5003 skips a version, 5008 to 5009 goes past the last step
// and 2 to 5000 begins where no step does. An unknown pair has to fail instead of passing as
// nothing to do.
TEST_F(MigrationsTest, StepsOutsideTheTableFailAndTheEmptyStepSucceeds)
{
    auto database = databaseAt(5004);
    const auto before = schemaOf(database->path());
    EXPECT_TRUE(step(*database, 5004, 5005));
    EXPECT_EQ(schemaOf(database->path()), before);
    EXPECT_FALSE(step(*database, 5001, 5003));
    EXPECT_FALSE(step(*database, 5008, 5009));
    EXPECT_FALSE(step(*database, 2, 5000));
}

// The number alone does not tell whether a file can be upgraded: 1 can, while 2000 is refused. A
// version above CURRENT_DB_VERSION is logged but counts as success, and the file is not written
// to.
TEST_F(MigrationsTest, TooOldDatabasesAreRefusedAndNewerOnesLeftAsTheyAre)
{
    runSql(path("old.db3"), {"PRAGMA user_version = 2000"});
    runSql(path("new.db3"), {"PRAGMA user_version = 5009", "CREATE TABLE later (v TEXT)"});
    const QByteArray newerBytes = readFile(path("new.db3"));
    std::unique_ptr<CDatabase> old(CDatabase::local(path("old.db3")));
    std::unique_ptr<CDatabase> newer(CDatabase::local(path("new.db3")));
    LogCapture log;
    EXPECT_FALSE(DatabaseMigrations::migrateToCurrent(*old));
    EXPECT_TRUE(log.contains("Project database is too old, can not proceed(<V4)"));
    EXPECT_TRUE(DatabaseMigrations::migrateToCurrent(*newer));
    EXPECT_TRUE(log.contains("User database's version is bigger than CURRENT_DB_VERSION"));
    EXPECT_EQ(readFile(path("new.db3")), newerBytes);
    EXPECT_EQ(newer->version(), 5009);
    // Neither outcome may leave a backup or a journal behind. The filter takes files only, so the
    // two texture folders do not show up, and QDir sorts the names.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"new.db3", "old.db3"}));
}

TEST_F(MigrationsTest, AFailedScriptLeavesVersionAndDataAsTheyWere)
{
    auto database = databaseAt(5002);
    QDir(m_dir.path()).mkpath("broken");
    writeZip(path("broken/5002-5003.zip"),
             {{"01.sql", "ALTER TABLE \"board\" ADD COLUMN \"half_done\" INTEGER;\nINSERT INTO board (board_id) VALUES (77);\n"
                         "THIS IS NOT SQL;\n"}});
    m_policy.archiveDirectory = path("broken");

    LogCapture log;
    EXPECT_FALSE(DatabaseMigrations::migrateToCurrent(*database));
    EXPECT_TRUE(log.contains("Unable to migrate database. Perhaps there is an error in migration instructions"));
    EXPECT_TRUE(log.contains("\tQuery text(line 3): THIS IS NOT SQL;"));
    EXPECT_TRUE(log.contains("Failed to migrate project database from"));
    EXPECT_EQ(database->version(), 5002);
    const QStringList boardColumns = schemaOf(database->path()).value("table board");
    EXPECT_FALSE(boardColumns.join(",").contains("half_done"));
    EXPECT_EQ(queryValue(database->path(), "SELECT count(*) FROM board").toInt(), 1);
    // Qt registers connections by name for the whole process, so a failed walk has to remove its
    // entry as well as close the file.
    EXPECT_FALSE(QSqlDatabase::contains(database->connectionName()));
}

TEST_F(MigrationsTest, ScriptEntriesRunInNameOrderAndOnlySqlOutsideMacFolders)
{
    auto database = databaseAt(5002);
    QDir(m_dir.path()).mkpath("custom");
    // b.sql comes first in the archive but inserts into the table that a.sql creates, so the step
    // succeeds only in name order. The other three entries would fail if they ran, and c.SQL shows
    // that the suffix is matched with its letter case. The scripts also mix in a comment line,
    // blank lines, CRLF endings and a last statement without a line break.
    writeZip(path("custom/5002-5003.zip"),
             {{"b.sql", "-- fills the table\n\nINSERT INTO ordered (v) VALUES ('b');\n"},
              {"__MACOSX/a.sql", "NOT SQL AT ALL;\n"},
              {"readme.txt", "NOT SQL EITHER;\n"},
              {"a.sql", "CREATE TABLE ordered (v TEXT);\r\n   \r\nINSERT INTO ordered (v) VALUES ('a');"},
              {"c.SQL", "NOT RUN;\n"}});
    m_policy.archiveDirectory = path("custom");

    ASSERT_TRUE(database->upgradeSchema(5002, 5003));
    EXPECT_EQ(database->version(), 5003);
    EXPECT_EQ(queryValue(database->path(), "SELECT group_concat(v, '') FROM ordered").toString(), "ab");
}

TEST_F(MigrationsTest, AMissingArchiveFailsTheStep)
{
    auto database = databaseAt(5002);
    // This folder is not created, so the lookup of the archive itself fails. That must not be
    // taken for a step with nothing to do, or the version would move on without its changes.
    m_policy.archiveDirectory = path("nowhere");
    LogCapture log;
    EXPECT_FALSE(database->upgradeSchema(5002, 5003));
    EXPECT_TRUE(log.contains("Migration 5002 to 5003 doesn't exist in path:"));
    EXPECT_EQ(database->version(), 5002);
}

TEST_F(MigrationsTest, LibraryBoardsMoveToTheNewMaterialsOnlyWhenTheOldOnesAreGone)
{
    // Assembly 2 holds two boards on the old materials 5 and 4. Board 1 comes from the dump and
    // uses material 5 as well.
    const QStringList rows{"INSERT INTO assembly (assembly_id, assembly_assembly_name, assembly_standard) VALUES (2, 'Library', 2);",
                           "INSERT INTO board (board_id, assembly_id, material_id) VALUES (2, 2, 5);",
                           "INSERT INTO board (board_id, assembly_id, material_id) VALUES (3, 2, 4);"};
    // Material 5 still exists in this file, so the link of board 2 is valid and has to stay.
    auto kept = databaseAt(5001, rows);
    ASSERT_TRUE(kept->upgradeSchema(5001, 5002));
    EXPECT_EQ(queryValue(kept->path(), "SELECT material_id FROM board WHERE board_id = 2").toInt(), 5);

    // With the materials deleted, board 2 goes from 5 to 250 and board 3 from 4 to 252. Board 1
    // keeps 5 although that material is gone too, so the old id alone does not decide the move.
    auto moved = databaseAt(5001, rows);
    runSql(moved->path(), {"DELETE FROM material"});
    ASSERT_TRUE(moved->upgradeSchema(5001, 5002));
    EXPECT_EQ(queryValue(moved->path(), "SELECT material_id FROM board WHERE board_id = 2").toInt(), 250);
    EXPECT_EQ(queryValue(moved->path(), "SELECT material_id FROM board WHERE board_id = 3").toInt(), 252);
    EXPECT_EQ(queryValue(moved->path(), "SELECT material_id FROM board WHERE board_id = 1").toInt(), 5);
}

TEST_F(MigrationsTest, AnArchiveWithoutSqlFailsItsStep)
{
    auto database = databaseAt(5002);
    QDir(m_dir.path()).mkpath("nosql");
    // The archive opens, but neither entry qualifies as a script. This gets its own message, apart
    // from the one for an absent archive.
    writeZip(path("nosql/5002-5003.zip"), {{"readme.txt", "CREATE TABLE t (v TEXT);\n"}, {"__MACOSX/a.sql", "x"}});
    m_policy.archiveDirectory = path("nosql");
    LogCapture log;
    EXPECT_FALSE(database->upgradeSchema(5002, 5003));
    EXPECT_TRUE(log.contains("Migration 5002 to 5003 holds no SQL instructions:"));
    EXPECT_EQ(database->version(), 5002);
}

namespace
{
using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

// The SQL entries of a shipped archive, to build variants of it.
Entries shippedEntries(const QString& archivePath)
{
    // Each listed name is tried without a filter on the suffix, and an entry that cannot be
    // extracted is left out silently. The buffer filled by extractFile is one byte longer than
    // what goes into the rebuilt archive.
    Entries entries;
    ZipArchive archive(archivePath);
    QStringList names;
    archive.listFiles(names);
    for (const QString& name : names) {
        QByteArray data;
        if (archive.extractFile(name, data))
            entries.emplace_back(name.toUtf8(), data.left(data.size() - 1));
    }
    return entries;
}

// One way to make a walk fail. The name becomes part of a gtest name, so it has to be unique and
// consist of letters, digits or underscores.
struct FailingWalkRow
{
    const char* name;
    const char* archive; // the archive replaced in the walk from 5002 to 5008
    // The replacement, given the shipped entries of that archive; no entries: the archive is missing.
    Entries (*replacement)(const Entries& shipped);
    const char* logged;  // names the failing step and, for a statement, its line
};

// gtest finds this through the argument type when it prints a parameter; without it a failing case
// would be shown as raw bytes.
void PrintTo(const FailingWalkRow& row, std::ostream* out)
{
    *out << row.name;
}

Entries brokenOnLineTwo(const Entries&)
{
    // The valid first statement gives the failing step something to undo.
    return {{"01.sql", "CREATE TABLE half_done (v INTEGER);\nTHIS IS NOT SQL;\n"}};
}

Entries withoutSql(const Entries&)
{
    return {{"readme.txt", "CREATE TABLE half_done (v INTEGER);\n"}};
}

Entries missing(const Entries&)
{
    return {};
}

// The case reported from use: a step that succeeds but drops a table the next steps need.
Entries droppingTheBoardTable(const Entries& shipped)
{
    Entries entries = shipped;
    // The name decides when this entry runs, since scripts go by name and not by their place in
    // the archive.
    entries.emplace_back("99-drop.sql", "DROP TABLE board;\n");
    return entries;
}

// TheApplicationDatabaseKeepsItsBackupInTheBackupFolder takes the last row through back() and
// starts at the version that row's archive upgrades from, so a row added at the end changes that
// test. The step 5004 to 5005, which alters no schema, has no row.
const std::vector<FailingWalkRow>& failingWalkRows()
{
    static const std::vector<FailingWalkRow> rows{
        {"FirstStepFails", "5002-5003.zip", brokenOnLineTwo, "\tin 01.sql, line 2"},
        {"SecondStepFails", "5003-5004.zip", brokenOnLineTwo, "\tin 01.sql, line 2"},
        {"FourthStepFails", "5005-5006.zip", brokenOnLineTwo, "\tin 01.sql, line 2"},
        {"FifthStepFails", "5006-5007.zip", brokenOnLineTwo, "\tin 01.sql, line 2"},
        {"LastStepFails", "5007-5008.zip", brokenOnLineTwo, "Failed to migrate project database from 5007 to 5008"},
        {"ArchiveWithoutSql", "5006-5007.zip", withoutSql, "Migration 5006 to 5007 holds no SQL instructions:"},
        {"ArchiveMissing", "5005-5006.zip", missing, "Migration 5005 to 5006 doesn't exist in path:"},
        {"StepDropsATableTheNextOneNeeds", "5005-5006.zip", droppingTheBoardTable,
         "Unable to migrate database. Perhaps there is an error in migration instructions"},
    };
    return rows;
}

class ArchiveWalkTest : public MigrationsTest
{
protected:
    // The shipped archives, with the row's archive replaced.
    void prepareArchives(const FailingWalkRow& row)
    {
        const QString shipped = shareDirectory() + "/migrations";
        QDir().mkpath(path("archives"));
        for (const QString& name : QDir(shipped).entryList({"*.zip"}, QDir::Files))
            QFile::copy(shipped + "/" + name, path("archives/" + name));
        // The entries are read from the shipped archive and not from the copy. The copy is removed
        // in every case, because an empty replacement must leave no archive at all.
        const Entries replacement = row.replacement(shippedEntries(shipped + "/" + row.archive));
        QFile::remove(path("archives/") + row.archive);
        if (!replacement.empty())
            writeZip(path("archives/") + row.archive, replacement);
        // From here on each step reads the altered set, so a database that still has to be stepped
        // up must be built before this call.
        m_policy.archiveDirectory = path("archives");
    }

    // The test folder holds the databases too, so the backuper's own name check picks out the
    // backups. Subfolders are not searched.
    QStringList backupsIn(const QString& folder) const
    {
        QStringList made;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (CDatabaseBackuper::isMadeByBackuper(name))
                made << name;
        return made;
    }
};

class FailingWalk : public ArchiveWalkTest, public ::testing::WithParamInterface<FailingWalkRow>
{
};
} // namespace

// However far the walk got, the file is put back byte for byte, and the backup taken before the
// first step stays beside it.
TEST_P(FailingWalk, LeavesTheFileAsItWasWithABackupBesideIt)
{
    const FailingWalkRow& row = GetParam();
    auto database = databaseAt(5002);
    prepareArchives(row);
    const QByteArray before = readFile(database->path());

    LogCapture log;
    EXPECT_FALSE(DatabaseMigrations::migrateToCurrent(*database));

    EXPECT_TRUE(log.contains(row.logged)) << log.lines.join("\n").toStdString();
    EXPECT_TRUE(log.contains("The database was put back as it was before the migration"));
    // In FifthStepFails four steps have already gone through when the script breaks, so undoing
    // the failing script alone would not bring these bytes back.
    EXPECT_EQ(readFile(database->path()), before);
    EXPECT_EQ(database->version(), 5002);
    const QStringList backups = backupsIn(m_dir.path());
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(readFile(path(backups.first())), before);
    // SQLite would play a leftover journal back into the restored file the next time it is opened.
    EXPECT_FALSE(QFile::exists(database->path() + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(Walks, FailingWalk, ::testing::ValuesIn(failingWalkRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The application database keeps the backup with its other backups, where it is offered for restore.
TEST_F(ArchiveWalkTest, TheApplicationDatabaseKeepsItsBackupInTheBackupFolder)
{
    // The row used here replaces 5005-5006.zip, so the first step succeeds and the failure comes
    // in a later one.
    auto database = databaseAt(5005);
    prepareArchives(failingWalkRows().back());
    TestLocations locations(m_dir.path());
    locations.m_databasePath = database->path();
    // The database counts as the application's own because its path equals the one given by the
    // locations.
    CDatabase::setLocations(&locations);
    const QByteArray before = readFile(database->path());

    EXPECT_FALSE(DatabaseMigrations::migrateToCurrent(*database));
    // locations is a local object, so the static pointer is cleared before an assertion can end
    // the test early.
    CDatabase::setLocations(nullptr);

    EXPECT_EQ(readFile(database->path()), before);
    EXPECT_TRUE(backupsIn(m_dir.path()).isEmpty());
    const QStringList backups = backupsIn(locations.backupDirectory());
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(readFile(locations.backupDirectory() + "/" + backups.first()), before);
}

namespace
{
struct TextureRow
{
    const char* name;
    QStringList extraRows;      // added to the old-generation file
    // When null, the regular archives stay in use and the failure has to come from extraRows.
    const char* brokenArchive;  // replaced by a failing one, or null
};

void PrintTo(const TextureRow& row, std::ostream* out)
{
    *out << row.name;
}

class TexturesOfAFailedWalk : public ArchiveWalkTest, public ::testing::WithParamInterface<TextureRow>
{
};

// A material with a two-byte thumbnail whose texture file is in neither folder, which is the case
// where the thumbnail is written out as walnut.png.
const char* const kWalnut = "INSERT INTO material (material_id, material_name, material_type, "
                            "material_texture_thumbnail, material_texture_path) VALUES "
                            "(9, 'Walnut', 1, X'0102', 'textures/walnut.jpg')";
} // namespace

// The first step writes thumbnails of missing textures into the user's folder; when the walk does
// not get through, those files go again and the folder is as it was.
TEST_P(TexturesOfAFailedWalk, LeaveTheTextureFolderAsItWas)
{
    const TextureRow& row = GetParam();
    // The user's file already has the name the conversion would write, so clearing up by name
    // alone would delete it and writing without a check would replace it.
    writeFile(m_policy.userTextures + "/walnut.png", "USER'S OWN");
    auto database = databaseAt(1, row.extraRows);
    ASSERT_EQ(database->version(), 1);
    if (row.brokenArchive)
        prepareArchives(FailingWalkRow{"broken", row.brokenArchive, brokenOnLineTwo, ""});
    const QByteArray before = readFile(database->path());
    const QStringList textures = QDir(m_policy.userTextures).entryList(QDir::Files);

    EXPECT_FALSE(DatabaseMigrations::migrateToCurrent(*database));

    EXPECT_EQ(QDir(m_policy.userTextures).entryList(QDir::Files), textures);
    EXPECT_EQ(readFile(m_policy.userTextures + "/walnut.png"), QByteArray("USER'S OWN"));
    EXPECT_EQ(readFile(database->path()), before);
}

// In the first case the steps up to 5002 succeed before the broken archive is reached. In the
// second the table materialsOld is already in the file, which makes the texture step fail by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Walks, TexturesOfAFailedWalk,
    ::testing::Values(TextureRow{"ALaterStepFails", {kWalnut}, "5002-5003.zip"},
                      TextureRow{"TheTextureStepItselfFails", {kWalnut, "CREATE TABLE materialsOld (v TEXT)"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MigrationsTest, AWalkThatSucceedsKeepsItsBackupAndConvertsTheTextures)
{
    auto database = databaseAt(1, {kWalnut});
    const QByteArray before = readFile(database->path());
    EXPECT_TRUE(DatabaseMigrations::migrateToCurrent(*database));
    EXPECT_EQ(database->version(), CURRENT_DB_VERSION);
    // The row names walnut.jpg, but the file made from the thumbnail is a PNG. No file of that
    // name existed before, so it must come from the walk.
    EXPECT_TRUE(QFile::exists(m_policy.userTextures + "/walnut.png"));
    QStringList backups;
    for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
        if (CDatabaseBackuper::isMadeByBackuper(name))
            backups << name;
    ASSERT_EQ(backups.size(), 1);
    // The backup stays after a success as well and holds the version 1 file byte for byte.
    EXPECT_EQ(readFile(path(backups.first())), before);
}
