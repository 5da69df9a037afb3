#include "Repositories/DrawerRepository.h"

namespace dal
{
namespace
{
using Row = DrawerRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> DRAWER_SQL{
        "drawer",
        {
            SharedColumns::blockHead,
            column::link("assembly_id", &Row::assemblyId),
            SharedColumns::blockBody,
            SharedColumns::blockPreview,
        }};
    return DRAWER_SQL;
}
} // namespace

DrawerRepository::DrawerRepository(IDatabase& database)
    : PositionedRepository<Row>(database, table())
{
}

bool DrawerRepository::getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter,
                                     std::vector<Row>& rows)
{
    return getByParent(database, "assembly_id", assemblyId, filter, rows);
}
} // namespace dal
