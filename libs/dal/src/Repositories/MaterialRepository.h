#pragma once

#include "Repositories/MaterialRow.h"
#include "Repositories/RowRepository.h"

#include <string>
#include <utility>
#include <vector>

namespace dal
{
// Materials are read with their picture row joined on; the picture itself is never written here.
class MaterialRepository : public RowRepository<MaterialRow>
{
public:
    explicit MaterialRepository(IDatabase& database);

    bool getAll(std::vector<MaterialRow>& rows);
    bool getAll(IDatabase& database, std::vector<MaterialRow>& rows);
    bool getById(int id, MaterialRow& row);
    bool getById(IDatabase& database, int id, MaterialRow& row);
    // The stored materials equal to the row in name, opacity, type, both scales, length, width,
    // thickness and grain direction, exactly; the row's own stored copy included.
    bool getIdentical(IDatabase& database, const MaterialRow& row, std::vector<MaterialRow>& rows);
    bool insert(MaterialRow& row);
    bool insert(IDatabase& database, MaterialRow& row);
    bool update(const MaterialRow& row);
    bool update(IDatabase& database, const MaterialRow& row);
    // The picture rows stay.
    bool deleteAll(IDatabase& database);
    // Copies every material of the source into the target with its id and image id. The first
    // insert that fails (a key already in the target) stops the copy and makes it false; the rows
    // before it stay for the caller's transaction to keep or roll back.
    static bool copyAll(IDatabase& source, IDatabase& target);
    bool getNames(std::vector<std::pair<int, std::string>>& names);
    bool getNames(IDatabase& database, std::vector<std::pair<int, std::string>>& names);
    // The names, ordered, of the projects with a board of this material or a board whose band
    // edging is of it, anywhere below one of the project's assemblies.
    bool getProjectsUsingMaterial(int materialId, std::vector<std::string>& projects);
    bool getProjectsUsingMaterial(IDatabase& database, int materialId, std::vector<std::string>& projects);
};
} // namespace dal
