/*
 * Computes the constant step between copies of a hole, either by dividing the way to a chosen last
 * copy or from a fixed gap plus the hole's own size.
 */
#include "ui/holes/CloneStep.h"

#include <cmath>

namespace {

// A direction shorter than this is no direction.
constexpr double kNoDirection = 1e-7;

} // namespace

CloneStep CloneStep::evenly(double a, double b, double lastA, double lastB, int count)
{
    const double toA = lastA - a;
    const double toB = lastB - b;
    const double length = std::sqrt(toA * toA + toB * toB);
    CloneStep step;
    // With 4 copies and a last copy 100 away, the step is 25 and copy 4 lands on the last
    // position.
    step.distance = count > 0 ? length / count : 0;
    if (length > kNoDirection) {
        step.alongA = toA / length;
        step.alongB = toB / length;
    }
    return step;
}

CloneStep CloneStep::fixedGap(bool alongB, double gap, double width, double height)
{
    CloneStep step;
    if (alongB) {
        step.alongB = 1;
        step.distance = gap + width;
    } else {
        step.alongA = 1;
        step.distance = gap + height;
    }
    return step;
}
