#pragma once

// The optimizer window as a user works it: opened from a menu, its cabinets ticked for cutting,
// run (and cancelled), its layouts exported, closed.

#include "UserInput.h"
#include "WidgetScreen.h"

#include <QStringList>

namespace endtoend
{
extern const QString kOptimizer;
// Long enough for a run on this machine's software GL and a loaded CPU.
constexpr int kLongRunMs = 120000;

class OptimizerWindow
{
public:
    OptimizerWindow(const WidgetScreen& screen, UserInput& input, const QStringList& cabinets)
        : screen_(screen), input_(input), cabinets_(cabinets)
    {
    }

    // From the menu (Tools > Optimized Cutting Layout, or a report that runs it), made as large
    // as the screen; false when it did not show the cabinets.
    bool open(const QStringList& menuPath);
    // Names of the parts its parts tree shows.
    QStringList partNames() const;
    // Whether every cabinet's row shows its Optimize box in that state.
    bool cabinetsChecked(bool checked) const;
    // Optimize, and Cancel as soon as the run shows it; false when the run ended first (the
    // window then holds its layouts and has taken the parts off its cutting list).
    bool runAndCancel();
    // A finished run takes the parts it laid out off the cutting list: they are ticked again,
    // a cabinet at a time, as a user does to cut them again.
    bool tickCabinetsAgain();
    // Optimize, to the end of the run: the parts are off the list and the layouts can be
    // exported; the time from the click to then, or -1.
    qint64 runToEnd();
    bool startExport();
    bool close();

private:
    std::optional<Entry> cabinetCell(const QString& cabinet, int column) const;

    const WidgetScreen& screen_;
    UserInput& input_;
    const QStringList cabinets_;
};
} // namespace endtoend
