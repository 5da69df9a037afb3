#pragma once

#include "commands/Rounding.h"

#include "Vec3.h"

#include <cmath>
#include <utility>

// The steps the update commands share: each writes the held value into the item, holds the
// item's previous value and tells whether the two differed.
namespace UpdateValueExchange {

// Positions and sizes closer than this count as unchanged.
constexpr double kTolerance = 0.001;

inline bool differs(const geometry::Vec3& a, const geometry::Vec3& b)
{
    // Written so that a NaN component counts as a difference.
    return !(std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance
             && std::fabs(a.z - b.z) < kTolerance);
}

// Any difference counts; for doubles a NaN on either side too.
template <class Value, class Item, class Get, class Set>
bool exchange(Value& held, Item& item, Get get, Set set)
{
    Value current = (item.*get)();
    const bool changed = !(current == held);
    (item.*set)(held);
    held = std::move(current);
    return changed;
}

// Vectors within the tolerance count as unchanged; written as held.
template <class Item, class Get, class Set>
bool exchangeVec3(geometry::Vec3& held, Item& item, Get get, Set set)
{
    const geometry::Vec3 current = (item.*get)();
    const bool changed = differs(current, held);
    (item.*set)(held);
    held = current;
    return changed;
}

// As exchangeVec3, but the item gets the held vector rounded to the unit grid; the value
// held afterwards is the item's as it was.
template <class Item, class Get, class Set>
bool exchangeRounded(geometry::Vec3& held, Item& item, Get get, Set set)
{
    const geometry::Vec3 current = (item.*get)();
    const bool changed = differs(current, held);
    geometry::Vec3 rounded;
    Rounding::Vec3UnitRound(held, rounded);
    (item.*set)(rounded);
    held = current;
    return changed;
}

} // namespace UpdateValueExchange
