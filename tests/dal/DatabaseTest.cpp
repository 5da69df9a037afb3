/*
 * Checks how a database file is opened, versioned, upgraded and first installed. Tests use two
 * kinds of CDatabase: temporary instances on a named file in a per-test folder, held by
 * unique_ptr, and the process instance found through the locations set beforehand. The presenter,
 * asset policy and locations are process-wide settings, so what a test sets has to be cleared
 * before the next one runs. The install tests copy the build's prepared database to a new path,
 * optionally run a seed script on it, and then read the result back with plain SQL.
 */
#include "CDatabase.h"
#include "DalTestSupport.h"
#include "DatabaseMigrations.h"
#include "IDatabaseErrorPresenter.h"
#include "PreparedDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace dal_test;

namespace
{
// Each report adds two entries, the title and then the text, so a single failure leaves exactly
// two strings in the list.
class RecordingPresenter : public IDatabaseErrorPresenter
{
public:
    void showConnectionError(const QString& title, const QString& text) override { shown << title << text; }
    QStringList shown;
};

class DatabaseTest : public ::testing::Test
{
protected:
    // The setters keep process-wide pointers to objects that live on a test's stack. Clearing all
    // three keeps a later test from reaching a destroyed object, and gives each test the same
    // unset starting state.
    void TearDown() override
    {
        CDatabase::setErrorPresenter(nullptr);
        CDatabase::setMigrationAssetPolicy(nullptr);
        CDatabase::setLocations(nullptr);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    std::unique_ptr<CDatabase> databaseWithVersion(const QString& name, int stored)
    {
        runSql(path(name), {QString("PRAGMA user_version = %1").arg(stored)});
        return std::unique_ptr<CDatabase>(CDatabase::local(path(name)));
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(DatabaseTest, StoredVersionsMapToSchemaVersionsAndLeaveTheConnectionClosed)
{
    // The pairs sit on both sides of each boundary. Stored values below 2600 map to 0, those from
    // 2600 to 4999 map to 1, and from 5000 on the stored number is the schema version itself.
    const std::vector<std::pair<int, DatabaseVersion>> cases{
        {0, 0}, {2599, 0}, {2600, 1}, {4999, 1}, {5000, 5000}, {5004, 5004}, {5008, 5008}};
    for (const auto& [stored, expected] : cases) {
        auto database = databaseWithVersion(QString("v%1.db3").arg(stored), stored);
        EXPECT_EQ(database->version(), expected) << "stored " << stored;
        // Qt lists open connections by name, so a name that is no longer registered shows that
        // version() removed the connection it needed for reading.
        EXPECT_FALSE(QSqlDatabase::contains(database->connectionName()));
    }
}

TEST_F(DatabaseTest, DowngradeIsRefusedWithoutOpeningTheFile)
{
    // SQLite creates a missing file when it is opened and first written. The path is therefore
    // left without a file, and its absence at the end supports that the refusal comes before any
    // opening.
    std::unique_ptr<CDatabase> database(CDatabase::local(path("never-made.db3")));
    LogCapture log;
    EXPECT_FALSE(database->upgradeSchema(5008, 5007));
    EXPECT_TRUE(log.contains("Can not downgrade database. Only upgrade is supported."));
    EXPECT_FALSE(QFile::exists(path("never-made.db3")));
    EXPECT_FALSE(QSqlDatabase::contains(database->connectionName()));
}

TEST_F(DatabaseTest, UpgradeWithoutAssetPolicyFailsAndKeepsTheVersion)
{
    // No policy is set in this test. The step from 5004 to 5005 must then fail without raising the
    // stored number, or the next start would take the file for an upgraded one.
    auto database = databaseWithVersion("old.db3", 5004);
    LogCapture log;
    EXPECT_FALSE(database->upgradeSchema(5004, 5005));
    EXPECT_TRUE(log.contains("Database migration asset policy is not configured"));
    EXPECT_EQ(database->version(), 5004);
}

TEST_F(DatabaseTest, TemporaryInstancesDoNotShareAConnection)
{
    auto first = databaseWithVersion("a.db3", 5008);
    auto second = databaseWithVersion("b.db3", 5008);
    // Qt finds connections by name, so two instances with one name would work on the same
    // connection, and closing one would cut off the other.
    EXPECT_NE(first->connectionName(), second->connectionName());
    ASSERT_TRUE(first->connect());
    ASSERT_TRUE(second->connect());
    second->disconnect();
    EXPECT_TRUE(first->isConnected());
    // Reading the version goes through the connection itself, which proves more than the
    // isConnected() flag does after the other instance has closed.
    EXPECT_EQ(first->getDatabaseVersion(false), 5008);
    first->disconnect();
    EXPECT_FALSE(first->isConnected());
}

TEST_F(DatabaseTest, FailedConnectionGoesToThePresenter)
{
    RecordingPresenter presenter;
    CDatabase::setErrorPresenter(&presenter);
    // SQLite can create a missing file but not missing folders, so this path fails to open on
    // every platform.
    std::unique_ptr<CDatabase> database(CDatabase::local(path("no/such/folder/x.db3")));
    EXPECT_FALSE(database->connect());
    // Two entries mean one report. ASSERT is needed here because the next lines index into the
    // list.
    ASSERT_EQ(presenter.shown.size(), 2);
    EXPECT_EQ(presenter.shown.at(0), "Database Error");
    EXPECT_FALSE(presenter.shown.at(1).isEmpty());
    database->disconnect();
}

TEST_F(DatabaseTest, FreshStartInstallsThePreparedDatabaseAndFindsItAtTheCurrentVersion)
{
    TestLocations locations(m_dir.path() + "/data");
    CDatabase::setLocations(&locations);
    {
        // The block ends the log capture before the installation starts, so only the failed lookup
        // is recorded.
        LogCapture log;
        // With locations set but no file there, the lookup gives null and a log line instead of
        // making an empty database.
        EXPECT_EQ(CDatabase::local(), nullptr);
        EXPECT_TRUE(log.contains("Can't find the database file:"));
    }

    const QString prepared = PreparedDatabase::pathIn(shareDirectory());
    ASSERT_TRUE(PreparedDatabase::installIfMissing(prepared, locations.databasePath()));
    CDatabase* database = CDatabase::local();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->path(), locations.databasePath());
    // A second call returns the same pointer. The process instance is shared and must not be put
    // in a unique_ptr, unlike the instances made with a path.
    EXPECT_EQ(CDatabase::local(), database);
    EXPECT_EQ(database->connectionName(), "LOCAL");
    EXPECT_EQ(database->version(), CURRENT_DB_VERSION);
    // The installed file is already at the current version, so migration has to succeed even
    // though no asset policy is set, and the schema must still equal the prepared one.
    EXPECT_TRUE(DatabaseMigrations::migrateToCurrent(*database));
    EXPECT_EQ(schemaOf(locations.databasePath()), schemaOf(prepared));

    // The added row marks this copy. If the second installation replaced the file, the row would
    // be gone and the count would be 0 instead of 1.
    runSql(locations.databasePath(), {"INSERT INTO machines (machines_machines_name) VALUES ('Saw')"});
    EXPECT_TRUE(PreparedDatabase::installIfMissing(prepared, locations.databasePath()));
    EXPECT_EQ(queryValue(locations.databasePath(), "SELECT count(*) FROM machines").toInt(), 1);
}

TEST_F(DatabaseTest, OtherLocationsGiveTheProcessInstanceOnTheirOwnFile)
{
    const QString prepared = PreparedDatabase::pathIn(shareDirectory());
    TestLocations first(m_dir.path() + "/first");
    TestLocations second(m_dir.path() + "/second");
    ASSERT_TRUE(PreparedDatabase::installIfMissing(prepared, first.databasePath()));
    ASSERT_TRUE(PreparedDatabase::installIfMissing(prepared, second.databasePath()));

    CDatabase::setLocations(&first);
    ASSERT_NE(CDatabase::local(), nullptr);
    // The connection is left open on purpose, so that the change of locations happens while the
    // process instance is still connected to the first file.
    ASSERT_TRUE(CDatabase::local()->connect());
    CDatabase::setLocations(&second);
    CDatabase* database = CDatabase::local();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->path(), second.databasePath());
    ASSERT_TRUE(database->connect());
    EXPECT_EQ(database->getDatabaseVersion(false), CURRENT_DB_VERSION);
    // The path could change while the Qt connection still pointed at the first file. Both files
    // have the same version, so only the connection's own database name tells them apart.
    EXPECT_EQ(database->getDatabase().databaseName(), second.databasePath()) << "the connection moved too";
    database->disconnect();
}

TEST_F(DatabaseTest, AFreshInstallHoldsTheStockMaterialsOnceAndThePreparedFileStaysEmpty)
{
    const QString prepared = PreparedDatabase::pathIn(shareDirectory());
    const QString stock = PreparedDatabase::stockMaterialsIn(shareDirectory());
    // The "data" folder does not exist yet in the fresh temporary directory, so the installation
    // has to create it as well.
    const QString target = path("data/woodworking.local.db3");
    ASSERT_TRUE(PreparedDatabase::installIfMissing(prepared, target, stock));

    EXPECT_EQ(schemaOf(target), schemaOf(prepared));
    EXPECT_EQ(queryValue(target, "PRAGMA user_version").toInt(), CURRENT_DB_VERSION);
    EXPECT_EQ(queryValue(target, "SELECT count(*) FROM material").toInt(), 9);
    // The inner join drops a material without a picture row, and the conditions drop one without a
    // colour hash or size. Getting 9 again, the full count, means that no material was dropped.
    EXPECT_EQ(queryValue(target, "SELECT count(*) FROM material JOIN images ON images.id = material.image_id "
                                 "WHERE images.is_color AND images.hash LIKE '#%' AND material.thickness > 0 "
                                 "AND material.width > 0 AND material.length > 0")
                  .toInt(),
              9)
        << "every stock material has its own colour and a stock size";
    EXPECT_EQ(queryValue(target, "SELECT count(DISTINCT hash) FROM images").toInt(), 9);
    EXPECT_EQ(queryValue(target, "SELECT count(*) FROM material WHERE material_texture_opacity = 0").toInt(), 9)
        << "the opacity column holds the transparency: stock materials draw opaque";
    // Sheet goods of each shipped cabinet's thickness in each unit: millimetres in the metric
    // rows, inches in the others.
    const struct
    {
        bool imperial;
        double thickness;
        const char* name;
    } sheets[] = {{false, 18, "Birch Plywood 18 mm"},
                  {false, 16, "White Melamine Chipboard 16 mm"},
                  {true, 0.75, "Birch Plywood 3/4 in"}};
    // The third entry, for example, asks for imperial_units = 1 AND thickness = 0.75. Ordering by
    // id with LIMIT 1 makes the row order of the stock matter: the named sheet must come first
    // among those of its thickness.
    for (const auto& sheet : sheets) {
        EXPECT_EQ(queryValue(target, QString("SELECT material_name FROM material WHERE material_type = 1 AND "
                                             "imperial_units = %1 AND thickness = %2 ORDER BY material_id LIMIT 1")
                                         .arg(sheet.imperial ? 1 : 0)
                                         .arg(sheet.thickness))
                      .toString(),
                  sheet.name);
    }
    // The query counts the exceptions, so 0 means that each metric row has one of the two sizes.
    EXPECT_EQ(queryValue(target, "SELECT count(*) FROM material WHERE imperial_units = 0 AND NOT "
                                 "((length = 2440 AND width = 1220) OR (length = 2800 AND width = 2070))")
                  .toInt(),
              0)
        << "metric sheets come in the common sizes";
    // The seed rows must go into the new copy only. Rows in the prepared file would turn up in
    // later installations too.
    EXPECT_EQ(queryValue(prepared, "SELECT count(*) FROM material").toInt(), 0);
    EXPECT_FALSE(QFile::exists(target + ".seeding"));

    // After one of the nine rows is deleted, a count of 8 shows that the second call neither
    // replaced the file nor ran the seed again, even though it was given the seed path.
    runSql(target, {"DELETE FROM material WHERE material_id = 1"});
    EXPECT_TRUE(PreparedDatabase::installIfMissing(prepared, target, stock));
    EXPECT_EQ(queryValue(target, "SELECT count(*) FROM material").toInt(), 8) << "an existing database is kept";
}

TEST_F(DatabaseTest, ASeedThatCannotRunInstallsTheEmptyCopyAndLeavesNoPartialFile)
{
    // The first statement is valid and the second fails. The picture row from the first must not
    // survive, which is what the count of 0 in images checks below.
    writeFile(path("failing.sql"), "INSERT INTO images (path, hash, is_color) VALUES ('', '#ffffff', 1);\n"
                                   "INSERT INTO no_such_table VALUES (1);\n");
    const std::pair<const char*, QString> seeds[] = {{"missing", path("missing.sql")},
                                                     {"failing", path("failing.sql")}};
    for (const auto& [what, seed] : seeds) {
        const QString target = path(QString("%1.db3").arg(what));
        // A new capture for each seed keeps the message about the first from satisfying the check
        // for the second.
        LogCapture log;
        // A seed that fails does not fail the installation: the result is still true, and the log
        // is the only sign that the rows are absent.
        ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(shareDirectory()), target, seed))
            << what;
        EXPECT_TRUE(log.contains("The new database starts without the rows of " + seed)) << what;
        EXPECT_EQ(queryValue(target, "SELECT count(*) FROM images").toInt(), 0) << what;
        EXPECT_EQ(schemaOf(target), schemaOf(PreparedDatabase::pathIn(shareDirectory()))) << what;
        // The pattern matches working files beside the target whose names start with a dot, such
        // as ".failing.db3" plus a suffix. QDir::Hidden is needed because dot files are hidden on
        // Unix and would otherwise go unnoticed.
        EXPECT_EQ(QDir(path(".")).entryList({QString(".%1.db3*").arg(what)}, QDir::Files | QDir::Hidden), QStringList())
            << what;
    }
}
