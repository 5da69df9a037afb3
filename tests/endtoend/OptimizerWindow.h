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
// How long the program uses next to no processor time before it counts as at rest.
constexpr int kQuietMs = 5000;

// The program as the job sees it beside its windows: its process, for how busy it is, and the
// files it logs to.
struct ProgramTrace
{
    qint64 pid = 0;
    QStringList logs;

    // How often the logs hold that text.
    int timesLogged(const QString& text) const;
    // Whether the process uses next to no processor time for quietMs on end, within timeoutMs.
    bool waitUntilIdle(int quietMs, int timeoutMs) const;
};

class OptimizerWindow
{
public:
    // The gate is the file the program's cutting runs wait at (PLANKVANE_CUTTING_GATE).
    OptimizerWindow(const WidgetScreen& screen, UserInput& input, const QStringList& cabinets, QString gate,
                    ProgramTrace program)
        : screen_(screen), input_(input), cabinets_(cabinets), gate_(std::move(gate)), program_(std::move(program))
    {
    }

    // From the menu (Tools > Optimized Cutting Layout, or a report that runs it), made as large
    // as the screen; false when it did not show the cabinets.
    bool open(const QStringList& menuPath);
    // Names of the parts its parts tree shows.
    QStringList partNames() const;
    // Whether every cabinet's row shows its Optimize box in that state.
    bool cabinetsChecked(bool checked) const;
    // Optimize with the run held at the gate before its first group, its bar at 0; with the
    // groups' shares of the boards given (per mille, two groups or more), one group let through
    // and the run held before the next, its bar at a group's share. Then Cancel and the gate
    // opened. What went wrong, empty when the Cancel landed: once the window shows the run ended
    // and the program has been idle for kQuietMs, no layout arrived and every cabinet is still
    // ticked.
    QString runAndCancel(const QList<int>& groupShares);
    // A finished run takes the parts it laid out off the cutting list: they are ticked again,
    // a cabinet at a time, as a user does to cut them again.
    bool tickCabinetsAgain();
    // Optimize, held at the gate until the run shows its own bar (a refused start logs that it
    // was ignored and shows none), then to the end of the run: the parts are off the list and
    // the layouts can be exported. What went wrong, empty when it ran; ms, the time from the
    // gate's opening to the end.
    QString runToEnd(qint64& ms);
    // The sheets of the layout shown (the pager's count, one without a pager), 0 while it shows
    // no layout.
    int shownSheets() const;
    bool startExport();
    bool close();

private:
    std::optional<Entry> cabinetCell(const QString& cabinet, int column) const;
    std::optional<Entry> progressBar() const;
    // Optimize clicked with the gate shut: empty when the run shows its bar at 0.
    QString startHeld();
    // One group let through: empty when the run, held before the next, shows a group's share.
    QString holdAfterFirstGroup(const QList<int>& groupShares);

    const WidgetScreen& screen_;
    UserInput& input_;
    const QStringList cabinets_;
    const QString gate_;
    const ProgramTrace program_;
};

// Lets the program's cutting runs solve that many groups (every one: kAllGroups).
constexpr int kAllGroups = 1000000;
bool allowGroups(const QString& gate, int groups);
} // namespace endtoend
