#pragma once

#include "Model/IModelStore.h"
#include "SchemaCheck.h"

class IDatabase;

// The model root's store on the process-wide data-access context's database (and on other
// database files for exchange); without a context it loads and saves nothing. Before a load the file is checked against the required tables and columns,
// so that a damaged or foreign file is refused with a message instead of giving an empty
// project.
class DatabaseModelStore : public IModelStore
{
public:
    explicit DatabaseModelStore(SchemaCheck schema);

    ModelLoadResult loadProject(int projectId, CCustomerInfo& customer, CProject& project,
                                EntityCollection<IMaterial>& materials) override;
    ModelLoadResult loadProjectFrom(CDatabase& database, int customerId, int projectId, bool withMaterials,
                                    CCustomerInfo& customer, CProject& project,
                                    EntityCollection<IMaterial>& materials) override;
    bool saveProject(CCustomerInfo& customer, CProject& project, std::vector<std::string>& messages) override;
    std::string problemIn(CDatabase& database) const override;
    bool saveTransferredProject(CDatabase& database, CCustomerInfo& customer, CProject& project,
                                ProjectTransferHelper& helper, bool flag) override;
    bool loadMaterials(EntityCollection<IMaterial>& materials) override;
    bool loadMaterials(CDatabase& database, EntityCollection<IMaterial>& materials) override;
    bool removeFromDeletedWithChildren(IEntity& entity) override;

private:
    struct Target;
    ModelLoadResult read(IDatabase& database, const Target& target, CCustomerInfo& customer, CProject& project,
                         EntityCollection<IMaterial>& materials);

    SchemaCheck m_schema;
};
