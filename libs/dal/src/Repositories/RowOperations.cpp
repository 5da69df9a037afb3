/*
 * Runs prepared statements for the repositories, noting a failed run or delete on the connection.
 */
#include "Repositories/RowOperations.h"

namespace dal
{
bool run(IDatabase& database, QSqlQuery& query)
{
    if (query.exec())
        return true;
    database.noteFailure(query);
    return false;
}

bool deleteRowById(IDatabase& database, const TableSql& sql, int id)
{
    QSqlQuery query = database.preparedQuery(QString("DELETE FROM \"%1\" WHERE \"%2\" = ?;")
                                                 .arg(QString::fromLatin1(sql.table), QString::fromLatin1(sql.key)));
    query.bindValue(0, id);
    // Success means the statement ran; deleting an id that has no row also gives true.
    return run(database, query);
}

bool findsNone(QSqlQuery& query)
{
    return query.exec() && query.next() && query.value(0).toInt() == 0;
}
} // namespace dal
