#pragma once

// A plain board of the given size at the given place of its container, sized as the program
// sizes a new board, so that its outline is the rectangle of its plane; its thickness along the
// height unless another axis is given.

#include "Model/CBoard.h"

#include <string>

inline CBoard* boxBoard(const std::string& name, const geometry::Vec3& size, const geometry::Vec3& at = {0, 0, 0},
                        eDimensionNames thickness = eHeight)
{
    auto* board = new CBoard;
    board->setName(name);
    board->setAABB(at, size, thickness, 0, nullptr, nullptr);
    return board;
}
