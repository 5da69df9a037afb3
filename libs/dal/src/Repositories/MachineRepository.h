#pragma once

#include "Repositories/MachineRow.h"
#include "Repositories/RowRepository.h"

#include <vector>

namespace dal
{
class MachineRepository : public RowRepository<MachineRow>
{
public:
    explicit MachineRepository(IDatabase& database);

    bool getAll(std::vector<MachineRow>& rows);
    bool getAll(IDatabase& database, std::vector<MachineRow>& rows);
};
} // namespace dal
