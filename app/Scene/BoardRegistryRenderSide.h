#pragma once

#include "Model/IBoardRenderSide.h"

class GraphicsHolder;

namespace render {
class Board;
}

// The board side of the model's seam to the views: each model board reaches its render board
// through the registry by its identifier; a board without one is not shown.
class BoardRegistryRenderSide : public IBoardRenderSide
{
public:
    explicit BoardRegistryRenderSide(GraphicsHolder& registry);

    bool isShown(const CBoard& board) const override;
    render::Board* viewBoard(const CBoard& board) const override;
    bool isHidden(const CBoard& board) const override;
    void setHidden(const CBoard& board, bool hidden) override;
    void setTemporaryColorMaterial(const CBoard& board, const QColor& color) override;
    void resetTemporaryColorMaterial(const CBoard& board) override;
    bool hasColorMaterial(const CBoard& board) const override;
    bool boardSpaceSlantedCorners(const CBoard& board, FaceCorners& corners) const override;
    // Copying the model board into its render board is the scene routines' work; here the
    // shown board is only brought up to date.
    void updateViewBoard(const CBoard& board, QStringList& problems) override;
    bool verifyOutline(CBoard& board, std::list<std::string>& messages) override;

private:
    render::Board* renderBoard(const CBoard& board) const;
    // Whether the current edge's profile leaves the holes of the shown board intact.
    bool verifyCurrentEdgeProfile(const CBoard& board, double thickness, std::list<std::string>& messages) const;

    GraphicsHolder& m_registry;
};
