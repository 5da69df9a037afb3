#pragma once

#include "IDatabase.h"
#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"

#include <memory>
#include <string>
#include <vector>

class CMaterial;

// Materials live outside every project. The overloads without a database use the context's
// database on a connection of their own.
namespace persistence {

bool loadAllMaterials(EntityCollection<IMaterial>& materials);
bool loadAllMaterials(IDatabase& database, EntityCollection<IMaterial>& materials);
bool loadMaterialById(int id, IMaterial& material);
bool loadMaterialById(IDatabase& database, int id, IMaterial& material);
std::unique_ptr<CMaterial> loadMaterialById(int id, bool& ok);
std::unique_ptr<CMaterial> loadMaterialById(IDatabase& database, int id, bool& ok);
bool getIdenticalMaterials(IDatabase& database, const IMaterial& material, EntityCollection<IMaterial>& found);
// Project names, sorted, with a board of the material or a band edging of it.
bool getProjectsUsingMaterial(int materialId, std::vector<std::string>& projects);
bool getProjectsUsingMaterial(IDatabase& database, int materialId, std::vector<std::string>& projects);

bool insertMaterial(IMaterial& material);
bool insertMaterial(IDatabase& database, IMaterial& material);
bool updateMaterial(const IMaterial& material);
bool updateMaterial(IDatabase& database, const IMaterial& material);
bool saveMaterial(IDatabase& database, IMaterial& material);
bool deleteMaterial(int id);
bool deleteAllMaterials(IDatabase& database);
bool copyAllMaterials(IDatabase& source, IDatabase& target);

// A name no material but the one with this id carries (0 for a new material).
std::string uniqueMaterialName(const std::string& wanted, int materialId);
std::string uniqueMaterialName(IDatabase& database, const std::string& wanted, int materialId);

} // namespace persistence
