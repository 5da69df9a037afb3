#include "Repositories/BoardRepository.h"

namespace dal
{
namespace
{
using Row = BoardRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> BOARD_SQL{
        "board",
        {
            SharedColumns::blockHead,
            column::link("assembly_id", &Row::assemblyId),
            column::link("door_id", &Row::doorId),
            column::link("drawer_id", &Row::drawerId),
            column::link("hardware_id", &Row::hardwareId),
            column::link("slanting_data_id", &Row::slantingDataId),
            column::real("board_milled_thickness", &Row::milledThickness),
            column::integer("board_board_thickness_direction", &Row::thicknessDirection),
            column::integer("board_board_grain_direction", &Row::grainDirection),
            column::link("material_id", &Row::materialId),
            SharedColumns::blockBody,
            column::flag("board_cost", &Row::cost),
            column::flag("board_display", &Row::display),
            SharedColumns::blockPreview,
            column::blob("board_auxiliary_data", &Row::auxiliaryData),
        }};
    return BOARD_SQL;
}
} // namespace

BoardRepository::BoardRepository(IDatabase& database)
    : PositionedRepository<Row>(database, table())
{
}

bool BoardRepository::getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter,
                                      std::vector<Row>& rows)
{
    return getByParent(database, "assembly_id", assemblyId, filter, rows);
}

bool BoardRepository::getByDoorId(IDatabase& database, int doorId, const StandardFilter& filter,
                                  std::vector<Row>& rows)
{
    return getByParent(database, "door_id", doorId, filter, rows);
}

bool BoardRepository::getByDrawerId(IDatabase& database, int drawerId, const StandardFilter& filter,
                                    std::vector<Row>& rows)
{
    return getByParent(database, "drawer_id", drawerId, filter, rows);
}

bool BoardRepository::getByHardwareId(IDatabase& database, int hardwareId, const StandardFilter& filter,
                                      std::vector<Row>& rows)
{
    return getByParent(database, "hardware_id", hardwareId, filter, rows);
}
} // namespace dal
