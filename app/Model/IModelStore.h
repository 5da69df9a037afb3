#pragma once

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"
#include "Model/ModelLoadResult.h"

#include <string>
#include <vector>

class CCustomerInfo;
class CDatabase;
class CProject;
class IEntity;
class ProjectTransferHelper;

// Where the model root's projects and materials are kept. Each call leaves a connection that
// its caller opened open and closes one it opened itself.
class IModelStore
{
public:
    virtual ~IModelStore() = default;

    // Fills the given empty project, its customer and the materials.
    virtual ModelLoadResult loadProject(int projectId, CCustomerInfo& customer, CProject& project,
                                        EntityCollection<IMaterial>& materials) = 0;
    // The same from another database file; the project takes the given customer.
    virtual ModelLoadResult loadProjectFrom(CDatabase& database, int customerId, int projectId, bool withMaterials,
                                            CCustomerInfo& customer, CProject& project,
                                            EntityCollection<IMaterial>& materials) = 0;
    // The customer and the project's tree in one transaction; the messages say what could not
    // be stored.
    virtual bool saveProject(CCustomerInfo& customer, CProject& project, std::vector<std::string>& messages) = 0;
    // Why a write into this file is refused, in the words its load would use; empty when the
    // file can be worked on.
    virtual std::string problemIn(CDatabase& database) const = 0;
    // The project's tree as new rows of another database, prepared through the helper, in one
    // transaction of that database; the customer is not written.
    virtual bool saveTransferredProject(CDatabase& database, CCustomerInfo& customer, CProject& project,
                                        ProjectTransferHelper& helper, bool flag) = 0;
    virtual bool loadMaterials(EntityCollection<IMaterial>& materials) = 0;
    virtual bool loadMaterials(CDatabase& database, EntityCollection<IMaterial>& materials) = 0;
    // Deletes the rows of the entity's pending-deleted children in one transaction.
    virtual bool removeFromDeletedWithChildren(IEntity& entity) = 0;
};
