#pragma once

#include "Model/EntityCollection.h"
#include "Model/EntityVisitor.h"
#include "Model/IMaterial.h"
#include "Model/ItemIdentifier.h"
#include "Model/ModelLoadResult.h"
#include "Model/eHierarchyLevelType.h"
#include "Model/eUnits.h"
#include "Model/SHFilter.h"
#include "Model/eSpreadsheetType.h"

#include <QObject>

#include <map>
#include <vector>

class CAssembly;
class CBoard;
class CCustomerInfo;
class CDoor;
class CDrawer;
class CGraphicalOptions;
class CHardware;
class CMaterial;
class CProject;
class IEntity;

// The one object through which the rest of the system reaches the model.
class IModel : public QObject
{
    Q_OBJECT

public:
    using IdToMaterialMap = std::map<int, CMaterial*>;

    virtual CCustomerInfo* getCurrentCustomerInfo() const = 0;
    virtual CProject* getCurrentProject() const = 0;
    virtual void setCurrentProject(CProject* project) = 0;
    virtual eHierarchyLevelType getCurrentLevel() const = 0;
    virtual void setCurrentLevel(const eHierarchyLevelType& level) = 0;
    virtual CGraphicalOptions* getGraphicalOptions() const = 0;
    virtual ModelLoadResult load(int customerId, int projectId) = 0;
    virtual bool save() = 0;
    virtual const IdToMaterialMap& getMaterials() const = 0;
    virtual EntityCollection<IMaterial>& getTextures() = 0;
    virtual CMaterial* getTexture(int id) const = 0;
    virtual CAssembly* getCurrentAssembly() const = 0;
    virtual CDoor* getCurrentDoor() const = 0;
    virtual CDrawer* getCurrentDrawer() const = 0;
    virtual CHardware* getCurrentHardware() const = 0;
    virtual CBoard* getCurrentBoardInAssembly() const = 0;
    virtual CBoard* getCurrentBoard() const = 0;
    virtual void forEach(const EntityVisitor& visitor) = 0;
    virtual SHFilter* getFilterByType(eSpreadsheetType type) const = 0;
    virtual bool getInitialLoadStarted() const = 0;
    virtual void setInitialLoadStarted(bool started) = 0;
    virtual void loadTextures() = 0;
    virtual ItemIdentifier getCurrentItemIdentifier() const = 0;
    virtual std::vector<ItemIdentifier> getCurrentSelection() const = 0;
    virtual IEntity* getCurrentContainerEntity() const = 0;
    virtual ItemIdentifier getCurrentContainer() const = 0;
    virtual void setCurrentContainer(const ItemIdentifier& container) = 0;
    virtual void setCurrentItemIdentifier(const ItemIdentifier& identifier) = 0;
    virtual void setCurrentSelection(const std::vector<ItemIdentifier>& selection) = 0;
    virtual IEntity* getCurrentItem() const = 0;
    virtual void setCurrentItem(IEntity* entity) = 0;
    // Face and attribute identifiers are told apart by their class: pass them as they are.
    virtual IEntity* getEntityFromId(const ItemIdentifier& identifier) const = 0;
    virtual bool removeFromDeletedWithChildren(IEntity* entity) = 0;
    virtual eUnits getCurrentUnits() const = 0;
};
