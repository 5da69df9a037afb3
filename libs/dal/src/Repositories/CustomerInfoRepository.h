#pragma once

#include "Repositories/CustomerInfoRow.h"
#include "Repositories/TableRepository.h"

#include <QString>

#include <vector>

namespace dal
{
class CustomerInfoRepository : public TableRepository<CustomerInfoRow>
{
public:
    explicit CustomerInfoRepository(IDatabase& database);

    using TableRepository<CustomerInfoRow>::getAll;
    using TableRepository<CustomerInfoRow>::getById;

    // True when no customer but the one with this id has the name; id 0 checks against all.
    bool isNameUnique(int id, const QString& name);
    bool isNameUnique(IDatabase& database, int id, const QString& name);
};
} // namespace dal
