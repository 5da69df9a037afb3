#pragma once

#include "Model/eDimensionNames.h"
#include "Vec3.h"

// Whether a board can be cut from a sheet of stock: one rule for the new board dialog, which
// refuses such a board, and the stock sizes dialog, which asks before a size leaves one without.
namespace StockFit {

// A board within this of its converted stock fits: the boxes keep six decimals, and a stock
// size converted between inches and millimetres lands a little beside the value typed for it.
constexpr double kSlack = 1e-6;

// A board of that box and directions on a sheet of that width, length and thickness (all in one
// unit), whose grain runs along its width (1), its length (2) or neither (0). A thickness of 0
// is not checked; a board without grain, or on a sheet without, may lie either way.
bool boardFits(const geometry::Vec3& board, eDimensionNames thickness, eDimensionNames grain, double sheetWidth,
               double sheetLength, double sheetThickness, int sheetGrain);

// Why a board does not fit, with the sizes that say it: the board's and the sheet's thickness,
// or their sides along and across the grain (the board's first, then the sheet's).
struct Misfit {
    enum class Kind { Fits, TooThick, TooLarge };
    Kind kind = Kind::Fits;
    double boardAlong = 0;   // the board's thickness when too thick
    double boardAcross = 0;
    double sheetAlong = 0;   // the sheet's thickness when too thick
    double sheetAcross = 0;
};

// The same rule as boardFits, telling which size stands in the way.
Misfit misfit(const geometry::Vec3& board, eDimensionNames thickness, eDimensionNames grain, double sheetWidth,
              double sheetLength, double sheetThickness, int sheetGrain);

} // namespace StockFit
