#pragma once

#include <vector>

// A cutting problem as the layout widget hands it over: offcuts, then one stock size repeated
// once per board.
struct CuttingJob
{
    struct Sheet
    {
        long first = 0;
        long second = 0;
        long trim = 0;
    };
    struct Board
    {
        long first = 0;
        long second = 0;
        bool rotatable = true;
    };

    std::vector<Sheet> offcuts;
    Sheet stock;
    std::vector<Board> boards;
    long kerf = 0;

    long sheetCount() const { return static_cast<long>(offcuts.size() + boards.size()); }
    const Sheet& sheet(long id) const
    {
        return id < static_cast<long>(offcuts.size()) ? offcuts[id] : stock;
    }
};
