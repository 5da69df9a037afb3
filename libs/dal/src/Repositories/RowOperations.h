#pragma once

#include "IDatabase.h"
#include "Repositories/TableSql.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

// The generic statements every repository is made of. Values always reach SQL as bound
// parameters; statement texts are built only from the fixed table texts and column names.
// Statements are the connection's reused ones: a select reads all its rows and is finished
// before it returns, so a caller that loads children row by row never meets a busy statement.
namespace dal
{
// Runs the statement; a failure is noted on the connection with the driver's text.
bool run(IDatabase& database, QSqlQuery& query);

template <class Row, class Reader>
bool appendRows(IDatabase& database, QSqlQuery& query, std::vector<Row>& rows, Reader reader)
{
    if (!run(database, query))
        return false;
    while (query.next())
        rows.push_back(reader(query));
    query.finish();
    return true;
}

template <class Row, class Reader>
bool selectAll(IDatabase& database, const TableSql& sql, std::vector<Row>& rows, Reader reader)
{
    QSqlQuery query = database.preparedQuery(QString::fromLatin1(sql.select) + ";");
    return appendRows(database, query, rows, reader);
}

template <class Row, class Reader>
bool selectById(IDatabase& database, const TableSql& sql, int id, Row& row, Reader reader)
{
    QSqlQuery query = database.preparedQuery(
        QString("%1 WHERE \"%2\" = ?;").arg(QString::fromLatin1(sql.select), QString::fromLatin1(sql.key)));
    query.bindValue(0, id);
    const bool found = run(database, query) && query.next();
    if (found)
        row = reader(query);
    query.finish();
    return found;
}

template <class Row, class Reader>
bool selectWhere(IDatabase& database, const TableSql& sql, const QString& condition, const QVariantList& values,
                 std::vector<Row>& rows, Reader reader)
{
    QSqlQuery query = database.preparedQuery(QString("%1 WHERE %2;").arg(QString::fromLatin1(sql.select), condition));
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return appendRows(database, query, rows, reader);
}

template <class Row, class Reader>
bool selectByColumn(IDatabase& database, const TableSql& sql, const QString& column, int value,
                    std::vector<Row>& rows, Reader reader)
{
    return selectWhere(database, sql, QString("\"%1\" = ?").arg(column), QVariantList{value}, rows, reader);
}

template <class Row, class Binder>
bool insertRow(IDatabase& database, const TableSql& sql, Row& row, Binder binder)
{
    QSqlQuery query = database.preparedQuery(QString::fromLatin1(sql.insert));
    binder(query, row, false);
    if (!run(database, query))
        return false;
    row.id = query.lastInsertId().toInt();
    return true;
}

// An update that matches no row fails: otherwise a save would report success while storing nothing.
template <class Row, class Binder>
bool updateRow(IDatabase& database, const TableSql& sql, const Row& row, Binder binder)
{
    if (!sql.update)
        return false;
    QSqlQuery query = database.preparedQuery(QString::fromLatin1(sql.update));
    binder(query, row, true);
    return run(database, query) && query.numRowsAffected() > 0;
}

template <class Row, class Binder>
bool saveRow(IDatabase& database, const TableSql& sql, Row& row, Binder binder)
{
    return row.id != 0 ? updateRow(database, sql, row, binder) : insertRow(database, sql, row, binder);
}

bool deleteRowById(IDatabase& database, const TableSql& sql, int id);

// Runs a prepared "CASE WHEN EXISTS (...) THEN 1 ELSE 0 END" check: true only when it ran and
// found nothing, so a failed check never passes.
bool findsNone(QSqlQuery& query);

// Connects, runs the work and disconnects again, also when the work throws.
template <class Work>
bool withOwnConnection(IDatabase& database, Work&& work)
{
    struct Disconnect
    {
        IDatabase& database;
        ~Disconnect() { database.disconnect(); }
    } disconnectAtEnd{database};
    database.connect();
    return std::forward<Work>(work)(database);
}
} // namespace dal
