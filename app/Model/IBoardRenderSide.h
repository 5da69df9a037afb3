#pragma once

#include "Vec3.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <list>
#include <string>
#include <vector>

class CBoard;

namespace render {
class Board;
}

// What a board needs of its render object and of the slanting tools, which live above the
// model. The render side installs one (CBoard::setRenderSide); without it no board is shown.
class IBoardRenderSide
{
public:
    using FaceCorners = std::array<std::vector<geometry::Vec3>, 2>;

    virtual ~IBoardRenderSide() = default;

    // Whether the board has a render object in the views.
    virtual bool isShown(const CBoard& board) const = 0;
    // The board's render object in the main views; null when the board is not shown.
    virtual render::Board* viewBoard(const CBoard& board) const = 0;
    virtual bool isHidden(const CBoard& board) const = 0;
    virtual void setHidden(const CBoard& board, bool hidden) = 0;
    // Colour material of the shown board; the render side also updates and repaints.
    virtual void setTemporaryColorMaterial(const CBoard& board, const QColor& color) = 0;
    virtual void resetTemporaryColorMaterial(const CBoard& board) = 0;
    virtual bool hasColorMaterial(const CBoard& board) const = 0;
    // The slanted corners of the shown board's two faces in board space; false when the
    // board is not shown.
    virtual bool boardSpaceSlantedCorners(const CBoard& board, FaceCorners& corners) const = 0;
    // Copies the model board into its render board and repaints the views; texture problems
    // are appended to problems.
    virtual void updateViewBoard(const CBoard& board, QStringList& problems) = 0;
    // The verification steps that need the render board: the outline with every edge's
    // profile must not deform, and the current edge's profile must not cut a hole. Problems
    // are appended to messages; false when a check fails.
    virtual bool verifyOutline(CBoard& board, std::list<std::string>& messages) = 0;
};
