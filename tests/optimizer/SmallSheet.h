#pragma once

#include "optimizer/CutProblem.h"

#include <vector>

// A 1000 x 600 sheet with trims on two sides (990 x 580 usable) and a 4 wide blade, for tests of
// the parts that lay out a few sheets.
namespace smallsheet {

inline cut::CutProblem problemOf(const std::vector<cut::CutItem>& items)
{
    cut::CutProblem problem;
    cut::CutStock stock;
    stock.count = 10;
    stock.first = 1000;
    stock.second = 600;
    stock.trims[0] = 10;
    stock.trims[3] = 20;
    problem.stocks.push_back(stock);
    problem.items = items;
    problem.kerf = 4;
    return problem;
}

inline cut::CutItem board(cut::Length first, cut::Length second, bool rotatable = true)
{
    cut::CutItem item;
    item.first = first;
    item.second = second;
    item.rotatable = rotatable;
    return item;
}

// Whether two boards lie at least a blade apart.
inline bool apart(const cut::CutRect& a, const cut::CutRect& b, cut::Length kerf)
{
    return a.right() + kerf <= b.x || b.right() + kerf <= a.x || a.top() + kerf <= b.y || b.top() + kerf <= a.y;
}

} // namespace smallsheet
