// One row of a real project spoiled, one fault at a time (a value the views cannot draw, a link
// to a row that is not there, a code the program does not know, an outline that does not hold):
// every door a database comes in by refuses it naming the table, the row and the column, and
// leaves the user's database as it was.
#include "ExchangeFixture.h"

#include "BackupCheck.h"
#include "BackupVerdicts.h"
#include "CDatabaseBackuper.h"
#include "OnDemandSchema.h"
#include "Persistence/StoredContentCheck.h"
#include "Persistence/StoredRowCheck.h"
#include "PreparedDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QSqlDatabase>
#include <QTextStream>
#include <QFile>

using namespace exchange_test;

namespace {

struct SpoiledRow
{
    const char* name;
    const char* table;
    const char* column;
    // The id of the row that is named, read from the file before it is spoiled.
    const char* row;
    // Spoils the file; %1 is that id.
    const char* statement;
    // What the refusal says of the value.
    const char* found;
};

const char* const kFirstBoard = "SELECT min(board_id) FROM board";
const char* const kFirstEdge = "SELECT min(edge_id) FROM edge WHERE board_id = (SELECT min(board_id) FROM board)";
const char* const kLastEdge = "SELECT max(edge_id) FROM edge WHERE board_id = (SELECT min(board_id) FROM board)";

const SpoiledRow kSpoiledRows[] = {
    {"BoardWidthNaN", "board", "board_width", kFirstBoard, "UPDATE board SET board_width = 'nan' WHERE board_id = %1",
     "'nan', not a number from 0.000001"},
    {"BoardWidthInfinite", "board", "board_width", kFirstBoard,
     "UPDATE board SET board_width = 9e999 WHERE board_id = %1", "inf, not a number from 0.000001"},
    {"BoardWidthPastTheLargest", "board", "board_width", kFirstBoard,
     "UPDATE board SET board_width = 1e300 WHERE board_id = %1", "1e+300, not a number from 0.000001"},
    {"BoardWidthNegative", "board", "board_width", kFirstBoard,
     "UPDATE board SET board_width = -600 WHERE board_id = %1", "-600, not a number from 0.000001"},
    {"BoardWidthZero", "board", "board_width", kFirstBoard, "UPDATE board SET board_width = 0 WHERE board_id = %1",
     "0, not a number from 0.000001"},
    {"GrainDirectionUnknown", "board", "board_board_grain_direction", kFirstBoard,
     "UPDATE board SET board_board_grain_direction = 999 WHERE board_id = %1", "999, not a whole number from"},
    {"MaterialMissing", "board", "material_id", kFirstBoard, "UPDATE board SET material_id = 999 WHERE board_id = %1",
     "999, not none or the id of a row of the table \"material\""},
    {"ProjectMissing", "assembly", "project_id", "SELECT min(assembly_id) FROM assembly",
     "UPDATE assembly SET project_id = 999 WHERE assembly_id = %1",
     "999, not none or the id of a row of the table \"project\""},
    {"BoardItsOwnParent", "board", "board_parent_id", kFirstBoard,
     "UPDATE board SET board_parent_id = board_id WHERE board_id = %1", "not the id of another row"},
    {"BoardInTwoParents", "board", "assembly_id", kFirstBoard,
     "UPDATE board SET door_id = (SELECT min(door_id) FROM door) WHERE board_id = %1",
     "not an item of one parent, where it has more than one of assembly_id, door_id, drawer_id, hardware_id"},
    {"EdgeOnAFifthSide", "edge", "edge_index", kFirstEdge, "UPDATE edge SET edge_index = 4 WHERE edge_id = %1",
     "4, not the place of one of its board's sides"},
    {"TwoEdgesOnOneSide", "edge", "edge_index", kLastEdge, "UPDATE edge SET edge_index = 0 WHERE edge_id = %1",
     "0, not a side no other edge of its board lies on"},
    {"ControlPointsRemoved", "edge", "start_point_id", kFirstEdge,
     "DELETE FROM control_point WHERE board_id = (SELECT board_id FROM edge WHERE edge_id = %1)",
     "not none or the id of a row of the table \"control_point\""},
    {"PictureRowMissing", "material", "image_id", "SELECT min(material_id) FROM material WHERE image_id > 0",
     "DELETE FROM images WHERE id = (SELECT image_id FROM material WHERE material_id = %1)",
     "not none or the id of a row of the table \"images\""},
};

class SpoiledRowAtEveryDoor : public ExchangeTest, public ::testing::WithParamInterface<SpoiledRow>
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        BackupCheck::setContentCheck(&m_check);
        ASSERT_TRUE(exportExchangeFile(ExchangeKind::Project, filePath("project.db3")));
        m_before = everyApplicationRow();
    }
    void TearDown() override
    {
        BackupCheck::setContentCheck(nullptr);
        ExchangeTest::TearDown();
    }

    // A copy of the file with the case's row spoiled; named receives what the refusal must say.
    QString spoiledCopy(const QString& source, const QString& copy, QString& named)
    {
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(source, copy));
        const SpoiledRow& row = GetParam();
        const QString id = valueIn(copy, row.row).toString();
        EXPECT_FALSE(id.isEmpty() || id == "0") << row.row;
        EXPECT_TRUE(runIn(copy, QString(row.statement).arg(id))) << row.statement;
        named = QString("table \"%1\", row %2, column \"%3\": ").arg(row.table, id, row.column);
        return copy;
    }

    const StoredContentCheck m_check;
    std::string m_before;
};

TEST_P(SpoiledRowAtEveryDoor, AnImportRefusesItNamingTheRow)
{
    QString named;
    const QString file = spoiledCopy(filePath("project.db3"), filePath("chosen.db3"), named);
    QString problem;
    EXPECT_FALSE(importExchangeFile(ExchangeKind::Project, file, problem));
    EXPECT_TRUE(problem.contains("\"chosen.db3\"") && problem.contains(named)
                && problem.contains(GetParam().found))
        << problem.toStdString() << "\nlacks: " << named.toStdString() << GetParam().found;
    EXPECT_TRUE(everyApplicationRow() == m_before) << "the application database changed";
}

// The restore dialog's list and the backups found at start show it damaged with the reason, and a
// restore refuses it: the live file stays byte for byte.
TEST_P(SpoiledRowAtEveryDoor, ABackupIsListedDamagedAndItsRestoreRefused)
{
    const QString backups = filePath("DBBackups");
    QDir().mkpath(backups);
    const QString name = "backup01.01.2027 10-00-00-0.woodworking.local.db3";
    QString named;
    spoiledCopy(m_applicationPath, backups + "/" + name, named);
    QFile live(m_applicationPath);
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    const QByteArray before = live.readAll();
    live.close();

    CDatabaseBackuper backuper(m_applicationPath, backups);
    QStringList names, texts, problems;
    backuper.getBackups(names, texts, problems);
    ASSERT_EQ(names, QStringList{name});
    EXPECT_TRUE(texts.front().contains(" - damaged, cannot be restored: " + named)) << texts.front().toStdString();
    EXPECT_TRUE(problems.front().contains(GetParam().found)) << problems.front().toStdString();

    EXPECT_EQ(backuper.restoreBackup(name), CDatabaseBackuper::Damaged);
    EXPECT_TRUE(backuper.restoreFailure().contains(named)) << backuper.restoreFailure().toStdString();
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    EXPECT_TRUE(live.readAll() == before) << "the live database changed";
}

// A list shown again takes what it said of a backup from memory only while the file is as it was
// judged: spoiled through SQLite, or its bytes rewritten in place with its modification time set
// back, a backup is judged again and listed damaged on its own row; an unchanged one stays
// restorable.
TEST_F(ExchangeTest, ABackupChangedSinceItWasListedIsJudgedAgain)
{
    const StoredContentCheck check;
    BackupCheck::setContentCheck(&check);
    ASSERT_TRUE(exportExchangeFile(ExchangeKind::Project, filePath("project.db3")));
    const QString backups = filePath("DBBackups");
    QDir().mkpath(backups);
    const QStringList names = {"backup01.01.2027 10-00-00-0.woodworking.local.db3",
                               "backup01.01.2027 11-00-00-0.woodworking.local.db3",
                               "backup01.01.2027 12-00-00-0.woodworking.local.db3"};
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(m_applicationPath, backups + "/" + name));
    // The bytes the in-place change writes: the same database with its first board spoiled.
    const QString spoiled = filePath("spoiled.db3");
    ASSERT_TRUE(QFile::copy(m_applicationPath, spoiled));
    const QString board = valueIn(spoiled, "SELECT min(board_id) FROM board").toString();
    const QString update = QString("UPDATE board SET board_width = 'nan' WHERE board_id = %1").arg(board);
    ASSERT_TRUE(runIn(spoiled, update));
    // Only files settled before their check are remembered.
    QThread::msleep(BackupVerdicts::kSettlingMs + 200);

    CDatabaseBackuper backuper(m_applicationPath, backups);
    QStringList listed, texts, problems;
    backuper.getBackups(listed, texts, problems);
    ASSERT_EQ(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(names.begin(), names.end()));
    ASSERT_EQ(problems, QStringList({"", "", ""}));

    const QString inPlace = backups + "/" + names.at(0);
    QFile source(spoiled);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QFile target(inPlace);
    ASSERT_EQ(bytes.size(), target.size()) << "the in-place change keeps the file's size";
    const QDateTime modified = QFileInfo(inPlace).lastModified();
    ASSERT_TRUE(target.open(QIODevice::ReadWrite));
    ASSERT_EQ(target.write(bytes), bytes.size());
    ASSERT_TRUE(target.setFileTime(modified, QFileDevice::FileModificationTime));
    target.close();
    ASSERT_EQ(QFileInfo(inPlace).lastModified(), modified);
    ASSERT_TRUE(runIn(backups + "/" + names.at(2), update));

    listed.clear();
    texts.clear();
    problems.clear();
    backuper.getBackups(listed, texts, problems);
    ASSERT_EQ(listed.size(), names.size());
    const auto problemOf = [&](int backup) { return problems.at(listed.indexOf(names.at(backup))).toStdString(); };
    const auto textOf = [&](int backup) { return texts.at(listed.indexOf(names.at(backup))).toStdString(); };
    const std::string named = QString("table \"board\", row %1, column \"board_width\": 'nan'").arg(board).toStdString();
    EXPECT_NE(problemOf(0).find(named), std::string::npos) << problemOf(0);
    EXPECT_EQ(problemOf(1), "");
    EXPECT_NE(problemOf(2).find(named), std::string::npos) << problemOf(2);
    EXPECT_NE(textOf(2).find(" - damaged, cannot be restored: "), std::string::npos) << textOf(2);
    BackupCheck::setContentCheck(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, SpoiledRowAtEveryDoor, ::testing::ValuesIn(kSpoiledRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The database the program made, with its project, passes: the rules hold on what it writes.
TEST_F(ExchangeTest, TheProgramsOwnDatabaseAndItsBackupPass)
{
    ASSERT_TRUE(exportExchangeFile(ExchangeKind::Project, filePath("project.db3")));
    ASSERT_TRUE(exportExchangeFile(ExchangeKind::Library, filePath("library.db3")));
    const StoredContentCheck check;
    BackupCheck::setContentCheck(&check);
    EXPECT_EQ(BackupCheck::problemOf(m_applicationPath), QString());
    EXPECT_EQ(BackupCheck::problemOf(filePath("project.db3")), QString());
    BackupCheck::setContentCheck(nullptr);
}

// A backup of an older version holds rows as its version wrote them (sizes not yet written, columns
// its upgrade adds): its rows are held to the rules once the start has upgraded it, so it can be
// restored.
TEST_F(ExchangeTest, ABackupOfAnOlderVersionPassesTheRowRules)
{
    const QString older = filePath("older.db3");
    QFile sql(PV_OLD_GENERATION_SQL);
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream lines(&sql);
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith("--"))
            ASSERT_TRUE(runIn(older, line)) << line.toStdString();
    }
    ASSERT_TRUE(runIn(older, "PRAGMA user_version = 3000"));
    ASSERT_EQ(valueIn(older, "SELECT count(*) FROM pragma_table_info('hole') WHERE name = 'hole_notes'").toInt(), 0);
    const StoredContentCheck check;
    BackupCheck::setContentCheck(&check);
    EXPECT_EQ(BackupCheck::problemOf(older), QString());
    BackupCheck::setContentCheck(nullptr);
}

// The program's schema with everything it makes on demand, from its own statements.
QString programSchemaCopy(const QString& folder)
{
    const QString copy = folder + "/schema.db3";
    EXPECT_TRUE(QFile::copy(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"), copy));
    for (const QString& statement : OnDemandSchema::statements())
        EXPECT_TRUE(ExchangeTest::runIn(copy, statement)) << statement.toStdString();
    return copy;
}

QStringList uncheckedColumnsOf(const QString& path)
{
    QStringList unchecked;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "unchecked_columns");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        unchecked = StoredRowCheck::uncheckedColumns(db);
        db.close();
    }
    QSqlDatabase::removeDatabase("unchecked_columns");
    return unchecked;
}

// Every number column the program draws or joins by is held by a rule: one added to the schema
// later, in a table of items or in one of their parts, is named until it has one.
TEST(StoredRowRules, EveryNumberColumnHasItsRuleUntilOneIsAdded)
{
    QTemporaryDir folder;
    const QString copy = programSchemaCopy(folder.path());
    EXPECT_EQ(uncheckedColumnsOf(copy), QStringList());
    for (const char* table : {"board", "edge", "material"}) {
        ASSERT_TRUE(ExchangeTest::runIn(copy, QString("ALTER TABLE %1 ADD COLUMN planted_size REAL").arg(table)));
        EXPECT_EQ(uncheckedColumnsOf(copy), QStringList{table + QString(".planted_size")});
        ASSERT_TRUE(ExchangeTest::runIn(copy, QString("ALTER TABLE %1 DROP COLUMN planted_size").arg(table)));
    }
}

} // namespace
