#pragma once

#include "Repositories/HardwareRow.h"
#include "Repositories/PositionedRepository.h"

#include <vector>

namespace dal
{
class HardwareRepository : public PositionedRepository<HardwareRow>
{
public:
    explicit HardwareRepository(IDatabase& database);

    bool getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter,
                         std::vector<HardwareRow>& rows);
    bool getByDoorId(IDatabase& database, int doorId, const StandardFilter& filter, std::vector<HardwareRow>& rows);
    bool getByDrawerId(IDatabase& database, int drawerId, const StandardFilter& filter,
                       std::vector<HardwareRow>& rows);
};
} // namespace dal
