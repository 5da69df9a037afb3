/*
 * Sums a layout's left-out boards and its sheets into five figures, then ranks two layouts by the
 * first that differs. Counts and areas compare exactly, the two sums of squares within a
 * tolerance.
 */
#include "CutScore.h"

namespace cut {

namespace {

constexpr double kTolerance = 1e-9;

double ratio(double part, double whole)
{
    return whole > 0.0 ? part / whole : 0.0;
}

} // namespace

CutScore CutScore::of(const CutProblem& problem, const CutSolution& solution)
{
    CutScore score;
    score.unplaced = solution.unplaced.size();
    for (int item : solution.unplaced)
        score.unplacedArea += problem.items[item].area();
    for (const CutSheet& sheet : solution.sheets) {
        const CutStock& stock = problem.stocks[sheet.stock];
        const double usable = static_cast<double>(stock.usable().area());
        score.consumedArea += stock.area();
        const double fill = ratio(static_cast<double>(sheet.usedArea), usable);
        // Squares favour uneven filling: fills of 0.9 and 0.5 give 1.06, two of 0.7 only 0.98.
        score.concentration += fill * fill;
        for (const CutRect& piece : sheet.waste) {
            const double share = ratio(static_cast<double>(piece.area()), usable);
            // One piece of 0.4 gives 0.16, two of 0.2 only 0.08.
            score.wasteQuality += share * share;
        }
    }
    return score;
}

bool CutScore::betterThan(const CutScore& other) const
{
    if (unplaced != other.unplaced)
        return unplaced < other.unplaced;
    if (unplacedArea != other.unplacedArea)
        return unplacedArea < other.unplacedArea;
    if (consumedArea != other.consumedArea)
        return consumedArea < other.consumedArea;
    if (concentration > other.concentration + kTolerance)
        return true;
    if (concentration < other.concentration - kTolerance)
        return false;
    // Equal scores give false both ways, so a tie is no improvement.
    return wasteQuality > other.wasteQuality + kTolerance;
}

} // namespace cut
