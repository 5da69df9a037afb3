#pragma once

#include "Vec3.h"

class CBoard;

// Turns the box shown for a slanted board (as its panel edits it) into the board's own
// coordinates and dimensions. The output may be the input. For a vertical slant with
// untrimmed edges the slanting data's vertical offset is rescaled to keep the angle.
void getBoardDimentionsFromSlanted(CBoard& board, const geometry::Vec3& shownCoordinates,
                                   const geometry::Vec3& shownDimensions, geometry::Vec3& coordinates,
                                   geometry::Vec3& dimensions);
