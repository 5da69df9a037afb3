#pragma once

#include "Tools/IHoleViewSide.h"

// The view side while no views are shown: nothing registered, the outline from the model
// board's own points, and no edge offsets.
class ModelHoleViewSide : public IHoleViewSide
{
public:
    render::Board* shownBoard(const ItemIdentifier& board) const override;
    render::Hole* shownHole(const AttributeIdentifier& hole) const override;
    std::vector<Ogre::Vector2> faceOutline(const CBoard& board) const override;
    Ogre::Vector2 prevEdgeOffset(const CBoard& board, int edge) const override;
    Ogre::Vector2 nextEdgeOffset(const CBoard& board, int edge) const override;
};
