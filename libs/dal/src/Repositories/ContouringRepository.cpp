#include "Repositories/ContouringRepository.h"

namespace dal
{
namespace
{
using Row = ContouringRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> CONTOURING_SQL{
        "contouring",
        {
            SharedColumns::key,
            column::real("contouring_total", &Row::total),
            column::text("contouring_notes", &Row::notes),
            column::numbered("contouring_dimension_", &Row::dimensions, 6u),
            column::integer("contouring_contouring_machine", &Row::machine),
            column::integer("contouring_contouring_type", &Row::type),
            column::real("contouring_offset", &Row::offset),
            column::real("contouring_lenght", &Row::length),
            column::flag("contouring_is_flipped_x", &Row::flippedX),
            column::flag("contouring_is_flipped_y", &Row::flippedY),
        }};
    return CONTOURING_SQL;
}
} // namespace

ContouringRepository::ContouringRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}
} // namespace dal
