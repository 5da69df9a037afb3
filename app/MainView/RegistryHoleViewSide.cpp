/*
 * Answers hole geometry queries from the registry's render objects and falls back to the model
 * when a board has none there. Each query looks the board up afresh, so its answer follows the
 * registry's current content.
 */
#include "MainView/RegistryHoleViewSide.h"

#include "Scene/GraphicsHolder.h"
#include "Model/CBoard.h"

#include "Board.h"
#include "OuterContour.h"

// Keeps only a reference, so the registry must outlive this object.
RegistryHoleViewSide::RegistryHoleViewSide(const GraphicsHolder& registry) : m_registry(registry) {}

render::Board* RegistryHoleViewSide::shownBoard(const ItemIdentifier& board) const
{
    return m_registry.getItem<render::Board>(board);
}

render::Hole* RegistryHoleViewSide::shownHole(const AttributeIdentifier& hole) const
{
    return m_registry.getAttribute(hole);
}

// Null when the board yields no identifier or the registry finds no render board; callers take
// either as the cue to ask m_model.
render::Board* RegistryHoleViewSide::shownBoard(const CBoard& board) const
{
    ItemIdentifier id;
    return board.getIdentifier(&id) ? shownBoard(id) : nullptr;
}

std::vector<Ogre::Vector2> RegistryHoleViewSide::faceOutline(const CBoard& board) const
{
    if (render::Board* view = shownBoard(board))
        return view->outline().getPoints();
    return m_model.faceOutline(board);
}

Ogre::Vector2 RegistryHoleViewSide::prevEdgeOffset(const CBoard& board, int edge) const
{
    render::Board* view = shownBoard(board);
    return view ? view->getPrevEdgeOffset(edge) : m_model.prevEdgeOffset(board, edge);
}

Ogre::Vector2 RegistryHoleViewSide::nextEdgeOffset(const CBoard& board, int edge) const
{
    render::Board* view = shownBoard(board);
    return view ? view->getNextEdgeOffset(edge) : m_model.nextEdgeOffset(board, edge);
}
