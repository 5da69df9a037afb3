#include "Repositories/MachineRepository.h"

#include "Repositories/SqlValue.h"

#include <QSqlQuery>

namespace dal
{
namespace
{
const TableSql MACHINES_SQL{
    "machines",
    "machines_id",
    "SELECT \"machines_id\", \"machines_machines_name\", \"machines_hourly_cost\" FROM \"machines\"",
    "INSERT INTO \"machines\" (\"machines_machines_name\", \"machines_hourly_cost\") VALUES (:machines_machines_name, :machines_hourly_cost);",
    "UPDATE \"machines\" SET \"machines_machines_name\" = :machines_machines_name, \"machines_hourly_cost\" = :machines_hourly_cost WHERE \"machines_id\" = :machines_id;",
};

void bindRow(QSqlQuery& query, const MachineRow& row, bool withKey)
{
    query.bindValue(":machines_machines_name", textValue(row.name));
    query.bindValue(":machines_hourly_cost", row.hourlyCost);
    if (withKey)
        query.bindValue(":machines_id", row.id);
}

MachineRow readRow(const QSqlQuery& query)
{
    MachineRow row;
    row.id = readInt(query, 0);
    row.name = readText(query, 1);
    row.hourlyCost = readDouble(query, 2);
    return row;
}
} // namespace

MachineRepository::MachineRepository(IDatabase& database)
    : RowRepository<MachineRow>(database, MACHINES_SQL, bindRow)
{
}

bool MachineRepository::getAll(std::vector<MachineRow>& rows)
{
    return withOwnConnection(database(), [&](IDatabase& db) { return getAll(db, rows); });
}

bool MachineRepository::getAll(IDatabase& database, std::vector<MachineRow>& rows)
{
    return selectAll(database, sql(), rows, readRow);
}
} // namespace dal
