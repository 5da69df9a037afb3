#pragma once

#include "Repositories/BoardRow.h"
#include "Repositories/PositionedRepository.h"

#include <vector>

namespace dal
{
class BoardRepository : public PositionedRepository<BoardRow>
{
public:
    explicit BoardRepository(IDatabase& database);

    bool getByAssemblyId(IDatabase& database, int assemblyId, const StandardFilter& filter, std::vector<BoardRow>& rows);
    bool getByDoorId(IDatabase& database, int doorId, const StandardFilter& filter, std::vector<BoardRow>& rows);
    bool getByDrawerId(IDatabase& database, int drawerId, const StandardFilter& filter, std::vector<BoardRow>& rows);
    bool getByHardwareId(IDatabase& database, int hardwareId, const StandardFilter& filter,
                         std::vector<BoardRow>& rows);
};
} // namespace dal
