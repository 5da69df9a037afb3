#include "Model/CEdgeMixinCollection.h"

#include <algorithm>

int CEdgeMixinCollection::insertEdge(CEdge* edge)
{
    return insertEdge(edge, -1);
}

int CEdgeMixinCollection::insertEdge(CEdge* edge, int position)
{
    const int id = insertElement(edge, -1);
    if (id < 0)
        return id;
    const int count = static_cast<int>(m_order.size());
    int at = position >= 0 ? std::min(position, count) : std::max(0, count + 1 + position);
    m_order.insert(m_order.begin() + at, {id, edge});
    return id;
}

void CEdgeMixinCollection::deleteEdge(int id)
{
    const auto found = std::find_if(m_order.begin(), m_order.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (found != m_order.end())
        m_order.erase(found);
    m_collection.deleteElem(id);
}

CEdge* CEdgeMixinCollection::getEdgeByIndex(int position) const
{
    int id = -1;
    return getEdgeByIndex(position, id);
}

CEdge* CEdgeMixinCollection::getEdgeByIndex(int position, int& id) const
{
    if (position < 0 || position >= static_cast<int>(m_order.size()))
        return nullptr;
    id = m_order[static_cast<std::size_t>(position)].first;
    return elementByID(id);
}

CEdge* CEdgeMixinCollection::getEdgeByEdgesIndex(int index) const
{
    for (const auto& entry : m_order) {
        CEdge* edge = elementByID(entry.first);
        if (edge && edge->getIndex() == index)
            return edge;
    }
    return nullptr;
}

void CEdgeMixinCollection::clearEdges()
{
    m_order.clear();
    m_collection.clear();
}

int CEdgeMixinCollection::getCurrentEdgeIndex() const
{
    const int current = m_collection.getCurrentId();
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        if (m_order[i].first == current)
            return static_cast<int>(i);
    }
    return -1;
}
