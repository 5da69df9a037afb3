#include "Repositories/ControlPointRepository.h"

namespace dal
{
namespace
{
using Row = ControlPointRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> CONTROL_POINT_SQL{
        "control_point",
        {
            SharedColumns::key,
            column::link("board_id", &Row::boardId),
            column::real("control_point_location_x", &Row::locationX),
            column::real("control_point_location_y", &Row::locationY),
            column::real("control_point_tangent1_x", &Row::tangent1X),
            column::real("control_point_tangent1_y", &Row::tangent1Y),
            column::real("control_point_tangent2_x", &Row::tangent2X),
            column::real("control_point_tangent2_y", &Row::tangent2Y),
            column::flag("control_point_is_prev_spline", &Row::isPrevSpline),
            column::flag("control_point_is_spline", &Row::isSpline),
        }};
    return CONTROL_POINT_SQL;
}
} // namespace

ControlPointRepository::ControlPointRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool ControlPointRepository::getByBoardId(int boardId, std::vector<Row>& rows)
{
    return onOwnConnection([&](IDatabase& database) { return getByBoardId(database, boardId, rows); });
}

bool ControlPointRepository::getByBoardId(IDatabase& database, int boardId, std::vector<Row>& rows)
{
    return readByColumn(database, "board_id", boardId, rows);
}
} // namespace dal
