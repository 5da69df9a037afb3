/*
 * Answers with null or zero whatever needs a view, and builds the outline afresh from the board on
 * each call.
 */
#include "Tools/ModelHoleViewSide.h"

#include "Tools/ScratchBoard.h"

#include "OuterContour.h"

render::Board* ModelHoleViewSide::shownBoard(const ItemIdentifier&) const
{
    return nullptr;
}

render::Hole* ModelHoleViewSide::shownHole(const AttributeIdentifier&) const
{
    return nullptr;
}

std::vector<Ogre::Vector2> ModelHoleViewSide::faceOutline(const CBoard& board) const
{
    render::OuterContour outline;
    ScratchBoard::fillOutline(board, outline);
    // The outline has to be filled before it is tessellated, and its points are read last.
    outline.tesselate();
    return outline.getPoints();
}

Ogre::Vector2 ModelHoleViewSide::prevEdgeOffset(const CBoard&, int) const
{
    return Ogre::Vector2::ZERO;
}

Ogre::Vector2 ModelHoleViewSide::nextEdgeOffset(const CBoard&, int) const
{
    return Ogre::Vector2::ZERO;
}
