/*
 * Adds a read by board to the shared save and delete, on the repository's own or a caller's
 * connection.
 */
#pragma once

#include "Repositories/SurfaceRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
class SurfaceRepository : public TableRepository<SurfaceRow>
{
public:
    explicit SurfaceRepository(IDatabase& database);

    bool getByBoardId(int boardId, std::vector<SurfaceRow>& rows);
    bool getByBoardId(IDatabase& database, int boardId, std::vector<SurfaceRow>& rows);
};
} // namespace dal
