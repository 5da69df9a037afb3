#pragma once

#include "Model/CDimensionLine.h"
#include "Model/CKindMixinCollection.h"

#include <memory>
#include <vector>

// The lines of a dimension drawing.
class CDimensionLineMixinCollection : public CKindMixinCollection<IDimensionLine, CDimensionLine>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    // The line's parent becomes the owner and it becomes current; -1 when refused (destroyed).
    int insertDimensionLine(CDimensionLine* element, int id) { return insertElement(element, id); }
    CDimensionLine* getDimensionLineByID(int id) const { return elementByID(id); }
    CDimensionLine* getDimensionLineByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CDimensionLine* getCurrentDimensionLine(int& id) const { return currentElement(id); }

    // Every live line with an end point on the item or on anything inside it.
    void collectByItemIdentifier(const ItemIdentifier& item, std::vector<CDimensionLine*>& lines) const
    {
        for (const auto& entry : m_collection.liveElements()) {
            auto* line = static_cast<CDimensionLine*>(entry.second.get());
            int vertex = 0;
            const std::unique_ptr<ItemIdentifier> start(line->convertStartPoint(vertex));
            const std::unique_ptr<ItemIdentifier> end(line->convertEndPoint(vertex));
            if (isAtOrBelow(*start, item) || isAtOrBelow(*end, item))
                lines.push_back(line);
        }
    }

    SelectableEntityCollection<IDimensionLine>& dimensionLines() { return m_collection; }
    const SelectableEntityCollection<IDimensionLine>& dimensionLines() const { return m_collection; }

private:
    // Walks the point's item up its containers to the item's depth; the types tell apart a
    // door and a hardware item that share a path.
    static bool isAtOrBelow(const ItemIdentifier& point, const ItemIdentifier& item)
    {
        ItemIdentifier candidate(point);
        while (candidate.ids.size() > item.ids.size() && candidate.type != eProjectItem)
            candidate.convert2ParentIdent();
        return candidate == item;
    }
};
