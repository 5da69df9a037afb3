#include "commands/CollectDeleteDimLineCommands.h"

#include "commands/CDeleteDimLineCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

bool isHole(int type) { return type == eHoleInEdge || type == eHoleInSurface; }
bool isFace(int type) { return type == eEdge || type == eSurface; }

// What a line end must name to measure to the entity: the hole itself, the face or a hole
// of it, or the item or anything it contains.
class Target
{
public:
    explicit Target(const IEntity& entity) : m_kind(entity.getType())
    {
        EntityGraphOperations::buildIdentifier(entity, m_identifier);
    }

    bool isReachedBy(const CDimensionLine& line) const
    {
        int vertex = 0;
        const std::unique_ptr<ItemIdentifier> start(line.convertStartPoint(vertex));
        const std::unique_ptr<ItemIdentifier> end(line.convertEndPoint(vertex));
        return names(*start) || names(*end);
    }

private:
    bool names(const ItemIdentifier& point) const
    {
        if (isHole(m_kind))
            return point.getType() == ItemIdentifier::eAttributeIdentifier && AttributeIdentifier(&point) == m_identifier;
        if (isFace(m_kind))
            return point.getType() != ItemIdentifier::eItemIdentifier
                   && FaceIdentifier(AttributeIdentifier(&point)) == FaceIdentifier(m_identifier);
        // The point's item walked up its containers to the entity's depth; the types tell
        // apart a door and a hardware item that share a path.
        const ItemIdentifier item(m_identifier);
        ItemIdentifier candidate(point);
        while (candidate.ids.size() > item.ids.size() && candidate.type != eProjectItem)
            candidate.convert2ParentIdent();
        return candidate == item;
    }

    int m_kind;
    AttributeIdentifier m_identifier;
};

std::vector<CDimensionLine*> linesAlreadyDeleted(const CNestedCommands& nested)
{
    std::vector<CDimensionLine*> lines;
    for (ICommand* command : nested.children()) {
        if (auto* deletion = dynamic_cast<CDeleteDimLineCommand*>(command)) {
            if (CDimensionLine* line = deletion->getDimLine())
                lines.push_back(line);
        }
    }
    return lines;
}

void collectFrom(IEntity& owner, const Target& target, std::vector<CDimensionLine*>& deleted, CNestedCommands& nested)
{
    auto* drawings = dynamic_cast<CDimensionDrawingMixinCollection*>(&owner);
    if (!drawings)
        return;
    ItemIdentifier ownerIdentifier;
    if (!EntityGraphOperations::buildIdentifier(owner, ownerIdentifier))
        return;
    for (const auto& drawingEntry : drawings->dimensionDrawings().liveElements()) {
        auto* drawing = dynamic_cast<CDimensionDrawing*>(drawingEntry.second.get());
        if (!drawing)
            continue;
        for (const auto& lineEntry : drawing->dimensionLines().liveElements()) {
            auto* line = static_cast<CDimensionLine*>(lineEntry.second.get());
            if (!target.isReachedBy(*line) || std::count(deleted.begin(), deleted.end(), line))
                continue;
            nested.pushCommand(new CDeleteDimLineCommand(ownerIdentifier, drawingEntry.first, lineEntry.first));
            deleted.push_back(line);
        }
    }
}

} // namespace

void CollectDeleteDimLineCommands(IEntity* entity, CNestedCommands* nested)
{
    CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (!entity || !nested || !project)
        return;
    const Target target(*entity);
    std::vector<CDimensionLine*> deleted = linesAlreadyDeleted(*nested);
    collectFrom(*project, target, deleted, *nested);
    project->forEachChild([&](IEntity& child) {
        collectFrom(child, target, deleted, *nested);
        return true;
    });
}
