#pragma once

#include "Model/IModel.h"

#include <memory>
#include <string>

class CDatabase;
class ProjectTransferHelper;
class FaceIdentifier;
class AttributeIdentifier;

// The model root: the current customer and project with their tree, the materials, the
// spreadsheet filters, the graphical options, the editing level, the selection and the
// current container. It resolves identifiers to entities and loads and saves the project.
class CModel : public IModel
{
public:
    // Born with graphical options and filters, so a new project needs no load to have them.
    CModel();
    ~CModel() override;

    CCustomerInfo* getCurrentCustomerInfo() const override;
    CProject* getCurrentProject() const override;
    void setCurrentProject(CProject* project) override;
    // The model owns the customer and frees the one it replaces.
    void setCurrentCustomerInfo(std::unique_ptr<CCustomerInfo> customer);
    eHierarchyLevelType getCurrentLevel() const override;
    void setCurrentLevel(const eHierarchyLevelType& level) override;
    CGraphicalOptions* getGraphicalOptions() const override;
    // Loads through the installed store (ModelStore); a connection the caller opened stays open.
    ModelLoadResult load(int customerId, int projectId) override;
    bool load_from_db(CDatabase* database, int customerId, int projectId, bool suppressTextures);
    bool save() override;
    // The project as new rows of another database (an exchange); false without a project.
    bool save_to_db(CDatabase* database, ProjectTransferHelper* helper, bool flag);
    const IdToMaterialMap& getMaterials() const override;
    EntityCollection<IMaterial>& getTextures() override;
    CMaterial* getTexture(int id) const override;
    CAssembly* getCurrentAssembly() const override;
    CDoor* getCurrentDoor() const override;
    CDrawer* getCurrentDrawer() const override;
    CHardware* getCurrentHardware() const override;
    CBoard* getCurrentBoardInAssembly() const override;
    CBoard* getCurrentBoard() const override;
    void forEach(const EntityVisitor& visitor) override;
    SHFilter* getFilterByType(eSpreadsheetType type) const override;
    bool getInitialLoadStarted() const override;
    void setInitialLoadStarted(bool started) override;
    void loadTextures() override;
    void loadTextures(CDatabase* database);
    ItemIdentifier getCurrentItemIdentifier() const override;
    std::vector<ItemIdentifier> getCurrentSelection() const override;
    IEntity* getCurrentContainerEntity() const override;
    ItemIdentifier getCurrentContainer() const override;
    void setCurrentContainer(const ItemIdentifier& container) override;
    void setCurrentItemIdentifier(const ItemIdentifier& identifier) override;
    void setCurrentSelection(const std::vector<ItemIdentifier>& selection) override;
    IEntity* getCurrentItem() const override;
    void setCurrentItem(IEntity* entity) override;
    IEntity* getEntityFromId(const ItemIdentifier& identifier) const override;
    bool removeFromDeletedWithChildren(IEntity* entity) override;
    eUnits getCurrentUnits() const override;

    void resetFilters();
    // What the last save could not store (drawings of too deeply nested owners), for the user.
    const std::vector<std::string>& getSaveMessages() const;

    IEntity* getItemEntityFromId(const ItemIdentifier& identifier) const;
    IEntity* getFaceEntityFromId(const FaceIdentifier& identifier) const;
    IEntity* getAttributeEntityFromId(const AttributeIdentifier& identifier) const;

private:
    void updateCurrentChain(const ItemIdentifier& identifier);
    void replaceCustomerAndProject();
    void fillMaterialMap();
    void selectLoadedAssembly();

    std::unique_ptr<CCustomerInfo> m_customer;
    std::unique_ptr<CProject> m_project;
    std::map<eSpreadsheetType, std::unique_ptr<SHFilter>> m_filters;
    std::unique_ptr<CGraphicalOptions> m_graphicalOptions;
    eHierarchyLevelType m_currentLevel = eProjectLevel;
    EntityCollection<IMaterial> m_textures;
    IdToMaterialMap m_materials;
    bool m_initialLoadStarted = false;
    std::vector<ItemIdentifier> m_currentSelection;
    ItemIdentifier m_currentContainer;
    std::vector<std::string> m_saveMessages;
};
