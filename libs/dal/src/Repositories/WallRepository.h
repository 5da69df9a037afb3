/*
 * Adds a read by project to the shared save and delete, on the repository's own or a caller's
 * connection.
 */
#pragma once

#include "Repositories/TableRepository.h"
#include "Repositories/WallRow.h"

#include <vector>

namespace dal
{
class WallRepository : public TableRepository<WallRow>
{
public:
    explicit WallRepository(IDatabase& database);

    bool getByProjectId(int projectId, std::vector<WallRow>& rows);
    bool getByProjectId(IDatabase& database, int projectId, std::vector<WallRow>& rows);
};
} // namespace dal
