#pragma once

#include "Shell/HeightWidth.h"

#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <map>

class CBoard;

// Which stock sizes a material group is offered, whether a board fits a stock size or an
// offcut (and what is left of it), and which size is proposed for a group. Sizes are compared
// with a tolerance of kTolerance in the project's length unit; no blade or trim is allowed for.
namespace StockSizeOffer {

constexpr double kTolerance = 0.001;

using SizesTable = std::map<int, HeightWidth>;
// Pieces of stock, each a size (width, length) and a grain direction (eGrainDirection).
using Pieces = QList<QPair<QSizeF, int>>;

// A board's sheet sides: the length runs along its grain.
struct SheetSize
{
    double length = 0.0;
    double width = 0.0;
    bool hasGrain = true;
};

SheetSize sheetSizeOf(const CBoard& board);
double thicknessOf(const CBoard& board);

struct Offer
{
    QString label;
    int sizeId = -1;
};

// The sizes of the material not thinner than the thickness (less the tolerance): its stored
// sizes in ascending key, then its own; a label already offered is not offered again.
QVector<Offer> offeredSizes(const SizesTable& table, int materialId, double thickness, bool imperial);
QString labelOf(const HeightWidth& size, bool imperial);

// The flags word of a failed fit: bit 0 the length fits, bit 1 the width fits, bit 2 always;
// kAllFit when the board fits.
constexpr int kLengthFits = 1;
constexpr int kWidthFits = 2;
constexpr int kStockTested = 4;
constexpr int kAllFit = kLengthFits | kWidthFits | kStockTested;

// Whether the board fits the stock (width, length) of the given grain; turned only when the
// stock or the board has no grain. What is left of the stock is appended to leftovers, sized in
// the stock's own frame so that it can be tested again with the same grain.
bool fits(const SheetSize& board, const QSizeF& stock, int grain, Pieces* leftovers, int* flags);

// The size that every board fits, thinnest first and then smallest in area; when none takes
// them all, the thickest and largest. Candidates are tried in the given order, the earlier
// winning ties; -1 when there are none.
int proposedSize(const SizesTable& table, const QVector<int>& candidates, const QVector<SheetSize>& boards);

} // namespace StockSizeOffer
