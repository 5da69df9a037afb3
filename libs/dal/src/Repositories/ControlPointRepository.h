#pragma once

#include "Repositories/ControlPointRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
class ControlPointRepository : public TableRepository<ControlPointRow>
{
public:
    explicit ControlPointRepository(IDatabase& database);

    using TableRepository<ControlPointRow>::getById;

    bool getByBoardId(int boardId, std::vector<ControlPointRow>& rows);
    bool getByBoardId(IDatabase& database, int boardId, std::vector<ControlPointRow>& rows);
};
} // namespace dal
