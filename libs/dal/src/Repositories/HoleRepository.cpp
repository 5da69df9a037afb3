#include "Repositories/HoleRepository.h"

namespace dal
{
namespace
{
using Row = HoleRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> HOLE_SQL{
        "hole",
        {
            SharedColumns::key,
            column::integer("hole_hole_rounded", &Row::holeType),
            column::link("edge_id", &Row::edgeId),
            column::text("hole_hole_name", &Row::name),
            column::real("hole_diameter", &Row::diameter),
            column::real("hole_depth", &Row::depth),
            column::real("hole_top", &Row::top),
            column::real("hole_right", &Row::right),
            column::real("hole_front", &Row::front),
            column::real("hole_bottom", &Row::bottom),
            column::real("hole_left", &Row::left),
            column::real("hole_back", &Row::back),
            column::link("contouring_id", &Row::contouringId),
            column::link("edging_id", &Row::edgingId),
            column::link("surface_id", &Row::surfaceId),
            column::integer("hole_units", &Row::units),
            column::real("hole_depth_val", &Row::depthValue),
            column::real("hole_angle", &Row::angle),
            column::integer("hole_orientation", &Row::orientation),
            column::integer("hole_surfaces", &Row::surfaces),
            column::text("hole_notes", &Row::notes),
        }};
    return HOLE_SQL;
}
} // namespace

HoleRepository::HoleRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool HoleRepository::getByEdgeId(IDatabase& database, int edgeId, std::vector<Row>& rows)
{
    return readByColumn(database, "edge_id", edgeId, rows);
}

bool HoleRepository::getByContouringId(IDatabase& database, int contouringId, std::vector<Row>& rows)
{
    return readByColumn(database, "contouring_id", contouringId, rows);
}

bool HoleRepository::getByEdgingId(IDatabase& database, int edgingId, std::vector<Row>& rows)
{
    return readByColumn(database, "edging_id", edgingId, rows);
}

bool HoleRepository::getBySurfaceId(IDatabase& database, int surfaceId, std::vector<Row>& rows)
{
    return readByColumn(database, "surface_id", surfaceId, rows);
}
} // namespace dal
