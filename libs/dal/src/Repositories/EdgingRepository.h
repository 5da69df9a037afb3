#pragma once

#include "Repositories/EdgingRow.h"
#include "Repositories/TableRepository.h"

namespace dal
{
class EdgingRepository : public TableRepository<EdgingRow>
{
public:
    explicit EdgingRepository(IDatabase& database);

    using TableRepository<EdgingRow>::getById;
};
} // namespace dal
