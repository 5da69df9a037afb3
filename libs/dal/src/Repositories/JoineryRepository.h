#pragma once

#include "Repositories/JoineryRow.h"
#include "Repositories/TableRepository.h"

namespace dal
{
class JoineryRepository : public TableRepository<JoineryRow>
{
public:
    explicit JoineryRepository(IDatabase& database);

    using TableRepository<JoineryRow>::getById;
};
} // namespace dal
