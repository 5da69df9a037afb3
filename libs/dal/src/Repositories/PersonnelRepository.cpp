#include "Repositories/PersonnelRepository.h"

#include "Repositories/SqlValue.h"

#include <QSqlQuery>

namespace dal
{
namespace
{
const TableSql PERSONNEL_SQL{
    "personnel",
    "personnel_id",
    "SELECT \"personnel_id\", \"personnel_personnel_name\", \"personnel_hourly_cost\" FROM \"personnel\"",
    "INSERT INTO \"personnel\" (\"personnel_personnel_name\", \"personnel_hourly_cost\") VALUES (:personnel_personnel_name, :personnel_hourly_cost);",
    "UPDATE \"personnel\" SET \"personnel_personnel_name\" = :personnel_personnel_name, \"personnel_hourly_cost\" = :personnel_hourly_cost WHERE \"personnel_id\" = :personnel_id;",
};

void bindRow(QSqlQuery& query, const PersonnelRow& row, bool withKey)
{
    query.bindValue(":personnel_personnel_name", textValue(row.name));
    query.bindValue(":personnel_hourly_cost", row.hourlyCost);
    if (withKey)
        query.bindValue(":personnel_id", row.id);
}

PersonnelRow readRow(const QSqlQuery& query)
{
    PersonnelRow row;
    row.id = readInt(query, 0);
    row.name = readText(query, 1);
    row.hourlyCost = readDouble(query, 2);
    return row;
}
} // namespace

PersonnelRepository::PersonnelRepository(IDatabase& database)
    : RowRepository<PersonnelRow>(database, PERSONNEL_SQL, bindRow)
{
}

bool PersonnelRepository::getAll(std::vector<PersonnelRow>& rows)
{
    return withOwnConnection(database(), [&](IDatabase& db) { return getAll(db, rows); });
}

bool PersonnelRepository::getAll(IDatabase& database, std::vector<PersonnelRow>& rows)
{
    return selectAll(database, sql(), rows, readRow);
}
} // namespace dal
