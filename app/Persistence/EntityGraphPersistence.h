#pragma once

#include "IDatabase.h"

class CCustomerInfo;
class CProject;
class IProject;
class PersistenceJournal;

// Customer and project level entry points of the entity tree; none connects or opens a
// transaction.
namespace EntityGraphPersistence {

bool loadProjectChildren(IDatabase& database, IProject& project, bool announce);
bool loadProjectChildren(IDatabase& database, IProject& project, bool announce, PersistenceJournal& journal);
bool saveCustomer(IDatabase& database, CCustomerInfo& customer, PersistenceJournal& journal);
// The project row keeps its own customer id; the customer id is handed down as the parent id.
bool saveProject(IDatabase& database, CProject& project, int customerId, PersistenceJournal& journal);
bool deleteProject(IDatabase& database, IProject& project, PersistenceJournal& journal);

} // namespace EntityGraphPersistence
