#pragma once

#include "Repositories/HoleRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
class HoleRepository : public TableRepository<HoleRow>
{
public:
    explicit HoleRepository(IDatabase& database);

    bool getByEdgeId(IDatabase& database, int edgeId, std::vector<HoleRow>& rows);
    bool getByContouringId(IDatabase& database, int contouringId, std::vector<HoleRow>& rows);
    bool getByEdgingId(IDatabase& database, int edgingId, std::vector<HoleRow>& rows);
    bool getBySurfaceId(IDatabase& database, int surfaceId, std::vector<HoleRow>& rows);
};
} // namespace dal
