/*
 * Builds the list of sizes for a material, tests boards against stock and picks one size for a
 * group. The fit test works with sides along and across the stock's grain, and proposedSize runs
 * it on whole sheets to rank the candidates. No state is kept between calls: everything comes in
 * as arguments, and offcuts go back in the caller's list.
 */
#include "optimizer/ui/StockSizeOffer.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CBoard.h"
#include "Model/eGrainDirection.h"
#include "Shell/Config.h"
#include "Widgets/FractionSpinBox.h"

#include <algorithm>
#include <cmath>

namespace StockSizeOffer {

namespace {

// Exact comparison is enough here, because proposedSize compares entries of one table with an
// entry taken from it.
bool sameStock(const HeightWidth& a, const HeightWidth& b)
{
    return a.materialId == b.materialId && a.width == b.width && a.height == b.height &&
           a.thickness == b.thickness && a.grainDirection == b.grainDirection && a.supplier == b.supplier &&
           a.units == b.units;
}

double area(const HeightWidth& size) { return size.width * size.height; }

// Thinner by more than the tolerance, or as thick and strictly smaller.
bool smaller(const HeightWidth& a, const HeightWidth& b)
{
    // Thicknesses 18 and 18.0005 count as equal, so area decides; with 18 and 19 the thinner one
    // is smaller whatever its area.
    if (a.thickness < b.thickness - kTolerance)
        return true;
    return std::abs(a.thickness - b.thickness) <= kTolerance && area(a) < area(b);
}

// Each board is tried alone on a full sheet, so this says nothing about how many sheets are
// needed. With no boards the answer is true.
bool takesAll(const HeightWidth& size, const QVector<SheetSize>& boards)
{
    for (const SheetSize& board : boards)
        if (!fits(board, QSizeF(size.width, size.height), size.grainDirection, nullptr, nullptr))
            return false;
    return true;
}

// A piece of p5 across and p4 along the stock's grain axis, back in (width, length) terms.
void appendPiece(Pieces* leftovers, double p5, double p4, int grain)
{
    if (!leftovers)
        return;
    // With the grain along the width, the side along the grain is the width, so the two values
    // swap places; fits() undoes the same swap when the piece is tested again.
    const QSizeF size = grain == eGrainDirection::eWidth ? QSizeF(p4, p5) : QSizeF(p5, p4);
    leftovers->append(qMakePair(size, grain));
}

} // namespace

SheetSize sheetSizeOf(const CBoard& board)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board.getExtBBox(origin, size, false);
    const auto sides = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(
        board.getBoardThicknessDirection(), board.getBoardGrainDirection(), size);
    return SheetSize{sides.first, sides.second, board.getBoardGrainDirection() != eNoDimension};
}

double thicknessOf(const CBoard& board)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board.getExtBBox(origin, size, false);
    return Board2DDimensionBasedOn3D::findThickness(board.getBoardThicknessDirection(), size);
}

QString labelOf(const HeightWidth& size, bool imperial)
{
    return QStringLiteral("W%1xL%2xT%3")
        .arg(FractionSpinBox::s_textFromValue(size.width, imperial),
             FractionSpinBox::s_textFromValue(size.height, imperial),
             FractionSpinBox::s_textFromValue(size.thickness, imperial));
}

QVector<Offer> offeredSizes(const SizesTable& table, int materialId, double thickness, bool imperial)
{
    QVector<Offer> offers;
    const auto offer = [&](int id, const HeightWidth& size) {
        // For a thickness of 18, a size of 17.9995 is offered and one of 17.99 is not.
        if (size.materialId != materialId || size.thickness < thickness - kTolerance)
            return;
        const QString label = labelOf(size, imperial);
        // The label holds only the three dimensions, so sizes that differ just in supplier or
        // costs share one, and the first one met keeps its id.
        const bool known = std::any_of(offers.begin(), offers.end(),
                                       [&label](const Offer& offered) { return offered.label == label; });
        if (!known)
            offers.append(Offer{label, id});
    };
    // A material's stored sizes come before its own, so that a stored size with the
    // material's own dimensions is offered with its supplier and costs.
    for (const auto& [id, size] : table)
        if (Config::isStoredSizeKey(id))
            offer(id, size);
    for (const auto& [id, size] : table)
        if (!Config::isStoredSizeKey(id))
            offer(id, size);
    return offers;
}

bool fits(const SheetSize& board, const QSizeF& stock, int grain, Pieces* leftovers, int* flags)
{
    const double a = board.length;
    const double b = board.width;
    // The board's length runs along x4, the stock's grain axis (its length without grain).
    const double x4 = grain == eGrainDirection::eWidth ? stock.width() : stock.height();
    const double x5 = grain == eGrainDirection::eWidth ? stock.height() : stock.width();
    const bool lengthFits = a <= x4 + kTolerance;
    const bool widthFits = b <= x5 + kTolerance;
    const bool straight = lengthFits && widthFits;
    const bool turned = b <= x4 + kTolerance && a <= x5 + kTolerance;
    // A board 600 long and 300 wide on stock 1000 wide and 2000 long, grain not along the width,
    // leaves a full-width piece of 1000 x 1400 past its end and one of 700 x 600 beside it. The
    // straight position is taken even when the turned one would fit too.
    if (straight) {
        if (x4 - a > kTolerance)
            appendPiece(leftovers, x5, x4 - a, grain);
        if (x5 - b > kTolerance)
            appendPiece(leftovers, x5 - b, a, grain);
    } else if (turned) {
        if (x4 - b > kTolerance)
            appendPiece(leftovers, x5, x4 - b, grain);
        if (x5 - a > kTolerance)
            appendPiece(leftovers, x5 - a, b, grain);
    }
    // A turned board has its length across the stock's grain, which matters only when both have a
    // grain.
    const bool result = straight || (turned && (grain == eGrainDirection::eNone || !board.hasGrain));
    // A board that fits in length but not in width gives 1 | 4 = 5. A failed fit cannot give
    // kAllFit, since both side bits together would mean that it fits straight.
    if (flags)
        *flags = result ? kAllFit : (lengthFits ? kLengthFits : 0) | (widthFits ? kWidthFits : 0) | kStockTested;
    return result;
}

int proposedSize(const SizesTable& table, const QVector<int>& candidates, const QVector<SheetSize>& boards)
{
    const HeightWidth* best = nullptr;
    bool bestTakesAll = false;
    for (int id : candidates) {
        const auto found = table.find(id);
        if (found == table.end())
            continue;
        const HeightWidth& size = found->second;
        const bool all = takesAll(size, boards);
        // A size that takes all boards beats one that does not. Between two that do, the smaller
        // wins; between two that do not, the larger. Both comparisons are strict, so a tie leaves
        // the earlier candidate in place.
        if (!best || (all && !bestTakesAll) ||
            (all == bestTakesAll && (all ? smaller(size, *best) : smaller(*best, size)))) {
            best = &size;
            bestTakesAll = all;
        }
    }
    if (!best)
        return -1;
    // Only the entry was remembered, so its id is looked up again; among identical entries the
    // first candidate's id is returned.
    for (int id : candidates) {
        const auto found = table.find(id);
        if (found != table.end() && sameStock(found->second, *best))
            return id;
    }
    return -1;
}

} // namespace StockSizeOffer
