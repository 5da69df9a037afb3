/*
 * Holds the values and edge ids of an apply as plain state: the setters check nothing, and the
 * getters return what was last put in.
 */
#include "Forms/ContouringHandler.h"

ContouringHandler::ContouringHandler() = default;

ContouringHandler::~ContouringHandler() = default;

bool ContouringHandler::isHoleEditor() const
{
    return false;
}

void ContouringHandler::updateHoles(GraphicsHolder*, render::Board*, CContouring*) {}

double ContouringHandler::getV() const
{
    return m_v;
}

void ContouringHandler::setV(double v)
{
    m_v = v;
}

double ContouringHandler::getBoardLength() const
{
    return m_boardLength;
}

void ContouringHandler::setBoardLength(double length)
{
    m_boardLength = length;
}

// Refers to the live list, so a later addSelectedEdge or clearSelectedEdgeIds changes it and
// invalidates iterators into it.
const std::vector<int>& ContouringHandler::getSelectedEdgeIds() const
{
    return m_selectedEdgeIds;
}

int ContouringHandler::getSelectedEdgesCount() const
{
    return static_cast<int>(m_selectedEdgeIds.size());
}

void ContouringHandler::addSelectedEdge(int edgeId)
{
    m_selectedEdgeIds.push_back(edgeId);
}

void ContouringHandler::clearSelectedEdgeIds()
{
    m_selectedEdgeIds.clear();
}
