/*
 * Gives MachineRow the generic table repository's operations and names its getAll as public here.
 */
#pragma once

#include "Repositories/MachineRow.h"
#include "Repositories/TableRepository.h"

namespace dal
{
class MachineRepository : public TableRepository<MachineRow>
{
public:
    explicit MachineRepository(IDatabase& database);

    using TableRepository<MachineRow>::getAll;
};
} // namespace dal
