/*
 * Maps the wall table to its row and adds a read of the walls of one project. The overload without
 * a database wraps the other in the repository's own connection, so the query itself is written
 * once.
 */
#include "Repositories/WallRepository.h"

namespace dal
{
namespace
{
using Row = WallRow;

const TableMapping<Row>& table()
{
    // Must not become an ordinary local: the base class refers to the mapping after this function
    // has returned.
    static const TableMapping<Row> WALL_SQL{
        "wall",
        {
            SharedColumns::key,
            column::link("project_id", &Row::projectId),
            column::real("wall_start_point_x", &Row::startPointX),
            column::real("wall_start_point_y", &Row::startPointY),
            column::real("wall_end_point_x", &Row::endPointX),
            column::real("wall_end_point_y", &Row::endPointY),
            column::text("wall_wall_name", &Row::name),
            column::text("wall_wall_notes", &Row::notes),
        }};
    return WALL_SQL;
}
} // namespace

WallRepository::WallRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool WallRepository::getByProjectId(int projectId, std::vector<Row>& rows)
{
    return onOwnConnection([&](IDatabase& database) { return getByProjectId(database, projectId, rows); });
}

bool WallRepository::getByProjectId(IDatabase& database, int projectId, std::vector<Row>& rows)
{
    // Has to match the link column named in the mapping above, since the text is not checked at
    // compile time.
    return readByColumn(database, "project_id", projectId, rows);
}
} // namespace dal
