#pragma once

#include "Tools/ModelHoleViewSide.h"

class GraphicsHolder;

// The hole tools' view side over a registry: boards and holes as the views show them; a board
// without a render board answers as the model does.
class RegistryHoleViewSide : public IHoleViewSide
{
public:
    explicit RegistryHoleViewSide(const GraphicsHolder& registry);

    render::Board* shownBoard(const ItemIdentifier& board) const override;
    render::Hole* shownHole(const AttributeIdentifier& hole) const override;
    std::vector<Ogre::Vector2> faceOutline(const CBoard& board) const override;
    Ogre::Vector2 prevEdgeOffset(const CBoard& board, int edge) const override;
    Ogre::Vector2 nextEdgeOffset(const CBoard& board, int edge) const override;

private:
    render::Board* shownBoard(const CBoard& board) const;

    const GraphicsHolder& m_registry;
    ModelHoleViewSide m_model;
};
