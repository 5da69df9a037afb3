/*
 * Answers the contour dialog as a hole editor and passes its preview requests on to the wall
 * drawing when both a holder and a board are given.
 */
#include "ui/holes/HoleContouringHandler.h"

#include "Scene/HoleWallPreview.h"

HoleContouringHandler::HoleContouringHandler(const AttributeIdentifier& hole, bool inEdge)
    : m_hole(hole), m_inEdge(inEdge)
{
}

bool HoleContouringHandler::isHoleEditor() const
{
    return true;
}

void HoleContouringHandler::updateHoles(GraphicsHolder* holder, render::Board* board, CContouring* contouring)
{
    if (holder && board)
        HoleWallPreview::draw(*holder, *board, m_hole, m_inEdge, contouring);
}
