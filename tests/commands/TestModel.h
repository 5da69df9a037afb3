/*
 * Keeps one project, a hierarchy level, a selection and a container in memory and turns
 * identifiers into live entities by walking down the project tree. Setters store identifiers, not
 * pointers, so the current item is looked up again on each call and follows whatever commands have
 * done to the tree. Nothing resolves until load or setProject has supplied a project; before that
 * the lookups give null. Loads and saves leave a trace in the public members, which a test can
 * read or preset.
 */
#pragma once

// A model root over a real project tree, with the members the controller and its commands
// call. Loading builds the realistic fixture project; saving succeeds unless told to fail.

#include "../model/ProjectFixture.h"

#include "commands/IModel.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CGraphicalOptions.h"
#include "Model/CHoleMixinCollection.h"
#include "Model/EntityGraphOperations.h"

#include <algorithm>
#include <memory>

class TestModel : public IModel
{
public:
    void setProject(std::unique_ptr<CProject> project) { m_project = std::move(project); }

    CProject* getCurrentProject() const override { return m_project.get(); }
    eHierarchyLevelType getCurrentLevel() const override { return m_level; }
    void setCurrentLevel(eHierarchyLevelType& level) override { m_level = level; }
    CGraphicalOptions* getGraphicalOptions() const override { return m_options.get(); }

    void load(int customerId, int projectId) override
    {
        // The ids are recorded but do not steer the load: the same fixture tree is built for any
        // pair.
        loadedIds = {customerId, projectId};
        ProjectFixture fixture;
        // Takes the tree out of the local fixture before that goes out of scope. The assignment
        // destroys the previous project, so entity pointers obtained earlier dangle, while level,
        // selection and container keep their values.
        m_project = std::move(fixture.project);
    }

    bool save() override
    {
        // Counts attempts, so a save that is told to fail is counted too.
        ++saves;
        return saveSucceeds;
    }

    CAssembly* getCurrentAssembly() const override
    {
        int id = -1;
        return m_project ? m_project->getCurrentAssembly(id) : nullptr;
    }

    CBoard* getCurrentBoard() const override
    {
        int id = -1;
        CAssembly* assembly = getCurrentAssembly();
        // Relies on the order of the level enumerators: levels past eBoardInAssemblyLevel give
        // null even if the assembly has a current board.
        return assembly && m_level <= eBoardInAssemblyLevel ? assembly->getCurrentBoard(id) : nullptr;
    }

    ItemIdentifier getCurrentItemIdentifier() const override
    {
        ItemIdentifier identifier;
        // The identifier is built from the entity, not copied from the selection. With no item,
        // several items or one that no longer resolves, the default-constructed identifier is
        // returned.
        if (IEntity* item = getCurrentItem())
            EntityGraphOperations::buildIdentifier(*item, identifier);
        return identifier;
    }

    std::vector<ItemIdentifier> getCurrentSelection() const override { return m_selection; }
    IEntity* getCurrentContainerEntity() const override { return getEntityFromId(m_container); }
    const ItemIdentifier& getCurrentContainer() const override { return m_container; }
    void setCurrentContainer(const ItemIdentifier& container) override { m_container = container; }

    // Passes through the same filter as a list, so an identifier that names nothing leaves the
    // selection empty.
    void setCurrentItemIdentifier(const ItemIdentifier& identifier) override { setCurrentSelection({identifier}); }

    void setCurrentSelection(const std::vector<ItemIdentifier>& selection) override
    {
        m_selection.clear();
        for (const ItemIdentifier& item : selection) {
            // An identifier needs a valid type and at least one id; the project is the exception,
            // as it has no ids. Duplicates are dropped and the first occurrence keeps its place:
            // {A, invalid, B, A} is stored as {A, B}.
            const bool names = item.type != eInvalidItem && (!item.ids.empty() || item.type == eProjectItem);
            if (names && std::find(m_selection.begin(), m_selection.end(), item) == m_selection.end())
                m_selection.push_back(item);
        }
    }

    IEntity* getCurrentItem() const override
    {
        // A multiple selection has no current item, just like an empty one.
        return m_selection.size() == 1 ? getEntityFromId(m_selection.front()) : nullptr;
    }

    // Works from the outside in: a hole first resolves its face and a face first resolves its
    // item, each through a recursive call with the shorter identifier. A null from an inner step
    // passes through the dynamic_cast as null, so a missing parent ends in null.
    IEntity* getEntityFromId(const ItemIdentifier& identifier) const override
    {
        switch (identifier.getType()) {
        case ItemIdentifier::eAttributeIdentifier: {
            // The downcast is valid because getType() has just reported this kind of identifier.
            const auto& hole = static_cast<const AttributeIdentifier&>(identifier);
            auto* holes = dynamic_cast<CHoleMixinCollection*>(getEntityFromId(FaceIdentifier(hole)));
            // The ids lie in the order item, face, hole. With two item ids and one face id, the
            // hole id is ids[3].
            const int id = at(hole, hole.itemCount + hole.faceCount);
            return holes ? holes->getHoleByID(id) : nullptr;
        }
        case ItemIdentifier::eFaceIdentifier: {
            const auto& face = static_cast<const FaceIdentifier&>(identifier);
            IEntity* item = getEntityFromId(ItemIdentifier(face));
            // The face id follows the item ids, so a board in an assembly (two ids) has it at
            // ids[2].
            const int id = at(face, face.itemCount);
            if (face.faceType == eEdge)
                if (auto* edges = dynamic_cast<CEdgeMixinCollection*>(item))
                    return edges->getEdgeByID(id);
            if (face.faceType == eSurface)
                if (auto* surfaces = dynamic_cast<CSurfaceMixinCollection*>(item))
                    return surfaces->getSurfaceByID(id);
            return nullptr;
        }
        default:
            return itemFromId(identifier);
        }
    }

    int getCurrentUnits() const override { return m_project ? static_cast<int>(m_project->getUnits()) : 1; }
    CMaterial* getTexture(int) const override { return nullptr; }

    int saves = 0;
    bool saveSucceeds = true;
    std::pair<int, int> loadedIds{-1, -1};

private:
    // An identifier with too few ids yields -1 here instead of reading past the end of the vector.
    static int at(const ItemIdentifier& identifier, int index)
    {
        return index >= 0 && index < static_cast<int>(identifier.ids.size())
                   ? identifier.ids[static_cast<std::size_t>(index)]
                   : -1;
    }

    // The type decides how many ids are read. For eBoardInDoor with ids {0, 2, 1} the path is
    // assembly 0, door 2 in it, board 1 in that door.
    IEntity* itemFromId(const ItemIdentifier& id) const
    {
        if (!m_project || id.type == eInvalidItem)
            return nullptr;
        if (id.type == eProjectItem)
            return m_project.get();
        CAssembly* assembly = m_project->getAssemblyByID(at(id, 0));
        if (!assembly)
            return nullptr;
        switch (id.type) {
        case eAssemblyItem: return assembly;
        case eBoardInAssembly: return assembly->getBoardByID(at(id, 1));
        case eHardwareInAssembly: return assembly->getHardwareByID(at(id, 1));
        case eDoorInAssembly: return assembly->getDoorByID(at(id, 1));
        case eDrawerInAssembly: return assembly->getDrawerByID(at(id, 1));
        case eBoardInDoor: return inside<CBoardMixinCollection>(assembly->getDoorByID(at(id, 1)), at(id, 2));
        case eHardwareInDoor: return hardwareIn(assembly->getDoorByID(at(id, 1)), at(id, 2));
        case eBoardInDrawer: return inside<CBoardMixinCollection>(assembly->getDrawerByID(at(id, 1)), at(id, 2));
        case eHardwareInDrawer: return hardwareIn(assembly->getDrawerByID(at(id, 1)), at(id, 2));
        case eBoardInHardware:
            return inside<CBoardMixinCollection>(assembly->getHardwareByID(at(id, 1)), at(id, 2));
        case eBoardInHardwareInDoor:
            // One level deeper than the cases above: ids[1] is the door, ids[2] the hardware in it
            // and ids[3] the board in that hardware.
            return inside<CBoardMixinCollection>(hardwareIn(assembly->getDoorByID(at(id, 1)), at(id, 2)), at(id, 3));
        case eBoardInHardwareInDrawer:
            return inside<CBoardMixinCollection>(hardwareIn(assembly->getDrawerByID(at(id, 1)), at(id, 2)),
                                                 at(id, 3));
        default: return nullptr;
        }
    }

    // Accepts a null container or one that is not a Collection and answers null, which lets the
    // nested lookups be chained without checks in between.
    template <class Collection>
    static IEntity* inside(IEntity* container, int id)
    {
        auto* boards = dynamic_cast<Collection*>(container);
        return boards ? boards->getBoardByID(id) : nullptr;
    }

    // Returns the concrete type so that the result can serve as the container of a further
    // inside() call.
    static CHardware* hardwareIn(IEntity* container, int id)
    {
        auto* hardware = dynamic_cast<CHardwareMixinCollection*>(container);
        return hardware ? hardware->getHardwareByID(id) : nullptr;
    }

    std::unique_ptr<CProject> m_project;
    // Exists from construction, so callers get options even without a project.
    std::unique_ptr<CGraphicalOptions> m_options = std::make_unique<CGraphicalOptions>();
    eHierarchyLevelType m_level = eProjectLevel;
    std::vector<ItemIdentifier> m_selection;
    // Starts at the project, which itemFromId resolves without ids.
    ItemIdentifier m_container{eProjectItem, {}};
};
