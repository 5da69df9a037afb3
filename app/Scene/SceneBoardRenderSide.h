#pragma once

#include "Scene/BoardRegistryRenderSide.h"

// The board seam of the main views: a refresh copies the whole model board into its
// registered render board, which the registry side alone cannot do below the scene routines.
class SceneBoardRenderSide : public BoardRegistryRenderSide
{
public:
    explicit SceneBoardRenderSide(GraphicsHolder& registry);

    void updateViewBoard(const CBoard& board, QStringList& problems) override;

private:
    GraphicsHolder& m_registry;
};
