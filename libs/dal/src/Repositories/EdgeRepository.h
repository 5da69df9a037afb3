#pragma once

#include "Repositories/EdgeRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
class EdgeRepository : public TableRepository<EdgeRow>
{
public:
    explicit EdgeRepository(IDatabase& database);

    bool getByBoardId(IDatabase& database, int boardId, std::vector<EdgeRow>& rows);
    // Rewrites the edge with its key, after a board's save has numbered its edges and points.
    bool update(IDatabase& database, const EdgeRow& row);
};
} // namespace dal
