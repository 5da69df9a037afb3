#pragma once

#include "Repositories/DoorRow.h"
#include "Repositories/PositionedRepository.h"

#include <vector>

namespace dal
{
class DoorRepository : public PositionedRepository<DoorRow>
{
public:
    explicit DoorRepository(IDatabase& database);

    bool getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter, std::vector<DoorRow>& rows);
};
} // namespace dal
