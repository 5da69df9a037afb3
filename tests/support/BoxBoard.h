#pragma once

// A plain board of the given size at the given place of its container, its thickness along the
// height, for tests and benchmarks that only need boxes.

#include "Model/CBoard.h"

#include <string>

inline CBoard* boxBoard(const std::string& name, const geometry::Vec3& size, const geometry::Vec3& at = {0, 0, 0})
{
    auto* board = new CBoard;
    board->setName(name);
    board->setAABB(at, size, eHeight, 0, nullptr, nullptr);
    return board;
}
