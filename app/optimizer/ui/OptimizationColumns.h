#pragma once

#include <Qt>

// The columns of the material groups tree and the item data roles its cells carry.
namespace OptimizationColumns {

enum Column
{
    kName = 0,
    kOptimize = 1,
    kFixSizes = 2,
    kThickness = 3,
    kSize = 4,
    kMaterialSize = 5,
    kGrainDirection = 6,
    // Offcut sections of three columns (width, length, grain) start here; one empty
    // placeholder column always follows the last section.
    kFirstScrap = 7,
    kScrapSectionWidth = 3
};

// The columns that carry a board's outline.
constexpr int mainColumns[] = {kName, kThickness, kSize};

enum Role
{
    kValueRole = Qt::UserRole + 1,
    kOutlineRole = Qt::UserRole + 2,
    kVerifiedRole = Qt::UserRole + 3,
    kFixMarkerRole = Qt::UserRole + 4,
    kPlaceholderRole = Qt::UserRole + 5,
    // On a board's thickness cell: the thickness of the sheet it is measured against, when the
    // two differ.
    kSheetThicknessRole = Qt::UserRole + 6,
    // Beside it: the sheet is bought by the millimetre in an inch project.
    kSheetInMillimetresRole = Qt::UserRole + 7
};

// Fix markers of a board.
enum FixMarker
{
    kNoFix = 0,
    kThinnerThanStock = 1,
    kDoesNotFit = 2
};

} // namespace OptimizationColumns
