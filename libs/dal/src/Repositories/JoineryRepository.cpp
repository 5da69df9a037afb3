#include "Repositories/JoineryRepository.h"

namespace dal
{
namespace
{
using Row = JoineryRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> JOINERY_SQL{
        "joinery",
        {
            column::text("joinery_joinery_name", &Row::name),
            SharedColumns::key,
            column::real("joinery_total", &Row::total),
            column::text("joinery_notes", &Row::notes),
            column::real("joinery_offset", &Row::offset),
            column::real("joinery_lenght", &Row::length),
            column::flag("joinery_is_h_centered", &Row::horizontallyCentered),
            column::flag("joinery_is_v_centered", &Row::verticallyCentered),
            column::real("joinery_v_offset", &Row::verticalOffset),
            column::real("joinery_heigth", &Row::height),
            column::integer("joinery_contouring_machine", &Row::machine),
            column::integer("joinery_joinery_type", &Row::type),
            column::numbered("joinery_dimension_", &Row::dimensions, 3u),
        }};
    return JOINERY_SQL;
}
} // namespace

JoineryRepository::JoineryRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}
} // namespace dal
