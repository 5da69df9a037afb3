/*
 * Decides whether a board's box can be cut from a sheet, within a small slack. misfit does the
 * work: it checks the thickness first, then turns the box into a side along the grain and one
 * across it and compares these with the sheet's. boardFits reduces that answer to yes or no, so
 * the two cannot disagree. Nothing is stored between calls.
 */
#include "ui/materials/StockFit.h"

#include "Model/ContainerTransforms.h"

#include <cfloat>
#include <cmath>
#include <utility>

namespace StockFit {
namespace {

using ContainerTransforms::component;

// Sheet grain directions.
constexpr int kSheetGrainNone = 0;
constexpr int kSheetGrainWidth = 1;

// The board's size along its grain and across it.
std::pair<double, double> alongAndAcrossGrain(const geometry::Vec3& size, eDimensionNames thickness,
                                              eDimensionNames grain)
{
    // Components 0, 1 and 2 are taken as height, width and depth. The thickness direction drops
    // out and the other two make the face: 720 x 400 x 18 with thickness eDepth and grain eHeight
    // gives 720 along and 400 across.
    const double h = component(size, 0);
    const double w = component(size, 1);
    const double d = component(size, 2);
    switch (thickness) {
    case eHeight: return (grain == eHeight || grain == eDepth) ? std::make_pair(d, w) : std::make_pair(w, d);
    case eWidth: return (grain == eWidth || grain == eDepth) ? std::make_pair(d, h) : std::make_pair(h, d);
    default: return (grain == eWidth || grain == eDepth) ? std::make_pair(w, h) : std::make_pair(h, w);
    }
}

} // namespace

Misfit misfit(const geometry::Vec3& board, eDimensionNames thickness, eDimensionNames grain, double sheetWidth,
              double sheetLength, double sheetThickness, int sheetGrain)
{
    Misfit result;
    // The range test keeps a direction outside eHeight to eDepth from being used as an index. A
    // board thinner than the sheet passes.
    if (std::fabs(sheetThickness) > DBL_EPSILON && thickness >= eHeight && thickness <= eDepth
        && component(board, int(thickness)) > sheetThickness + kSlack) {
        result.kind = Misfit::Kind::TooThick;
        result.boardAlong = component(board, int(thickness));
        result.sheetAlong = sheetThickness;
        return result;
    }
    const auto [along, across] = alongAndAcrossGrain(board, thickness, grain);
    const bool grainAcrossWidth = sheetGrain == kSheetGrainWidth;
    const double sheetAlong = grainAcrossWidth ? sheetWidth : sheetLength;
    const double sheetAcross = grainAcrossWidth ? sheetLength : sheetWidth;
    const bool fitsAlong = along <= sheetAlong + kSlack && across <= sheetAcross + kSlack;
    // Without a grain to follow the board may lie either way.
    const bool turnable = grain == eNoDimension || sheetGrain == kSheetGrainNone;
    const bool fitsTurned = along <= sheetAcross + kSlack && across <= sheetAlong + kSlack;
    if (fitsAlong || (turnable && fitsTurned))
        return result;
    result = Misfit{Misfit::Kind::TooLarge, along, across, sheetAlong, sheetAcross};
    return result;
}

bool boardFits(const geometry::Vec3& board, eDimensionNames thickness, eDimensionNames grain, double sheetWidth,
               double sheetLength, double sheetThickness, int sheetGrain)
{
    return misfit(board, thickness, grain, sheetWidth, sheetLength, sheetThickness, sheetGrain).kind
           == Misfit::Kind::Fits;
}

} // namespace StockFit
