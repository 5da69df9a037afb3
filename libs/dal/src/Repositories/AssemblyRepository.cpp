/*
 * Maps AssemblyRow to the assembly table and reads assemblies by project, leaving the queries
 * themselves to the base class.
 */
#include "Repositories/AssemblyRepository.h"

namespace dal
{
namespace
{
using Row = AssemblyRow;

const TableMapping<Row>& table()
{
    // Built on the first call and then shared by every repository of this type.
    static const TableMapping<Row> ASSEMBLY_SQL{
        "assembly",
        {
            SharedColumns::blockHead,
            column::link("project_id", &Row::projectId),
            SharedColumns::blockBody,
            SharedColumns::blockPreview,
            column::flag("assembly_explode_mode", &Row::explodeMode),
        }};
    return ASSEMBLY_SQL;
}
} // namespace

AssemblyRepository::AssemblyRepository(IDatabase& database)
    : PositionedRepository<Row>(database, table())
{
}

bool AssemblyRepository::getByProjectId(IDatabase& database, int projectId, std::vector<Row>& rows)
{
    // Uses the database passed in, not the constructor's; project_id must match the column name in
    // the mapping above.
    return readByColumn(database, "project_id", projectId, rows);
}

bool AssemblyRepository::getByProjectId(IDatabase& database, int projectId, const StandardFilter& filter,
                                        std::vector<Row>& rows)
{
    // Same parent column, with the filter handed on to narrow the rows by their standard value.
    return getByParent(database, "project_id", projectId, filter, rows);
}
} // namespace dal
