#include "Repositories/RowOperations.h"

namespace dal
{
bool deleteRowById(IDatabase& database, const TableSql& sql, int id)
{
    QSqlQuery query = database.createQuery();
    query.prepare(QString("DELETE FROM \"%1\" WHERE \"%2\" = ?;")
                      .arg(QString::fromLatin1(sql.table), QString::fromLatin1(sql.key)));
    query.addBindValue(id);
    return query.exec();
}
} // namespace dal
