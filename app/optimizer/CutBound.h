#pragma once

#include "CutProblem.h"

#include <vector>

namespace cut {

// Lower bounds on the number of sheets a problem needs, to measure layouts against. Every
// length is taken with the blade width added (a board and the cut beside it against a sheet
// one blade wider), so the bounds hold with kerf and trims. With several sheet sizes the
// bounds are those of the smallest sheet holding every usable sheet; boards that fit on no
// sheet are not counted.
class CutBound
{
public:
    explicit CutBound(const CutProblem& problem);

    // The best of all the bounds below.
    long sheets() const;

    // Total board area over the sheet area, rounded up.
    long byArea() const;
    // Boards over half the sheet in both sides in every way they may lie: no two share a sheet.
    long byLargeBoards() const;
    // Boards over half the sheet's width lie one above the other, so their heights are a
    // one-dimensional packing (and the same across), which one narrower board joins with the
    // wide boards it cannot stand beside; the classic bound for it with a threshold, the count
    // of those over a third, a quarter ... of the height, and the bound left once the bins some
    // optimal packing holds are set aside.
    long byStacking() const;
    // The continuous bound for two-dimensional packing with large items: boards that leave no
    // room for those at least p x q, boards over half the sheet, and the area of the rest.
    long byLargeItems() const;
    // Dual feasible functions on both sides (keeping, dropping or rounding up the share of the
    // sheet a side takes): their products over the boards of one sheet never sum above one.
    long byDualFunctions() const;

private:
    struct Board
    {
        Length w[2] = {0, 0};
        Length h[2] = {0, 0};
        int ways = 0;
        Area area = 0;
    };

    bool wide(const Board& b, bool across) const;
    long stacking(bool across) const;
    std::vector<std::vector<Length>> stacks(bool across) const;
    // Bounds of one-dimensional bin packing; the sizes largest first.
    static long oneDimension(std::vector<Length> sizes, Length capacity);
    static long continuous(const std::vector<Length>& sizes, Length capacity);
    static long countOverShares(const std::vector<Length>& sizes, Length capacity);
    static long reduced(const std::vector<Length>& sizes, Length capacity);
    static bool threeSmallestFit(const std::vector<Length>& sizes, const std::vector<char>& used,
                                 std::size_t besides, Length room);
    static bool onlyLargestFills(const std::vector<Length>& sizes, const std::vector<std::size_t>& fits,
                                 Length room);
    long largeItems(Length p, Length q) const;
    std::vector<Length> thresholds(bool across) const;
    std::vector<std::vector<double>> dualValues(bool across) const;

    std::vector<Board> m_boards;
    Length m_width = 0;
    Length m_height = 0;
};

} // namespace cut
