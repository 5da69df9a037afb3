#pragma once

#include "Vec3.h"

class CBoard;

namespace CabinetBuilder::Private {

// A rectangular notch cut out of the corner of a board's outline that lies at its box's lowest
// bottom, left and front (a side's front lower corner, for a toe space). The board keeps its box,
// so the cut list still gives the blank it is cut from.
class BoardNotch
{
public:
    // The notch's extents along height, width and depth (the model's order); the two that lie in
    // the board's plane are used, the one across its thickness is ignored. False, and the board
    // unchanged, when either is not above 0 or not below the board's own extent there, or when
    // the board's outline has no plain corner at its origin.
    static bool cut(CBoard& board, const geometry::Vec3& extents);
};

} // namespace CabinetBuilder::Private
