#pragma once

// Stand-in for the model root's interface until the domain model's own lands: exactly the
// members the controller and its commands call, with the same names and meanings.

#include "Model/ItemIdentifier.h"
#include "Model/eHierarchyLevelType.h"

#include <vector>

class CAssembly;
class CBoard;
class CGraphicalOptions;
class CMaterial;
class CProject;
class IEntity;

class IModel
{
public:
    virtual ~IModel() = default;

    virtual CProject* getCurrentProject() const = 0;
    virtual eHierarchyLevelType getCurrentLevel() const = 0;
    virtual void setCurrentLevel(eHierarchyLevelType& level) = 0;
    virtual CGraphicalOptions* getGraphicalOptions() const = 0;
    virtual void load(int customerId, int projectId) = 0;
    virtual bool save() = 0;
    virtual CAssembly* getCurrentAssembly() const = 0;
    virtual CBoard* getCurrentBoard() const = 0;
    virtual ItemIdentifier getCurrentItemIdentifier() const = 0;
    virtual std::vector<ItemIdentifier> getCurrentSelection() const = 0;
    virtual IEntity* getCurrentContainerEntity() const = 0;
    virtual const ItemIdentifier& getCurrentContainer() const = 0;
    virtual void setCurrentContainer(const ItemIdentifier& container) = 0;
    virtual void setCurrentItemIdentifier(const ItemIdentifier& identifier) = 0;
    virtual void setCurrentSelection(const std::vector<ItemIdentifier>& selection) = 0;
    virtual IEntity* getCurrentItem() const = 0;
    virtual IEntity* getEntityFromId(const ItemIdentifier& identifier) const = 0;
    virtual int getCurrentUnits() const = 0;
    virtual CMaterial* getTexture(int materialId) const = 0;
};
