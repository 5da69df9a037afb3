#pragma once

#include <map>
#include <set>

class CBoard;
class IEntity;

// A walk's visitor that groups boards by the material id they have now. With a container only
// the container's own boards count: those of its doors, drawers and hardware belong to them.
class BuildMaterialMapDelegate
{
public:
    // Null groups every board the walk meets.
    explicit BuildMaterialMapDelegate(IEntity* container = nullptr) : m_container(container) {}

    bool operator()(IEntity& entity);

    const std::map<int, std::set<CBoard*>>& materialsToBoards() const { return m_materialsToBoards; }
    const std::map<CBoard*, int>& boardToMaterial() const { return m_boardToMaterial; }

private:
    IEntity* m_container;
    std::map<int, std::set<CBoard*>> m_materialsToBoards;
    std::map<CBoard*, int> m_boardToMaterial;
};
