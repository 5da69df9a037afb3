/*
 * Gives PersonnelRow the generic table repository's operations and names its getAll as public
 * here.
 */
#pragma once

#include "Repositories/PersonnelRow.h"
#include "Repositories/TableRepository.h"

namespace dal
{
class PersonnelRepository : public TableRepository<PersonnelRow>
{
public:
    explicit PersonnelRepository(IDatabase& database);

    using TableRepository<PersonnelRow>::getAll;
};
} // namespace dal
