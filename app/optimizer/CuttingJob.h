#pragma once

#include "OptimizationGroup.h"

#include "Model/ItemIdentifier.h"

#include <QString>

#include <vector>

class CAssembly;
class CBoard;

// What the engine needs of one material group, read from the model beforehand so that the
// solve touches nothing but numbers. Lengths are engine units.
struct CuttingJobBoard
{
    CBoard* board = nullptr;
    // The board's parent when that is an assembly.
    CAssembly* assembly = nullptr;
    ItemIdentifier identifier;
    QString name;
    long first = 0;
    long second = 0;
    bool rotatable = false;
};

struct CuttingJobGroup
{
    OptimizationGroup group;
    // Engine units per project unit.
    double scale = 1.0;
    long blade = 0;
    long trim = 0;
    // Offcuts large enough, then one stock sheet per board: (first, second).
    std::vector<std::pair<long, long>> sheets;
    std::vector<CuttingJobBoard> boards;
};

// The engine's answer for one group, copied out while the engine still holds it.
struct CuttingJobPlacement
{
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool rotated = false;
    // The board's index in its group's boards.
    long id = -1;
};

struct CuttingJobSheet
{
    long first = 0;
    long second = 0;
    std::vector<CuttingJobPlacement> boards;
    std::vector<CuttingJobPlacement> waste;
};

struct CuttingJobSolution
{
    std::vector<CuttingJobSheet> sheets;
};
