#include "Repositories/DimensionLineRepository.h"

namespace dal
{
namespace
{
using Row = DimensionLineRow;

const TableMapping<Row>& table()
{
    constexpr auto numbers = DimensionLineRepository::kMaxEndNumbers;
    static const TableMapping<Row> DIMENSION_LINE_SQL{
        "dimension_line",
        {
            SharedColumns::key,
            column::link("dimension_drawing_id", &Row::dimensionDrawingId),
            column::numbered("dimension_line_startcommon_", &Row::startCommon, numbers),
            column::integer("dimension_line_start_change_source", &Row::startChangeSource),
            column::integer("dimension_line_start_identifier_type", &Row::startIdentifierType),
            column::integer("dimension_line_start_face_type", &Row::startFaceType),
            column::integer("dimension_line_start_face_numbers", &Row::startFaceNumbers),
            column::integer("dimension_line_start_attribute_type", &Row::startAttributeType),
            column::integer("dimension_line_start_attribute_numbers", &Row::startAttributeNumbers),
            column::numbered("dimension_line_endcommon_", &Row::endCommon, numbers),
            column::integer("dimension_line_end_change_source", &Row::endChangeSource),
            column::integer("dimension_line_end_identifier_type", &Row::endIdentifierType),
            column::integer("dimension_line_end_face_type", &Row::endFaceType),
            column::integer("dimension_line_end_face_numbers", &Row::endFaceNumbers),
            column::integer("dimension_line_end_attribute_type", &Row::endAttributeType),
            column::integer("dimension_line_end_attribute_numbers", &Row::endAttributeNumbers),
            column::link("dimension_line_start_vertex_id", &Row::startVertexId),
            column::link("dimension_line_end_vertex_id", &Row::endVertexId),
            column::real("dimension_line_carry_over", &Row::carryOver),
            column::integer("dimension_line_preferred_orientation", &Row::preferredOrientation),
        }};
    return DIMENSION_LINE_SQL;
}
} // namespace

DimensionLineRepository::DimensionLineRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool DimensionLineRepository::save(Row& row)
{
    return onOwnConnection([&](IDatabase& database) { return save(database, row); });
}

bool DimensionLineRepository::save(IDatabase& database, Row& row)
{
    return row.startCommon.size() <= kMaxEndNumbers && row.endCommon.size() <= kMaxEndNumbers &&
           TableRepository<Row>::save(database, row);
}

bool DimensionLineRepository::getByDimensionDrawingId(int drawingId, std::vector<Row>& rows)
{
    return onOwnConnection([&](IDatabase& database) { return getByDimensionDrawingId(database, drawingId, rows); });
}

bool DimensionLineRepository::getByDimensionDrawingId(IDatabase& database, int drawingId, std::vector<Row>& rows)
{
    return readByColumn(database, "dimension_drawing_id", drawingId, rows);
}
} // namespace dal
