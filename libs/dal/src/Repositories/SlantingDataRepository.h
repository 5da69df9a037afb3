/*
 * Makes lookup by key public for slanting rows, while getAll stays protected in the base class.
 */
#pragma once

#include "Repositories/SlantingDataRow.h"
#include "Repositories/TableRepository.h"

namespace dal
{
class SlantingDataRepository : public TableRepository<SlantingDataRow>
{
public:
    explicit SlantingDataRepository(IDatabase& database);

    using TableRepository<SlantingDataRow>::getById;
};
} // namespace dal
