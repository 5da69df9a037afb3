#pragma once

#include "IDatabase.h"
#include "Model/EntityCollection.h"
#include "Model/ICustomerInfo.h"
#include "Model/IProject.h"

#include <memory>

class CCustomerInfo;
class CProject;

// Customer and project rows without their trees. The overloads without a database use the
// context's database on a connection of their own.
namespace persistence {

bool loadAllCustomers(EntityCollection<ICustomerInfo>& customers);
bool loadAllCustomers(IDatabase& database, EntityCollection<ICustomerInfo>& customers);
bool loadCustomerById(int id, ICustomerInfo& customer);
bool loadCustomerById(IDatabase& database, int id, ICustomerInfo& customer);
std::unique_ptr<CCustomerInfo> loadCustomerById(IDatabase& database, int id, bool& ok);
bool saveCustomer(IDatabase& database, ICustomerInfo& customer);

bool loadAllProjects(EntityCollection<IProject>& projects);
bool loadAllProjects(IDatabase& database, EntityCollection<IProject>& projects);
bool loadProjectsByCustomer(IDatabase& database, int customerId, EntityCollection<IProject>& projects);
bool loadProjectById(int id, IProject& project);
bool loadProjectById(IDatabase& database, int id, IProject& project);
std::unique_ptr<CProject> loadProjectById(IDatabase& database, int id, bool& ok);
bool saveProject(IDatabase& database, IProject& project);

} // namespace persistence
