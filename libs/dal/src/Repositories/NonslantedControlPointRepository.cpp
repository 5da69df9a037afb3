/*
 * Maps the nonslanted_control_point table onto its row type and finds the points of one slanting
 * data record. The overload without a database runs the other on its own connection.
 */
#include "Repositories/NonslantedControlPointRepository.h"

namespace dal
{
namespace
{
using Row = NonslantedControlPointRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> NONSLANTED_CONTROL_POINT_SQL{
        "nonslanted_control_point",
        {
            SharedColumns::key,
            column::link("slanting_data_id", &Row::slantingDataId),
            column::integer("nonslanted_control_point_index", &Row::index),
            column::link("control_point_id", &Row::controlPointId),
        }};
    return NONSLANTED_CONTROL_POINT_SQL;
}
} // namespace

NonslantedControlPointRepository::NonslantedControlPointRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool NonslantedControlPointRepository::getBySlantingDataId(int slantingDataId, std::vector<Row>& rows)
{
    return onOwnConnection([&](IDatabase& database) { return getBySlantingDataId(database, slantingDataId, rows); });
}

bool NonslantedControlPointRepository::getBySlantingDataId(IDatabase& database, int slantingDataId,
                                                           std::vector<Row>& rows)
{
    // The column name must be spelled as in the mapping above. With a database passed in, the read
    // sees what the caller has already written on that connection.
    return readByColumn(database, "slanting_data_id", slantingDataId, rows);
}
} // namespace dal
