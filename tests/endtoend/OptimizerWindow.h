#pragma once

// The optimizer window as a user works it: opened from a menu, its cabinets ticked for cutting,
// run (and cancelled), its layouts exported, closed.

#include "UserInput.h"
#include "WidgetScreen.h"

#include <QStringList>

#include <utility>

namespace endtoend
{
extern const QString kOptimizer;
// Long enough for a run on this machine's software GL and a loaded CPU.
constexpr int kLongRunMs = 120000;

class OptimizerWindow
{
public:
    // The gate is the file the program's cutting runs wait at (PLANKVANE_CUTTING_GATE).
    OptimizerWindow(const WidgetScreen& screen, UserInput& input, const QStringList& cabinets, QString gate)
        : screen_(screen), input_(input), cabinets_(cabinets), gate_(std::move(gate))
    {
    }

    // From the menu (Tools > Optimized Cutting Layout, or a report that runs it), made as large
    // as the screen; false when it did not show the cabinets.
    bool open(const QStringList& menuPath);
    // Names of the parts its parts tree shows.
    QStringList partNames() const;
    // Whether every cabinet's row shows its Optimize box in that state.
    bool cabinetsChecked(bool checked) const;
    // Optimize with the run held at the gate before its first group, its bar at 0, then Cancel.
    // What went wrong, empty when the Cancel landed: no layout, and every cabinet still ticked.
    QString runAndCancel();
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
    std::optional<Entry> progressBar() const;

    const WidgetScreen& screen_;
    UserInput& input_;
    const QStringList cabinets_;
    const QString gate_;
};

// Lets the program's cutting runs solve that many groups (every one: kAllGroups).
constexpr int kAllGroups = 1000000;
bool allowGroups(const QString& gate, int groups);
} // namespace endtoend
