#include "Repositories/EdgeRepository.h"

namespace dal
{
namespace
{
using Row = EdgeRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> EDGE_SQL{
        "edge",
        {
            SharedColumns::key,
            column::link("board_id", &Row::boardId),
            column::link("edging_id", &Row::edgingId),
            column::link("contouring_id", &Row::contouringId),
            column::integer("edge_index", &Row::index),
            column::link("start_point_id", &Row::startPointId),
            column::link("end_point_id", &Row::endPointId),
            column::link("joinery_id", &Row::joineryId),
        }};
    return EDGE_SQL;
}
} // namespace

EdgeRepository::EdgeRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool EdgeRepository::getByBoardId(IDatabase& database, int boardId, std::vector<Row>& rows)
{
    return readByColumn(database, "board_id", boardId, rows);
}

bool EdgeRepository::update(IDatabase& database, const Row& row)
{
    return rewrite(database, row);
}
} // namespace dal
