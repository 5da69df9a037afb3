#pragma once

#include "Repositories/DrawerRow.h"
#include "Repositories/PositionedRepository.h"

#include <vector>

namespace dal
{
class DrawerRepository : public PositionedRepository<DrawerRow>
{
public:
    explicit DrawerRepository(IDatabase& database);

    bool getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter, std::vector<DrawerRow>& rows);
};
} // namespace dal
