/*
 * Maps the surface table and adds a read of the surfaces that belong to one board. The overload
 * without a database opens the repository's own connection and calls the other one, which runs on
 * the connection it is given.
 */
#include "Repositories/SurfaceRepository.h"

namespace dal
{
namespace
{
using Row = SurfaceRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> SURFACE_SQL{
        "surface",
        {
            SharedColumns::key,
            column::link("board_id", &Row::boardId),
            column::link("surfacing_id", &Row::surfacingId),
        }};
    return SURFACE_SQL;
}
} // namespace

SurfaceRepository::SurfaceRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool SurfaceRepository::getByBoardId(int boardId, std::vector<Row>& rows)
{
    return onOwnConnection([&](IDatabase& database) { return getByBoardId(database, boardId, rows); });
}

bool SurfaceRepository::getByBoardId(IDatabase& database, int boardId, std::vector<Row>& rows)
{
    // The name must stay equal to the link column listed in the mapping above.
    return readByColumn(database, "board_id", boardId, rows);
}
} // namespace dal
