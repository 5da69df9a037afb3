/*
 * Extends the generic table repository with a lookup by slanting data id, either on a connection
 * of its own or on one the caller passes in.
 */
#pragma once

#include "Repositories/NonslantedControlPointRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
class NonslantedControlPointRepository : public TableRepository<NonslantedControlPointRow>
{
public:
    explicit NonslantedControlPointRepository(IDatabase& database);

    bool getBySlantingDataId(int slantingDataId, std::vector<NonslantedControlPointRow>& rows);
    bool getBySlantingDataId(IDatabase& database, int slantingDataId, std::vector<NonslantedControlPointRow>& rows);
};
} // namespace dal
