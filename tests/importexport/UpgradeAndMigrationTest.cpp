/*
 * Builds small databases of an older schema and takes them through the migration, the import of an
 * exchange file, the upgrade of a copy and the move of a whole database. Each test starts from
 * olderDatabase, which replays an SQL script into a file and then stamps a schema number on it.
 * Files that must stay as they were are compared by their bytes before and after the call. Other
 * checks query the result, in the upgraded file or copy or in the fixture's current database.
 */
#include "ExchangeFixture.h"

#include "CDatabase.h"
#include "ImportExport/ExchangeFileCopy.h"
#include "ImportExport/ProjectExportImport.h"
#include "Persistence/Mappers/PixmapCodec.h"

#include <QBuffer>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <memory>

using namespace exchange_test;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Counts the schema steps the walk runs.
struct StepLog
{
    // The handler is a lambda without captures, since qInstallMessageHandler takes a plain
    // function pointer; that is why the counter is static. It is zeroed here because it outlives
    // each StepLog.
    StepLog()
    {
        steps = 0;
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.startsWith("Migrating schema from"))
                ++steps;
        });
    }
    // Puts the earlier handler back. Until then Qt messages are counted or dropped, not printed,
    // as the lambda passes nothing on.
    ~StepLog() { qInstallMessageHandler(previous); }
    static int steps;
    QtMessageHandler previous;
};
int StepLog::steps = 0;

class UpgradeTest : public ExchangeTest
{
protected:
    // A database of the older generation (one project "Kitchen" with an assembly) stored with
    // the given schema number.
    QString olderDatabase(int storedVersion)
    {
        const QString path = filePath(QString("older-%1.db3").arg(storedVersion));
        QFile sql(PV_OLD_GENERATION_SQL);
        EXPECT_TRUE(sql.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream lines(&sql);
        // The script is run one line at a time, so a statement has to fit on a single line.
        while (!lines.atEnd()) {
            const QString line = lines.readLine().trimmed();
            if (!line.isEmpty() && !line.startsWith("--"))
                runIn(path, line);
        }
        // Stamped last, so this number wins over one the script might set.
        runIn(path, QString("PRAGMA user_version = %1").arg(storedVersion));
        return path;
    }

    int storedVersionOf(const QString& path) { return valueIn(path, "PRAGMA user_version").toInt(); }
};

TEST_F(UpgradeTest, AnOlderGenerationFileReachesTheCurrentSchemaInNineSteps)
{
    const QString path = olderDatabase(3000);
    const std::unique_ptr<CDatabase> database(CDatabase::local(path));
    // Created after the database is opened, so the count covers migrateToCurrent and not the
    // opening.
    StepLog log;
    EXPECT_TRUE(ProjectExportImport::migrateToCurrent(database.get()));
    EXPECT_EQ(StepLog::steps, 9);
    EXPECT_EQ(storedVersionOf(path), 5008);
    EXPECT_FALSE(ProjectExportImport::isMigrationRequired(database.get()));
}

struct Untouched
{
    const char* name;
    int storedVersion;
    // The result expected from migrateToCurrent, which is separate from whether the file was
    // changed.
    bool usable;
};

class UntouchedFileTest : public UpgradeTest, public ::testing::WithParamInterface<Untouched>
{
};

TEST_P(UntouchedFileTest, IsLeftByteForByte)
{
    const QString path = olderDatabase(GetParam().storedVersion);
    const QByteArray before = bytesOf(path);
    const std::unique_ptr<CDatabase> database(CDatabase::local(path));
    // 2599 is refused with false, while 5009, one past the 5008 that the walk ends on, gives true;
    // neither may change the file.
    EXPECT_EQ(ProjectExportImport::migrateToCurrent(database.get()), GetParam().usable);
    EXPECT_EQ(bytesOf(path), before);
}

INSTANTIATE_TEST_SUITE_P(Versions, UntouchedFileTest,
                         ::testing::Values(Untouched{"TooOld", 2599, false}, Untouched{"Newer", 5009, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, AFailingStepLeavesTheFileAsItWasBeforeTheWalk)
{
    const QString path = olderDatabase(3000);
    const QByteArray before = bytesOf(path);
    // Points the archives at another folder name so that the walk fails; the steps before the
    // failure must then leave no trace in the file.
    m_policy.archives = filePath("no-archives");
    const std::unique_ptr<CDatabase> database(CDatabase::local(path));
    EXPECT_FALSE(ProjectExportImport::migrateToCurrent(database.get()));
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_TRUE(QDir(m_policy.userTextures).entryList(QDir::Files).isEmpty());
}

TEST_F(UpgradeTest, AnOlderExchangeFileImportsAndTheChosenFileStaysAsItWas)
{
    const QString path = olderDatabase(3000);
    // Sizes the import requires, which the file's few rows leave out.
    runIn(path, "UPDATE assembly SET assembly_height = 720, assembly_width = 600, assembly_depth = 560");
    runIn(path, "UPDATE board SET board_width = 18, board_depth = 560");
    // Taken after the two updates, which would otherwise count as changes made by the import.
    const QByteArray before = bytesOf(path);
    const int ben = addCustomer("Ben");
    std::string name;
    int imported = -1;
    ASSERT_TRUE(ProjectExportImport::importProject(path, ben, name, &application(), &imported));
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(name, "Kitchen");
    // Looks under the id handed back through imported, so the assembly has to hang on the new
    // project.
    EXPECT_EQ(value("SELECT assembly_assembly_name FROM assembly WHERE project_id = ?", {imported}).toString(),
              "Base cabinet");
}

TEST_F(UpgradeTest, PicturesAnOlderFileKeepsApartEndUpInItsCopyAndNotInTheTextureFolder)
{
    const QString path = olderDatabase(3000);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture(qRgb(120, 80, 40)).save(&buffer, "PNG");
    runIn(path, "INSERT INTO material (material_id, material_name, material_type, material_texture_thumbnail, "
                "material_texture_path) VALUES (6, 'Walnut', 1, ?, 'C:\\pics\\walnut.png')",
          {png});

    ExchangeFileCopy copy(path);
    ASSERT_TRUE(copy.upgrade());
    // Reads through image_id, so the thumbnail stored on the material row must have become a row
    // of images in the copy.
    const QByteArray embedded =
        valueIn(copy.database()->path(),
                "SELECT i.image FROM material m JOIN images i ON i.id = m.image_id WHERE m.material_name = 'Walnut'")
            .toByteArray();
    EXPECT_EQ(persistence::decodeImage(embedded).size(), QSize(8, 8));
    EXPECT_TRUE(QDir(m_policy.userTextures).entryList(QDir::Files).isEmpty());
}

TEST_F(UpgradeTest, AnOlderDatabaseMigratesWithItsCustomersUnderNewIds)
{
    const QString path = olderDatabase(3000);
    runIn(path, "INSERT INTO customer_info (customer_info_id, customer_info_name) VALUES (7, 'Old customer')");
    runIn(path, "UPDATE project SET customer_info_id = 7");
    runIn(path, "INSERT INTO project (project_id, customer_info_id, project_project_name, project_units) "
                "VALUES (2, 7, 'Bath', 0)");
    runIn(path, "INSERT INTO project (project_id, project_project_name, project_units) VALUES (3, 'Loose', 0)");
    addCustomer("Anna");
    addCustomer("Ben");

    ASSERT_TRUE(ProjectExportImport::migrateV4Database(path));
    // Two customers are already in the target, so the old id 7 says nothing here and the customer
    // is found by name.
    const int customer = value("SELECT customer_info_id FROM customer_info WHERE customer_info_name = 'Old customer'")
                             .toInt();
    EXPECT_GT(customer, 2) << "a new id";
    // The inner query sorts before group_concat joins, which puts Bath before Kitchen whatever
    // order the rows were stored in.
    EXPECT_EQ(value("SELECT group_concat(project_project_name, ',') FROM (SELECT project_project_name FROM project "
                    "WHERE customer_info_id = ? ORDER BY project_project_name)",
                    {customer})
                  .toString(),
              "Bath,Kitchen");
    EXPECT_EQ(value("SELECT ifnull(customer_info_id, 0) FROM project WHERE project_project_name = 'Loose'").toInt(), 0);
}

} // namespace
