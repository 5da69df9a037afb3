#pragma once

#include "Repositories/AssemblyRow.h"
#include "Repositories/PositionedRepository.h"

#include <vector>

namespace dal
{
class AssemblyRepository : public PositionedRepository<AssemblyRow>
{
public:
    explicit AssemblyRepository(IDatabase& database);

    // Project and library assemblies alike.
    using PositionedRepository<AssemblyRow>::getAll;
    using PositionedRepository<AssemblyRow>::getById;

    // Every assembly of the project, whatever its standard value.
    bool getByProjectId(IDatabase& database, int projectId, std::vector<AssemblyRow>& rows);
    bool getByProjectId(IDatabase& database, int projectId, const StandardFilter& filter,
                        std::vector<AssemblyRow>& rows);
};
} // namespace dal
