/*
 * Computes the starting record of each joinery kind from the board's thickness, with a third of it
 * as the basic width. Every record begins as the empty one over the whole edge, and the type's
 * case then narrows it across the thickness.
 */
#include "JoineryDefaults.h"

#include "Model/eJoineryType.h"

#include <cmath>

namespace JoineryDefaults {

namespace {
constexpr double kMiterMargin = 0.5;
constexpr double kMiterAngle = 45.0;
constexpr double kGrooveDepth = 0.5;
constexpr double kSixtyFourths = 64.0;
} // namespace

double roundToFractions(double x, int divisor, bool imperial)
{
    if (!imperial)
        return x;
    const double steps = kSixtyFourths / divisor;
    // With divisor 1, 0.26 becomes floor(16.64 + 0.5) / 64 = 17/64; with divisor 2 the step is
    // 1/32 and it becomes 8/32.
    return std::floor(x * steps + 0.5) / steps;
}

CJoinery emptyJoinery(double edgeLength, double thickness)
{
    CJoinery joinery;
    joinery.setJoineryType(eJoineryNone);
    joinery.setDimension({});
    joinery.setOffset(0.0);
    joinery.setVOffset(0.0);
    joinery.setLenght(edgeLength);
    joinery.setHeigth(thickness);
    return joinery;
}

CJoinery defaultJoinery(int type, double edgeLength, double thickness, bool imperial)
{
    CJoinery joinery = emptyJoinery(edgeLength, thickness);
    joinery.setJoineryType(type);
    const double T = thickness;
    const double t = roundToFractions(T / 3.0, 2, imperial);
    switch (type) {
    case eJoineryTenon:
    case eJoineryTongueAndGroove:
        joinery.setDimension({t});
        joinery.setVOffset(roundToFractions((T - t) * 0.5, 1, imperial));
        joinery.setHeigth(t);
        break;
    case eJoineryMiter:
    case eJoineryMiterFlipped:
        joinery.setDimension({T - kMiterMargin, kMiterAngle});
        break;
    case eJoineryDado: {
        // The margin is stored twice, as the second dimension and as the vertical offset, and the
        // two must agree. Thickness 0.75 gives 0.25 for both.
        const double margin = roundToFractions((T - t) * 0.5, 1, imperial);
        joinery.setDimension({kGrooveDepth, margin});
        joinery.setVOffset(margin);
        joinery.setHeigth(t);
        break;
    }
    case eJoineryRabbet:
    case eJoineryRabbetFlipped:
        joinery.setDimension({kGrooveDepth, t});
        // Not rounded again, so that offset and heigth add up to the thickness.
        joinery.setVOffset(T - t);
        joinery.setHeigth(t);
        break;
    default:
        joinery.setDimension({});
        break;
    }
    return joinery;
}

} // namespace JoineryDefaults
