#pragma once

#include <QHash>
#include <QString>

class CAssembly;
class CBoard;

namespace CabinetBuilder::Private {

// No two boards of one cabinet share space: the boards of the cabinet, its doors and its
// drawers are compared in the cabinet's frame as what they are, their outlines carried across
// their thickness, so that a toe kick may run in the notch of a side. Boards that only touch
// (within kTouch, in the project's unit) do not overlap. Curved edges count by their chords:
// the wizard's outlines are straight.
class BoardOverlapCheck
{
public:
    // Labels name each board as the user knows it; a board without one goes by its name.
    // Empty when no two overlap, else "<first> and <second> would overlap".
    static QString firstOverlap(const CAssembly& cabinet, const QHash<const CBoard*, QString>& labels);

    static constexpr double kTouch = 1e-4;
};

} // namespace CabinetBuilder::Private
