#pragma once

#include "Shell/HeightWidth.h"

#include <QList>
#include <QPair>
#include <QSizeF>

#include <vector>

class CBoard;

// One material group to cut on one stock size. The boards belong to the model.
struct OptimizationGroup
{
    std::vector<CBoard*> boards;
    // Width is the sheet's first side, height its second.
    HeightWidth stockSize;
    // The stock size's key in the configuration's size table.
    int sizeId = 0;
    // Offcuts available besides the stock: size (width, length) and grain direction.
    QList<QPair<QSizeF, int>> offcuts;
    // Engine units per project unit of the run that cut the group; 0 before any run.
    double engineScale = 0.0;
};
