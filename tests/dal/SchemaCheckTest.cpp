// The schema check walks the program's own schema: every table, column and index of the prepared
// database is checked without being listed anywhere, so one added later is checked too.

#include "CDatabase.h"
#include "DalTestSupport.h"
#include "SchemaCheck.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace dal_test;

namespace
{
class SchemaCheckTest : public ::testing::Test
{
protected:
    QString prepared() const { return shareDirectory() + "/woodworking.local.db3"; }

    // The rows of the prepared database's catalogue of the given kind: "table name" or "index name".
    QStringList catalogue(const QString& type) const
    {
        const QString names = queryValue(prepared(), "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = '"
                                                         + type + "' AND name NOT LIKE 'sqlite_%'")
                                  .toString();
        return names.split(' ', Qt::SkipEmptyParts);
    }

    QStringList columnsOf(const QString& table) const
    {
        return queryValue(prepared(), "SELECT group_concat(name, ' ') FROM pragma_table_info('" + table + "')")
            .toString()
            .split(' ', Qt::SkipEmptyParts);
    }

    // What the check says of a copy of the prepared database changed by the statements.
    QString problemAfter(const QStringList& statements)
    {
        const QString path = m_dir.filePath("changed.db3");
        QFile::remove(path);
        QFile::copy(prepared(), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        runSql(path, statements);
        std::unique_ptr<CDatabase> database(CDatabase::local(path));
        const QString problem = m_check.problemIn(*database);
        database->disconnect();
        return problem;
    }

    ProgramSchemaScope m_scope;
    QTemporaryDir m_dir;
    SchemaCheck m_check = SchemaCheck::ofPreparedDatabase(prepared());
};
} // namespace

TEST_F(SchemaCheckTest, ThePreparedDatabasePasses)
{
    ASSERT_TRUE(m_check.knowsTables());
    EXPECT_EQ(problemAfter({}), QString());
}

// A renamed column is a column missing, wherever it stands: keys and indexed columns too.
TEST_F(SchemaCheckTest, EveryColumnOfEveryTableIsRequired)
{
    int columns = 0;
    for (const QString& table : catalogue("table")) {
        for (const QString& column : columnsOf(table)) {
            SCOPED_TRACE((table + "." + column).toStdString());
            EXPECT_EQ(problemAfter({QString("ALTER TABLE \"%1\" RENAME COLUMN \"%2\" TO \"%2_x\"").arg(table, column)}),
                      QString("Its table '%1' lacks the column '%2'.").arg(table, column));
            ++columns;
        }
    }
    EXPECT_GT(columns, 300) << "the walk found the tables of the prepared database";
}

TEST_F(SchemaCheckTest, EveryIndexIsRequired)
{
    const QStringList indexes = catalogue("index");
    EXPECT_GT(indexes.size(), 40);
    for (const QString& index : indexes) {
        SCOPED_TRACE(index.toStdString());
        EXPECT_TRUE(problemAfter({"DROP INDEX \"" + index + "\""}).startsWith("It lacks the index '" + index + "' ("));
    }
}

TEST_F(SchemaCheckTest, EveryTableIsRequired)
{
    for (const QString& table : catalogue("table")) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(problemAfter({"ALTER TABLE \"" + table + "\" RENAME TO \"" + table + "_x\""}),
                  QString("It is not a database of Plankvane 3D: it lacks the table '%1'.").arg(table));
    }
}

// A database newer than the program may add what it likes; what the program reads must be there.
TEST_F(SchemaCheckTest, ANewerDatabaseNeedsOnlyWhatThisVersionReads)
{
    EXPECT_EQ(problemAfter({"ALTER TABLE board ADD COLUMN board_colour TEXT", "CREATE TABLE notes (id INTEGER)",
                            "PRAGMA user_version = 5009"}),
              QString());
    EXPECT_EQ(problemAfter({"ALTER TABLE board DROP COLUMN board_width", "PRAGMA user_version = 5009"}),
              "Its table 'board' lacks the column 'board_width'.");
}
