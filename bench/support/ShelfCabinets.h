#pragma once

#include "BoxBoard.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"

#include <string>

// Cabinets of 25 shelves, each 700 further along y, added to the project until it holds that
// many boards.
inline void addShelfCabinets(CProject& project, int boards)
{
    constexpr int kBoardsPerCabinet = 25;
    for (int a = 0; a * kBoardsPerCabinet < boards; ++a) {
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet " + std::to_string(a));
        cabinet->setCoordinates({0, a * 700.0, 0});
        cabinet->setDimensions({2000, 600, 500});
        project.insertAssembly(cabinet, -1);
        for (int b = 0; b < kBoardsPerCabinet && a * kBoardsPerCabinet + b < boards; ++b)
            cabinet->insertBoard(
                boxBoard("Shelf " + std::to_string(b), geometry::Vec3{18, 600, 500}, geometry::Vec3{b * 80.0, 0, 0}), -1);
    }
}
