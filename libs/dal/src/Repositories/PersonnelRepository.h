#pragma once

#include "Repositories/PersonnelRow.h"
#include "Repositories/RowRepository.h"

#include <vector>

namespace dal
{
class PersonnelRepository : public RowRepository<PersonnelRow>
{
public:
    explicit PersonnelRepository(IDatabase& database);

    bool getAll(std::vector<PersonnelRow>& rows);
    bool getAll(IDatabase& database, std::vector<PersonnelRow>& rows);
};
} // namespace dal
