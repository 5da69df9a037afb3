#include "Repositories/HardwareRepository.h"

namespace dal
{
namespace
{
using Row = HardwareRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> HARDWARE_SQL{
        "hardware",
        {
            SharedColumns::blockHead,
            column::link("assembly_id", &Row::assemblyId),
            column::link("door_id", &Row::doorId),
            column::link("drawer_id", &Row::drawerId),
            SharedColumns::blockBody,
            SharedColumns::blockPreview,
        }};
    return HARDWARE_SQL;
}
} // namespace

HardwareRepository::HardwareRepository(IDatabase& database)
    : PositionedRepository<Row>(database, table())
{
}

bool HardwareRepository::getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter,
                                         std::vector<Row>& rows)
{
    return getByParent(database, "assembly_id", assemblyId, filter, rows);
}

bool HardwareRepository::getByDoorId(IDatabase& database, int doorId, const StandardFilter& filter,
                                     std::vector<Row>& rows)
{
    return getByParent(database, "door_id", doorId, filter, rows);
}

bool HardwareRepository::getByDrawerId(IDatabase& database, int drawerId, const StandardFilter& filter,
                                       std::vector<Row>& rows)
{
    return getByParent(database, "drawer_id", drawerId, filter, rows);
}
} // namespace dal
