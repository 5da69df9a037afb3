#include "Repositories/EdgingRepository.h"

namespace dal
{
namespace
{
using Row = EdgingRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> EDGING_SQL{
        "edging",
        {
            SharedColumns::key,
            column::link("material_id", &Row::materialId),
            column::real("edging_shortens_by", &Row::shortensBy),
        }};
    return EDGING_SQL;
}
} // namespace

EdgingRepository::EdgingRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}
} // namespace dal
