#pragma once

#include "Model/CEdge.h"
#include "Model/CKindMixinCollection.h"

#include <utility>
#include <vector>

// The edges of a board and their outline order: the collection owns the edges, the order
// list (model id, edge) only orders them. Lookups through the list go by model id, so an
// entry whose edge has left the collection reads as no edge.
class CEdgeMixinCollection : public CKindMixinCollection<IEdge, CEdge>
{
public:
    using OrderList = std::vector<std::pair<int, IEdge*>>;

    using CKindMixinCollection::CKindMixinCollection;

    // Appends the edge to the outline; -1 when refused.
    int insertEdge(CEdge* edge);
    // Inserts before the element at position; a negative position counts back from the end
    // (-1 appends).
    int insertEdge(CEdge* edge, int position);
    void deleteEdge(int id);
    // Empties the collection and the order list together.
    void clearEdges();

    CEdge* getEdgeByID(int id) const { return elementByID(id); }
    CEdge* getEdgeByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CEdge* getCurrentEdge(int& id) const { return currentElement(id); }
    CEdge* getEdgeByIndex(int position) const;
    CEdge* getEdgeByIndex(int position, int& id) const;
    CEdge* getEdgeByEdgesIndex(int index) const;
    int getCurrentEdgeIndex() const;

    SelectableEntityCollection<IEdge>& edges() { return m_collection; }
    const SelectableEntityCollection<IEdge>& edges() const { return m_collection; }
    const OrderList& edgeOrder() const { return m_order; }
    int edgeOrderCount() const { return static_cast<int>(m_order.size()); }

protected:
    OrderList m_order;
};
