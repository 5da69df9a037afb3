#include "Persistence/EntityGraphPersistence.h"

#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/ProjectTransferHelper.h"
#include "Model/EntityGraphOperations.h"
#include "Persistence/EntityTreePersistence.h"

namespace EntityGraphPersistence {

bool loadProjectChildren(IDatabase& database, IProject& project, bool announce)
{
    return EntityTreePersistence::loadChildren(project, database, announce);
}

bool loadProjectChildren(IDatabase& database, IProject& project, bool announce, PersistenceJournal& journal)
{
    return EntityTreePersistence::loadChildren(project, database, announce, journal);
}

bool saveCustomer(IDatabase& database, CCustomerInfo& customer, PersistenceJournal& journal)
{
    return EntityTreePersistence::saveWithChildren(customer, database, 0, eNoTable, journal);
}

bool saveProject(IDatabase& database, CProject& project, int customerId, PersistenceJournal& journal)
{
    return EntityTreePersistence::saveWithChildren(project, database, customerId, eCustomerInfoTable, journal);
}

bool deleteProject(IDatabase& database, IProject& project, PersistenceJournal& journal)
{
    return EntityTreePersistence::deleteWithChildren(project, database, journal);
}

void prepareProjectTransfer(CProject& project, ProjectTransferHelper& helper, bool flag)
{
    EntityGraphOperations::prepareForTransfer(project, helper, flag);
    if (project.getCustomerInfoId() == 0)
        return;
    const std::string name = helper.getProjectName(project.getName());
    if (name != project.getName())
        project.setName(name);
}

} // namespace EntityGraphPersistence
