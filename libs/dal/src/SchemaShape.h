#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// The schema of a database as SQLite itself reports it: every table with its columns in order
// (name, declared type, not-null, default, key, generated), how the table is made (its kind and
// the constraint words of its statement), and every index, trigger and view. Two databases of
// the same shape store and read the same rows the same way, whatever the text of their
// statements (an upgraded file's statements are rewritten by ALTER TABLE).
class SchemaShape
{
public:
    using NewQuery = std::function<QSqlQuery()>;

    struct Table
    {
        QStringList columns;      // names, in order
        QStringList descriptions; // one a column, lower case, in the same order
        QString make;             // kind and constraint words
    };

    // How much of the schema a read takes: the whole of it, or only the tables' names and column
    // names (what a load or a save needs, read at every one of them).
    enum Depth { Whole, ColumnNames };

    // False with the driver's text when the schema cannot be read. SQLite's own tables
    // (sqlite_sequence, the statistics tables) are left out.
    static bool read(const NewQuery& newQuery, SchemaShape& shape, QString& error, Depth depth = Whole);
    // The statements that make the schema, tables first, then indexes, views and triggers; SQLite's
    // own tables and indexes are left out (the database makes them itself).
    static bool statements(const NewQuery& newQuery, QStringList& statements, QString& error);

    std::map<QString, Table> tables;
    std::map<QString, QString> indexes;    // name -> table, key columns, unique, partial
    std::map<QString, QString> triggers;   // name -> table
    std::map<QString, QString> views;      // name -> table

private:
    static bool readTable(const NewQuery& newQuery, const QString& name, const QString& sql, Table& table,
                          QString& error, Depth depth);
    static bool readIndexes(const NewQuery& newQuery, const QString& table, std::map<QString, QString>& indexes,
                            QString& error);
    static QString kindOf(const NewQuery& newQuery, const QString& table);
};
