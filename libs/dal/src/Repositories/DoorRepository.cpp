#include "Repositories/DoorRepository.h"

namespace dal
{
namespace
{
using Row = DoorRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> DOOR_SQL{
        "door",
        {
            SharedColumns::blockHead,
            column::link("assembly_id", &Row::assemblyId),
            SharedColumns::blockBody,
            SharedColumns::blockPreview,
        }};
    return DOOR_SQL;
}
} // namespace

DoorRepository::DoorRepository(IDatabase& database)
    : PositionedRepository<Row>(database, table())
{
}

bool DoorRepository::getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter,
                                     std::vector<Row>& rows)
{
    return getByParent(database, "assembly_id", assemblyId, filter, rows);
}
} // namespace dal
