#pragma once

// A note an older version let in, set by the sqlite3 tool in a database file the program made,
// and the tool's word on whether the file still holds it whole.

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace kept_note {

// Past the shown bound four times over, and no larger, so that each case stays quick.
constexpr int kCharacters = 1 << 20;

inline QString sqlite(const QString& database, const QString& sql)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {database, sql});
    EXPECT_TRUE(tool.waitForFinished(60000)) << sql.toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The note: kCharacters letters and an end of its own, as the shown part never holds it.
inline QString noteSql()
{
    return QStringLiteral("replace(hex(zeroblob(%1)), '0', 'N') || 'the end'").arg(kCharacters / 2);
}

inline std::string note()
{
    return std::string(kCharacters, 'N') + "the end";
}

// Sets `column` of `table`'s rows that `where` picks to the note; the rows it changed.
inline int store(const QString& database, const QString& table, const QString& column, const QString& where)
{
    return sqlite(
               database,
               QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4; SELECT changes();").arg(table, column, noteSql(), where))
        .toInt();
}

// True while every row `where` picks holds the note whole.
inline bool heldWhole(const QString& database, const QString& table, const QString& column, const QString& where)
{
    return sqlite(database, QStringLiteral("SELECT count(*) > 0 AND min(%2 = %3) FROM %1 WHERE %4;")
                                .arg(table, column, noteSql(), where))
           == QStringLiteral("1");
}

} // namespace kept_note
