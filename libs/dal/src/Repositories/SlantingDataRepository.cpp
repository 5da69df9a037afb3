/*
 * Describes the slanting_data table as a list of columns and hands it to the generic repository,
 * which takes its statements, binding and reading from that list. No load or save code is needed
 * here: a new field takes a member in the row and one entry in the list.
 */
#include "Repositories/SlantingDataRepository.h"

namespace dal
{
namespace
{
using Row = SlantingDataRow;

const TableMapping<Row>& table()
{
    // A function-local static is built on the first call and stays alive afterwards, which the
    // base class needs because it keeps only a reference to the mapping.
    static const TableMapping<Row> SLANTING_DATA_SQL{
        "slanting_data",
        {
            SharedColumns::key,
            column::real("slanting_data_height", &Row::height),
            column::real("slanting_data_width", &Row::width),
            column::real("slanting_data_depth", &Row::depth),
            column::integer("slanting_data_index_side", &Row::indexSide),
            column::real("slanting_data_vertical_offset", &Row::verticalOffset),
            column::real("slanting_data_horizontal_offset", &Row::horizontalOffset),
            column::real("slanting_data_bbox_min_left", &Row::bboxMinLeft),
            column::real("slanting_data_bbox_min_front", &Row::bboxMinFront),
            column::real("slanting_data_bbox_min_bottom", &Row::bboxMinBottom),
            column::real("slanting_data_bbox_max_left", &Row::bboxMaxLeft),
            column::real("slanting_data_bbox_max_front", &Row::bboxMaxFront),
            column::real("slanting_data_bbox_max_bottom", &Row::bboxMaxBottom),
        }};
    return SLANTING_DATA_SQL;
}
} // namespace

SlantingDataRepository::SlantingDataRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}
} // namespace dal
