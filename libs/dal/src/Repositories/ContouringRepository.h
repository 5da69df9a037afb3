#pragma once

#include "Repositories/ContouringRow.h"
#include "Repositories/TableRepository.h"

namespace dal
{
class ContouringRepository : public TableRepository<ContouringRow>
{
public:
    explicit ContouringRepository(IDatabase& database);

    using TableRepository<ContouringRow>::getById;
};
} // namespace dal
