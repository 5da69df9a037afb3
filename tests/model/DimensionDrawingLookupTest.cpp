/*
 * Checks the two lookups that lead to a container's dimension drawings, one starting from the
 * model's current level and one from an item identifier. A stub model answers both with entities
 * of a ProjectFixture, and a test steers it by assigning its level or filling its identifier map.
 * The stub's setters and loaders have empty or fixed bodies, so a lookup sees just what the test
 * arranged. Results are compared by address, so the fixture must outlive the model that refers to
 * it.
 */
#include "ProjectFixture.h"

#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A model root that answers its current level and the fixture's current items.
class LevelModel : public IModel
{
public:
    explicit LevelModel(ProjectFixture& f) : m_fixture(f) {}

    // Tests write this field directly, because setCurrentLevel has an empty body and would leave
    // the level as it was.
    eHierarchyLevelType level = eProjectLevel;

    CProject* getCurrentProject() const override { return m_fixture.project.get(); }
    eHierarchyLevelType getCurrentLevel() const override { return level; }
    CAssembly* getCurrentAssembly() const override { return m_fixture.assembly; }
    CDoor* getCurrentDoor() const override { return m_fixture.door; }
    CDrawer* getCurrentDrawer() const override { return m_fixture.drawer; }
    // One hinge and one side board answer whichever parent the level names, so the table below
    // expects the same pointer for hardware in an assembly, a door or a drawer.
    CHardware* getCurrentHardware() const override { return m_fixture.hinge; }
    CBoard* getCurrentBoard() const override { return m_fixture.side; }
    IEntity* getEntityFromId(const ItemIdentifier& identifier) const override
    {
        // An identifier that was not registered gives null. Looking up with find keeps the method
        // const and adds no empty entry, as operator[] would.
        const auto found = entities.find(identifier);
        return found == entities.end() ? nullptr : found->second;
    }

    // The pointers are borrowed from the fixture, which still owns the entities. Keys compare by
    // value, so a separately built but equal identifier finds the same entry.
    std::map<ItemIdentifier, IEntity*> entities;

    CCustomerInfo* getCurrentCustomerInfo() const override { return nullptr; }
    void setCurrentProject(CProject*) override {}
    void setCurrentLevel(const eHierarchyLevelType&) override {}
    CGraphicalOptions* getGraphicalOptions() const override { return nullptr; }
    ModelLoadResult load(int, int) override { return {}; }
    bool save() override { return false; }
    const IdToMaterialMap& getMaterials() const override { return m_materials; }
    EntityCollection<IMaterial>& getTextures() override { return m_textures; }
    CMaterial* getTexture(int) const override { return nullptr; }
    CBoard* getCurrentBoardInAssembly() const override { return nullptr; }
    void forEach(const EntityVisitor&) override {}
    SHFilter* getFilterByType(eSpreadsheetType) const override { return nullptr; }
    bool getInitialLoadStarted() const override { return false; }
    void setInitialLoadStarted(bool) override {}
    void loadTextures() override {}
    ItemIdentifier getCurrentItemIdentifier() const override { return {}; }
    std::vector<ItemIdentifier> getCurrentSelection() const override { return {}; }
    IEntity* getCurrentContainerEntity() const override { return nullptr; }
    ItemIdentifier getCurrentContainer() const override { return {}; }
    void setCurrentContainer(const ItemIdentifier&) override {}
    void setCurrentItemIdentifier(const ItemIdentifier&) override {}
    void setCurrentSelection(const std::vector<ItemIdentifier>&) override {}
    IEntity* getCurrentItem() const override { return nullptr; }
    void setCurrentItem(IEntity*) override {}
    bool removeFromDeletedWithChildren(IEntity*) override { return false; }
    eUnits getCurrentUnits() const override { return eUnits::eMetric; }

private:
    ProjectFixture& m_fixture;
    // Both containers stay empty. They exist so that the accessors returning references have an
    // object to refer to.
    IdToMaterialMap m_materials;
    EntityCollection<IMaterial> m_textures;
};

} // namespace

TEST(DimensionDrawingLookup, TheCurrentLevelNamesTheContainerWhoseDrawingsAreEdited)
{
    ProjectFixture f;
    LevelModel model(f);
    // Levels are held as int so that -1, which is no named level, can sit in the same table. The
    // last two rows expect null, for the invalid level and for an unknown number.
    const std::vector<std::pair<int, IEntity*>> cases = {
        {eProjectLevel, f.project.get()},  {eAssemblyLevel, f.assembly},       {eDoorLevel, f.door},
        {eDrawerLevel, f.drawer},          {eHardwareInAssemblyLevel, f.hinge}, {eHardwareInDoorLevel, f.hinge},
        {eHardwareInDrawerLevel, f.hinge}, {eBoardInAssemblyLevel, f.side},     {eBoardInHardwareInDoorLevel, f.side},
        {eBoardInHardwareLevel, f.side},   {eInvalidLevel, nullptr},            {-1, nullptr},
    };
    for (const auto& [level, container] : cases) {
        model.level = static_cast<eHierarchyLevelType>(level);
        EXPECT_EQ(getDrawingEntity(&model), container) << level;
        // A dynamic_cast of a null pointer gives null, so this one expectation also covers the
        // rows without a container.
        EXPECT_EQ(getDrawingCollection(&model), dynamic_cast<CDimensionDrawingMixinCollection*>(container)) << level;
    }
    EXPECT_EQ(getDrawingCollection(nullptr), nullptr);
}

TEST(DimensionDrawingLookup, AnIdentifierNamesTheDrawingsOfItsEntityWhenItHoldsAny)
{
    ProjectFixture f;
    LevelModel model(f);
    ItemIdentifier panel(0, 0, 0, eBoardInDoor);
    ItemIdentifier hinge(0, 0, eHardwareInAssembly);
    ItemIdentifier wall(1, 2, eBoardInAssembly);
    ItemIdentifier missing(9, eAssemblyItem);
    // The map ties identifiers to entities by hand, so the numbers need not match the fixture:
    // wall is written as 1, 2 but leads to the wall with id 0. The identifier called missing is
    // left out on purpose.
    model.entities = {{panel, f.door->getBoardByID(0)},
                      {hinge, f.hinge},
                      {wall, f.project->walls().getElemByID(0)}};
    EXPECT_EQ(getDrawingCollection(&model, &panel), f.door->getBoardByID(0));
    EXPECT_EQ(getDrawingCollection(&model, &hinge), f.hinge);
    // A wall holds no drawings.
    EXPECT_EQ(getDrawingCollection(&model, &wall), nullptr);
    EXPECT_EQ(getDrawingCollection(&model, &missing), nullptr);
    EXPECT_EQ(getDrawingCollection(&model, nullptr), nullptr);
}
