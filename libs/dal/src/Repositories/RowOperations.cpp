#include "Repositories/RowOperations.h"

namespace dal
{
bool deleteRowById(IDatabase& database, const TableSql& sql, int id)
{
    QSqlQuery query = database.preparedQuery(QString("DELETE FROM \"%1\" WHERE \"%2\" = ?;")
                                                 .arg(QString::fromLatin1(sql.table), QString::fromLatin1(sql.key)));
    query.bindValue(0, id);
    return query.exec();
}

bool findsNone(QSqlQuery& query)
{
    return query.exec() && query.next() && query.value(0).toInt() == 0;
}
} // namespace dal
