/*
 * Computes starting dimensions by contouring type, the thickness always first, and packs a
 * finished list into a new contouring.
 */
#include "ContouringDefaults.h"

#include "Model/CContouring.h"
#include "Model/eContouringType.h"

#include <algorithm>
#include <cmath>

namespace ContouringDefaults {

namespace {
// A negative depth sets no limit, leaving the thickness alone to give the size.
double tenthOf(double thickness, double depth)
{
    return 0.1 * (depth < 0.0 ? thickness : std::min(thickness, depth));
}
} // namespace

std::vector<double> dimensions(int type, double thickness, double roundingDepth, double romanDepth, bool imperial)
{
    // Imperial sizes go to the nearest 1/64: 0.675 x 64 = 43.2 becomes 43/64 = 0.671875.
    const auto q = [imperial](double x) { return imperial ? std::floor(x * 64.0 + 0.5) / 64.0 : x; };
    const double T = thickness;
    switch (type) {
    case eContouringRoundOver:
    case eContouringCove: {
        const double r = q(tenthOf(T, roundingDepth));
        return {T, 0.0, r, r * 0.1};
    }
    case eContouringChamfer: return {T, q(T * 0.9), 45.0};
    case eContouringVGroove: return {T, q(T * 0.4), 90.0, q(T * 0.4)};
    case eContouringRoundOverWitt: return {T, q(T * 0.5), 0.0, 0.0};
    case eContouringRoman: {
        // The fifth entry takes what three such steps leave: thickness 20 and depth 15, not
        // imperial, give c = 1.5 and a rest of 15.5.
        const double c = q(tenthOf(T, romanDepth));
        return {T, c, c, c, T - c - c - c, 0.0};
    }
    default: return {T};
    }
}

CContouring contouring(int type, double edgeLength, const std::vector<double>& dimensions)
{
    CContouring made;
    made.setContouringType(type);
    made.setContouringMachine(0);
    made.setOffset(0.0);
    made.setLenght(edgeLength);
    made.setDimension(dimensions);
    made.setIsFlippedX(false);
    return made;
}

} // namespace ContouringDefaults
