/*
 * Makes getAll public, so callers list the table; getById stays protected in the base class.
 */
#pragma once

#include "Repositories/SoftwareUserRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
class SoftwareUserRepository : public TableRepository<SoftwareUserRow>
{
public:
    explicit SoftwareUserRepository(IDatabase& database);

    using TableRepository<SoftwareUserRow>::getAll;
};
} // namespace dal
