#include "CDatabase.h"
#include "DalTestSupport.h"
#include "DatabaseMigrations.h"
#include "PreparedDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace dal_test;

namespace
{
const QString kOldGeneration = QString(PV_TEST_DATA_DIR) + "/fixtures/old-generation-2600.sql";

class MigrationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath("user");
        QDir(m_dir.path()).mkpath("stock");
        m_policy.userTextures = m_dir.filePath("user");
        m_policy.stockTextures = m_dir.filePath("stock");
        CDatabase::setMigrationAssetPolicy(&m_policy);
    }

    void TearDown() override { CDatabase::setMigrationAssetPolicy(nullptr); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // An old-generation file, stepped up to the given version through the regular upgrades.
    std::unique_ptr<CDatabase> databaseAt(DatabaseVersion target, const QStringList& extraRows = {})
    {
        const QString file = path(QString("at%1-%2.db3").arg(target).arg(++m_files));
        EXPECT_TRUE(runSqlFile(file, kOldGeneration));
        runSql(file, extraRows);
        std::unique_ptr<CDatabase> database(CDatabase::local(file));
        for (DatabaseVersion v = database->version(); v < target; v = database->version()) {
            const bool stepped = database->upgradeSchema(v, v == 1 ? 5000 : v + 1);
            EXPECT_TRUE(stepped) << "step from " << v;
            if (!stepped)
                break;
        }
        return database;
    }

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
    ASSERT_TRUE(prepared.contains("table board"));
    for (const DatabaseVersion start : {1, 5000, 5001, 5002, 5004, 5007}) {
        auto database = databaseAt(start);
        ASSERT_EQ(database->version(), start);
        EXPECT_TRUE(DatabaseMigrations::migrateToCurrent(*database)) << "from " << start;
        EXPECT_EQ(database->version(), CURRENT_DB_VERSION);
        EXPECT_EQ(schemaOf(database->path()), prepared) << "from " << start;
        EXPECT_EQ(queryValue(database->path(), "SELECT board_height FROM board WHERE board_id = 1").toDouble(), 720.5);
        EXPECT_EQ(queryValue(database->path(), "SELECT hole_hole_name FROM hole").toString(), "Shelf pin");
    }
}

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

TEST_F(MigrationsTest, TooOldAndTooNewDatabasesAreRefused)
{
    runSql(path("old.db3"), {"PRAGMA user_version = 2000"});
    runSql(path("new.db3"), {"PRAGMA user_version = 5009"});
    std::unique_ptr<CDatabase> old(CDatabase::local(path("old.db3")));
    std::unique_ptr<CDatabase> newer(CDatabase::local(path("new.db3")));
    LogCapture log;
    EXPECT_FALSE(DatabaseMigrations::migrateToCurrent(*old));
    EXPECT_TRUE(log.contains("Project database is too old, can not proceed(<V4)"));
    EXPECT_FALSE(DatabaseMigrations::migrateToCurrent(*newer));
    EXPECT_TRUE(log.contains("User database's version is bigger than CURRENT_DB_VERSION"));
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
    EXPECT_FALSE(QSqlDatabase::contains(database->connectionName()));
}

TEST_F(MigrationsTest, ScriptEntriesRunInNameOrderAndOnlySqlOutsideMacFolders)
{
    auto database = databaseAt(5002);
    QDir(m_dir.path()).mkpath("custom");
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
    m_policy.archiveDirectory = path("nowhere");
    LogCapture log;
    EXPECT_FALSE(database->upgradeSchema(5002, 5003));
    EXPECT_TRUE(log.contains("Migration 5002 to 5003 doesn't exist in path:"));
    EXPECT_EQ(database->version(), 5002);
}

TEST_F(MigrationsTest, LibraryBoardsMoveToTheNewMaterialsOnlyWhenTheOldOnesAreGone)
{
    const QStringList rows{"INSERT INTO assembly (assembly_id, assembly_assembly_name, assembly_standard) VALUES (2, 'Library', 2);",
                           "INSERT INTO board (board_id, assembly_id, material_id) VALUES (2, 2, 5);",
                           "INSERT INTO board (board_id, assembly_id, material_id) VALUES (3, 2, 4);"};
    auto kept = databaseAt(5001, rows);
    ASSERT_TRUE(kept->upgradeSchema(5001, 5002));
    EXPECT_EQ(queryValue(kept->path(), "SELECT material_id FROM board WHERE board_id = 2").toInt(), 5);

    auto moved = databaseAt(5001, rows);
    runSql(moved->path(), {"DELETE FROM material"});
    ASSERT_TRUE(moved->upgradeSchema(5001, 5002));
    EXPECT_EQ(queryValue(moved->path(), "SELECT material_id FROM board WHERE board_id = 2").toInt(), 250);
    EXPECT_EQ(queryValue(moved->path(), "SELECT material_id FROM board WHERE board_id = 3").toInt(), 252);
    EXPECT_EQ(queryValue(moved->path(), "SELECT material_id FROM board WHERE board_id = 1").toInt(), 5);
}
