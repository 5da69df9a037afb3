#pragma once

#include "OTVTreeModel.h"

#include <set>
#include <vector>

class IEntity;

// The parts tree's rows from a project: its containers in kind order (assemblies, doors,
// drawers, hardware), each only when it holds a listed board, then its boards whose material
// is among the listed ones.
class OTVNodeBuilder
{
public:
    explicit OTVNodeBuilder(std::set<int> materialIds);

    std::vector<OTVTreeModel::NodeData> build(const IEntity& container) const;

private:
    template <class Collection>
    void addContainers(const IEntity& container, std::vector<OTVTreeModel::NodeData>& rows) const;
    void addBoards(const IEntity& container, std::vector<OTVTreeModel::NodeData>& rows) const;

    std::set<int> m_materialIds;
};
