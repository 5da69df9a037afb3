/*
 * Maps the columns of the personnel table onto PersonnelRow and hands that mapping, built once on
 * first use, to the generic table repository for its statements.
 */
#include "Repositories/PersonnelRepository.h"

namespace dal
{
namespace
{
using Row = PersonnelRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> PERSONNEL_SQL{
        "personnel",
        {
            SharedColumns::key,
            column::text("personnel_personnel_name", &Row::name),
            column::real("personnel_hourly_cost", &Row::hourlyCost),
        }};
    return PERSONNEL_SQL;
}
} // namespace

PersonnelRepository::PersonnelRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}
} // namespace dal
