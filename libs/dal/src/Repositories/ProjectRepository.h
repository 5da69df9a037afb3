#pragma once

#include "Repositories/ProjectRow.h"
#include "Repositories/TableRepository.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace dal
{
class ProjectRepository : public TableRepository<ProjectRow>
{
public:
    explicit ProjectRepository(IDatabase& database);

    using TableRepository<ProjectRow>::getAll;
    using TableRepository<ProjectRow>::getById;

    bool getByCustomerInfoId(IDatabase& database, int customerInfoId, std::vector<ProjectRow>& rows);
    // True when no other project of that customer has the name. Projects without a customer
    // hold NULL, which equals nothing, so under customer 0 every name is unique.
    bool isNameUnique(int customerInfoId, int projectId, const QString& name);
    bool isNameUnique(IDatabase& database, int customerInfoId, int projectId, const QString& name);
    // Sets the entry of every stored project; other entries of the map stay.
    bool getNames(IDatabase& database, std::map<int, std::string>& names);
};
} // namespace dal
