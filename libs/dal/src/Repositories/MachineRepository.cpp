/*
 * Maps the columns of the machines table onto MachineRow and hands that mapping, built once on
 * first use, to the generic table repository.
 */
#include "Repositories/MachineRepository.h"

namespace dal
{
namespace
{
using Row = MachineRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> MACHINES_SQL{
        "machines",
        {
            SharedColumns::key,
            column::text("machines_machines_name", &Row::name),
            column::real("machines_hourly_cost", &Row::hourlyCost),
        }};
    return MACHINES_SQL;
}
} // namespace

MachineRepository::MachineRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}
} // namespace dal
