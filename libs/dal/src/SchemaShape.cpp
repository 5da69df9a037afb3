#include "SchemaShape.h"

#include <QSet>
#include <QSqlError>
#include <QVariant>

namespace {

// Names come from the database's own catalogue and are quoted as identifiers.
QString quoted(const QString& name)
{
    QString text = name;
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

bool run(QSqlQuery& query, const QString& sql, QString& error)
{
    if (query.exec(sql))
        return true;
    error = query.lastError().text();
    return false;
}

// The words of a table's statement that change how rows are stored or refused and that the
// column list does not show: a check, a collation, a foreign key, a conflict clause, a key order.
const QSet<QString>& constraintWords()
{
    // Held in upper case; the lookup raises each word to match.
    static const QSet<QString> words{"CHECK", "COLLATE", "REFERENCES", "CONFLICT", "AUTOINCREMENT", "DESC"};
    return words;
}

// The constraint words outside quoted names and texts, in the order they stand.
QStringList constraintWordsIn(const QString& sql)
{
    QStringList found;
    QString word;
    // Closes the word gathered so far, keeping it only if it is a constraint word. Calling it with
    // an empty word does no harm.
    const auto endWord = [&] {
        if (constraintWords().contains(word.toUpper()))
            found << word.toUpper();
        word.clear();
    };
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // A bracket closes with its counterpart, the other three quotes with themselves.
        const QChar close = c == '[' ? QChar(']') : c;
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            endWord();
            const int end = sql.indexOf(close, i + 1);
            // An unclosed quote runs to the end and stops the loop. A doubled quote, as in
            // 'it''s', closes and opens again at once, so the text stays skipped. From "check"
            // TEXT COLLATE NOCASE only COLLATE is found.
            i = end < 0 ? sql.size() : end;
        } else if (c.isLetterOrNumber() || c == '_' || c == '$') {
            // Underscore and dollar belong to a word, so a column named check_date does not count
            // as CHECK.
            word += c;
        } else {
            endWord();
        }
    }
    // The last word may have no character after it to close it.
    endWord();
    return found;
}

QString described(const QSqlQuery& column)
{
    // Fields of table_xinfo: 1 name, 2 type, 3 not-null, 4 default, 5 place in the primary key
    // from 1, 6 hidden or generated. A column id INTEGER PRIMARY KEY gives "id integer primary key
    // 1".
    QString text = column.value(1).toString() + ' ' + column.value(2).toString();
    if (column.value(3).toInt() != 0)
        text += QStringLiteral(" not null");
    if (!column.value(4).isNull())
        text += QStringLiteral(" default ") + column.value(4).toString();
    if (column.value(5).toInt() != 0)
        text += QStringLiteral(" primary key %1").arg(column.value(5).toInt());
    if (column.value(6).toInt() != 0)
        text += QStringLiteral(" generated %1").arg(column.value(6).toInt());
    return text.toLower();
}

} // namespace

bool SchemaShape::read(const NewQuery& newQuery, SchemaShape& shape, QString& error, Depth depth)
{
    QSqlQuery objects = newQuery();
    // An underscore in LIKE stands for any character, so it is escaped: sqlite_sequence is left
    // out, while a table named sqlitex stays.
    if (!run(objects, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE "
                                     "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid;"),
             error))
        return false;
    QStringList tables;
    while (objects.next()) {
        const QString type = objects.value(0).toString();
        const QString name = objects.value(1).toString();
        if (type == QLatin1String("table")) {
            tables << name;
            if (!readTable(newQuery, name, objects.value(3).toString(), shape.tables[name], error, depth))
                return false;
        } else if (depth == ColumnNames) {
            continue;
        } else if (type == QLatin1String("trigger")) {
            shape.triggers[name] = objects.value(2).toString();
        } else if (type == QLatin1String("view")) {
            shape.views[name] = objects.value(2).toString();
        }
    }
    if (depth == ColumnNames)
        return true;
    // Every index, SQLite's own for unique constraints too, through the tables that hold them.
    for (const QString& table : tables)
        if (!readIndexes(newQuery, table, shape.indexes, error))
            return false;
    return true;
}

// Fills columns and descriptions in the same pass, so one position serves both lists;
// SchemaCheck::tableProblem relies on that.
bool SchemaShape::readTable(const NewQuery& newQuery, const QString& name, const QString& sql, Table& table,
                            QString& error, Depth depth)
{
    QSqlQuery columns = newQuery();
    // table_xinfo, unlike table_info, also lists hidden and generated columns.
    if (!run(columns, QStringLiteral("PRAGMA table_xinfo(%1);").arg(quoted(name)), error))
        return false;
    while (columns.next()) {
        table.columns << columns.value(1).toString();
        table.descriptions << described(columns);
    }
    if (depth == ColumnNames)
        return true;
    // An ordinary table with an AUTOINCREMENT key gives "table without-rowid=0 strict=0
    // autoincrement". Trimming drops the space left over when the kind or the words are empty.
    table.make = (kindOf(newQuery, name) + ' ' + constraintWordsIn(sql).join(' ')).trimmed().toLower();
    return true;
}

// The table's kind as SQLite lists it (a virtual table, one without row ids, a strict one);
// empty where this SQLite has no table list.
QString SchemaShape::kindOf(const NewQuery& newQuery, const QString& table)
{
    QSqlQuery list = newQuery();
    QString ignored;
    if (!run(list, QStringLiteral("PRAGMA table_list(%1);").arg(quoted(table)), ignored))
        return QString();
    while (list.next()) {
        // The list can also hold a table of the same name in the temp schema or an attached
        // database.
        if (list.value(1).toString() == table && list.value(0).toString() == QLatin1String("main"))
            return QStringLiteral("%1 without-rowid=%2 strict=%3")
                .arg(list.value(2).toString(), list.value(4).toString(), list.value(5).toString());
    }
    return QString();
}

bool SchemaShape::readIndexes(const NewQuery& newQuery, const QString& table, std::map<QString, QString>& indexes,
                              QString& error)
{
    QSqlQuery list = newQuery();
    if (!run(list, QStringLiteral("PRAGMA index_list(%1);").arg(quoted(table)), error))
        return false;
    while (list.next()) {
        const QString name = list.value(1).toString();
        QSqlQuery keys = newQuery();
        if (!run(keys, QStringLiteral("PRAGMA index_xinfo(%1);").arg(quoted(name)), error))
            return false;
        QStringList columns;
        while (keys.next()) {
            // index_xinfo also lists columns the index merely carries, such as the row id; only
            // key columns count.
            if (keys.value(5).toInt() == 0)
                continue;
            // SQLite gives no name for a key that is an expression.
            const QString column = keys.value(2).isNull() ? QStringLiteral("<expression>") : keys.value(2).toString();
            columns << column + (keys.value(3).toInt() ? QStringLiteral(" desc") : QString()) + ' '
                    + keys.value(4).toString();
        }
        // A unique index on t (a, b DESC) gives "t (a binary, b desc binary) unique=1 partial=0".
        // One arg call takes all four texts, so a %2 within a table name is not filled in.
        indexes[name] = QStringLiteral("%1 (%2) unique=%3 partial=%4")
                            .arg(table, columns.join(", "), list.value(2).toString(), list.value(4).toString())
                            .toLower();
    }
    return true;
}

bool SchemaShape::statements(const NewQuery& newQuery, QStringList& statements, QString& error)
{
    QSqlQuery objects = newQuery();
    // Indexes SQLite makes for constraints have no SQL and come back with their table. Tables go
    // first because the rest refer to them, and rowid keeps the order of the catalogue within each
    // kind.
    if (!run(objects, QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE "
                                     "'sqlite\\_%' ESCAPE '\\' ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' "
                                     "THEN 1 WHEN 'view' THEN 2 ELSE 3 END, rowid;"),
             error))
        return false;
    while (objects.next())
        statements << objects.value(0).toString();
    return true;
}
