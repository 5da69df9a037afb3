/*
 * Carries the input of one cutting run, and tells whether a board alone fits a stock.
 */
#pragma once

#include "CutItem.h"
#include "CutStock.h"

#include <vector>

namespace cut {

struct CutProblem
{
    std::vector<CutStock> stocks; // in order of preference
    std::vector<CutItem> items;
    Length kerf = 0;

    // Ignores kerf and stock count; a board exactly the usable size fits.
    bool fits(const CutItem& item, const CutStock& stock) const
    {
        const CutRect r = stock.usable();
        if (r.isEmpty() || item.first <= 0 || item.second <= 0)
            return false;
        return (item.first <= r.w && item.second <= r.h)
            || (item.rotatable && item.second <= r.w && item.first <= r.h);
    }
};

} // namespace cut
