/*
 * Turns a tree of entities into nested row data by recursion: a container is asked by dynamic_cast
 * which collections it offers, and each child container found is built in the same way. Boards end
 * the recursion, so the material filter on them decides which containers remain.
 */
#include "OTVNodeBuilder.h"

#include "Model/CAssemblyMixinCollection.h"
#include "Model/CBoardMixinCollection.h"
#include "Model/CDoorMixinCollection.h"
#include "Model/CDrawerMixinCollection.h"
#include "Model/CHardwareMixinCollection.h"
#include "Model/IBoard.h"
#include "Model/IEntityIdentity.h"

namespace {

ItemIdentifier identifierOf(const IEntity& entity)
{
    // An entity without an identity yields a default-constructed identifier.
    ItemIdentifier identifier;
    if (const auto* identity = dynamic_cast<const IEntityIdentity*>(&entity))
        identity->getIdentifier(&identifier);
    return identifier;
}

bool optimizedMark(const CBoard& board)
{
    const QVariant mark = board.getAuxiliaryData(kOptimizedBoardDataKey);
    // The type is checked first because toBool() would also accept a number such as 1 or the text
    // "true"; here just a stored bool counts.
    return mark.userType() == QMetaType::Bool && mark.toBool();
}

} // namespace

OTVNodeBuilder::OTVNodeBuilder(std::set<int> materialIds) : m_materialIds(std::move(materialIds)) {}

std::vector<OTVTreeModel::NodeData> OTVNodeBuilder::build(const IEntity& container) const
{
    std::vector<OTVTreeModel::NodeData> rows;
    addContainers<CAssemblyMixinCollection>(container, rows);
    addContainers<CDoorMixinCollection>(container, rows);
    addContainers<CDrawerMixinCollection>(container, rows);
    addContainers<CHardwareMixinCollection>(container, rows);
    addBoards(container, rows);
    return rows;
}

template <class Collection>
void OTVNodeBuilder::addContainers(const IEntity& container, std::vector<OTVTreeModel::NodeData>& rows) const
{
    // An entity that doesn't offer this collection adds nothing, which lets build() try each kind
    // in turn.
    const auto* kind = dynamic_cast<const Collection*>(&container);
    if (!kind)
        return;
    for (const auto* child : kind->collection().toStdVector()) {
        OTVTreeModel::NodeData row;
        row.name = QString::fromStdString(child->getName());
        row.identifier = identifierOf(*child);
        row.children = build(*child);
        // Tested after the recursion, so pruning works from the bottom up: a drawer without listed
        // boards is dropped, and then an assembly that held nothing but that drawer. It also keeps
        // an empty container from reaching the tree model, which treats a node without children as
        // a leaf.
        if (!row.children.empty())
            rows.push_back(std::move(row));
    }
}

void OTVNodeBuilder::addBoards(const IEntity& container, std::vector<OTVTreeModel::NodeData>& rows) const
{
    const auto* kind = dynamic_cast<const CBoardMixinCollection*>(&container);
    if (!kind)
        return;
    for (const IBoard* element : kind->collection().toStdVector()) {
        const auto* board = dynamic_cast<const CBoard*>(element);
        if (!board || !m_materialIds.count(board->getTextureId()))
            continue;
        OTVTreeModel::NodeData row;
        row.name = QString::fromStdString(board->getName());
        row.identifier = identifierOf(*board);
        row.dimensions = board->getDimensions();
        row.thickness = board->getBoardThicknessDirection();
        row.optimized = optimizedMark(*board);
        rows.push_back(std::move(row));
    }
}
