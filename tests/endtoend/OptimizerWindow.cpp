/*
 * Drives the optimizer window through what the screen shows, and steers the program's cutting run
 * by writing into a gate file how many material groups may pass. A run is started with the gate at
 * 0, so its progress and Cancel can be looked at while it stands still, then it is cancelled or
 * let through. Steps that return a text return an empty one for success and the reason otherwise.
 * A run to the end takes the ticks off the cabinets, so the cancelled run comes first. The trace
 * functions at the end read the program's logs and processor time to tell a refused start and a
 * program at rest.
 */
#include "OptimizerWindow.h"

#include "KitchenJob.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <iostream>

#include <unistd.h>

namespace endtoend
{
const QString kOptimizer = QStringLiteral("^Optimizer$");
// Searched for in the logs as plain text, so it must stay equal to the words the program logs.
const QString kRefusedStart = QStringLiteral("a run was asked for while one is going on; ignored");

namespace
{
// The parts tree's columns.
constexpr int kObjectColumn = 1;
constexpr int kOptimizeColumn = 2;

Match partsTreeRows()
{
    Match rows;
    rows.kind = QStringLiteral("row");
    rows.owner = QStringLiteral("optimizeTreeView");
    rows.window = kOptimizer;
    return rows;
}

const Match& optimizeButton()
{
    static const Match button = Match::pushButton(QStringLiteral("Optimize"), kOptimizer);
    return button;
}

const Match& cancelButton()
{
    static const Match button = Match::pushButton(QStringLiteral("Cancel"), kOptimizer);
    return button;
}

const Match& exportDxfButton()
{
    static const Match button = Match::pushButton(QStringLiteral("Export to DXF"), kOptimizer);
    return button;
}
} // namespace

bool OptimizerWindow::open(const QStringList& menuPath)
{
    if (!input_.chooseFromMenu(kMainWindow, menuPath))
        return false;
    if (!input_.clickWhenShown(Match::widgetNamed(QStringLiteral("expandBaseDialogButton"), kOptimizer)))
        return false;
    // Both checks fail while a cabinet has no row yet, so this waits for the filled tree. Cabinets
    // ticked in part satisfy neither check and run into the timeout.
    return waitUntil([this] { return cabinetsChecked(true) || cabinetsChecked(false); }, kWaitMs);
}

// A row "Shelf - [563 x 300]" gives "Shelf". Parts of the same name are listed once, and rows
// without the bracketed sizes are passed over.
QStringList OptimizerWindow::partNames() const
{
    // Its rows read "<name> - [<sizes>]".
    static const QRegularExpression part(QStringLiteral("^(.+) - \\[.*\\]$"));
    QStringList names;
    for (const Entry& row : screen_.all(partsTreeRows())) {
        const auto found = part.match(row.text);
        if (found.hasMatch() && !names.contains(found.captured(1)))
            names << found.captured(1);
    }
    return names;
}

// The screen gives cells, not rows: the cabinet's name is looked up in the object column, and the
// cell wanted is the one in the other column whose top edge is at the same height.
std::optional<Entry> OptimizerWindow::cabinetCell(const QString& cabinet, int column) const
{
    const std::vector<Entry> cells = screen_.all(partsTreeRows());
    for (const Entry& name : cells) {
        if (name.text != cabinet || name.column != kObjectColumn)
            continue;
        for (const Entry& cell : cells)
            if (cell.column == column && cell.rect.top() == name.rect.top())
                return cell;
    }
    return std::nullopt;
}

// True only when each cabinet has a cell in that state. A missing cell gives false for either
// value, so a false answer to one state does not prove the other.
bool OptimizerWindow::cabinetsChecked(bool checked) const
{
    for (const QString& cabinet : cabinets_) {
        const auto cell = cabinetCell(cabinet, kOptimizeColumn);
        if (!cell || cell->checked != checked)
            return false;
    }
    return true;
}

// QSaveFile puts the finished file in place at commit, so a run polling the gate never reads a
// half-written number.
bool allowGroups(const QString& gate, int groups)
{
    QSaveFile file(gate);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(groups)) > 0 && file.commit();
}

// Nothing when no bar shows, which the wait after Cancel takes as a sign that the run ended.
std::optional<Entry> OptimizerWindow::progressBar() const
{
    Match bar = Match::anyIn(kOptimizer);
    bar.className = QStringLiteral("QProgressBar");
    return screen_.find(bar);
}

QString OptimizerWindow::startHeld()
{
    // The gate is closed before the click, since an earlier run may have left it open and the new
    // one would go straight through.
    if (!allowGroups(gate_, 0))
        return QStringLiteral("the gate could not be closed");
    const auto optimize = screen_.waitForEnabled(optimizeButton());
    if (!optimize)
        return QStringLiteral("no Optimize");
    // The logs keep lines from earlier starts, so only a count that grows after the click means
    // this start was refused.
    const int refusedBefore = program_.timesLogged(kRefusedStart);
    input_.click(*optimize);
    // The run is held before its first group starts.
    const bool held = waitUntil([&] {
        const auto bar = progressBar();
        // A maximum above 0 rules out a bar that has no range yet, whose value of 0 would say
        // nothing about the run.
        return bar && bar->value == 0 && bar->maximum > 0 && screen_.find(cancelButton());
    });
    if (program_.timesLogged(kRefusedStart) > refusedBefore)
        return QStringLiteral("Optimize was refused, the program logs: ") + kRefusedStart;
    if (!held)
        return QStringLiteral("the run held before its first group shows no bar at 0 beside Cancel");
    return QString();
}

// A pager at "1/3" gives 3. Zero means that no layout can be exported, and callers use it as that
// test.
int OptimizerWindow::shownSheets() const
{
    // The pager says "<sheet>/<count>" once a run has laid out two sheets or more; a layout of
    // one sheet shows without it, and can be exported.
    static const QRegularExpression pager(QStringLiteral("^(\\d+)/(\\d+)$"));
    Match labels = Match::anyIn(kOptimizer);
    labels.className = QStringLiteral("QLabel");
    for (const Entry& entry : screen_.all(labels)) {
        const auto found = pager.match(entry.text);
        if (found.hasMatch())
            return found.captured(2).toInt();
    }
    const auto exportButton = screen_.find(exportDxfButton());
    return exportButton && exportButton->enabled ? 1 : 0;
}

// Any group's share is accepted, as the order of the groups is not known here. With 6 and 2 boards
// the shares are 750 and 250 per mille, and the bar must stand at exactly one of them.
QString OptimizerWindow::holdAfterFirstGroup(const QList<int>& groupShares)
{
    if (!allowGroups(gate_, 1))
        return QStringLiteral("the gate could not let one group through");
    int shown = -1;
    const bool held = waitUntil(
        [&] {
            const auto bar = progressBar();
            shown = bar ? bar->value : -1;
            return groupShares.contains(shown) && screen_.find(cancelButton());
        },
        kLongRunMs);
    QStringList shares;
    for (int share : groupShares)
        shares << QString::number(share);
    if (!held)
        return QStringLiteral("the run held after its first group shows its bar at %1 per mille, not a group's share "
                              "of the boards (%2) beside Cancel")
            .arg(shown)
            .arg(shares.join(QStringLiteral(", ")));
    std::cout << "[ note ] the held run's bar showed 0 and " << shown << " per mille" << std::endl;
    return QString();
}

QString OptimizerWindow::runAndCancel(const QList<int>& groupShares)
{
    QString started = startHeld();
    // With a single group there is no point between the first group and the end to hold at, so the
    // run is cancelled at 0.
    if (started.isEmpty() && groupShares.size() > 1)
        started = holdAfterFirstGroup(groupShares);
    if (!started.isEmpty())
        return started;
    const auto cancel = screen_.find(cancelButton());
    if (!cancel)
        return QStringLiteral("no Cancel beside the bar");
    QElapsedTimer clock;
    clock.start();
    input_.click(*cancel);
    if (!screen_.waitUntilGone(cancelButton()))
        return QStringLiteral("Cancel stayed");
    printFigure(QStringLiteral("optimizer cancel latency"), clock.elapsed());
    // A run that Cancel did not stop goes on through the open gate and lands in the window. The
    // window shows the run ended (Optimize back, no bar); a run still going on in the background
    // keeps the processor busy, so the program comes to rest only after it landed, however long
    // it takes on this machine.
    if (!allowGroups(gate_, kAllGroups))
        return QStringLiteral("the gate could not be opened for the next run");
    if (!waitUntil([this] { return screen_.find(optimizeButton()) && !progressBar(); }, kLongRunMs))
        return QStringLiteral("the window still shows the run's bar after Cancel");
    if (!screen_.waitForEnabled(optimizeButton()))
        return QStringLiteral("Optimize stayed disabled after Cancel");
    if (!program_.waitUntilIdle(kQuietMs, kLongRunMs))
        return QStringLiteral("the program did not come to rest after Cancel");
    // Looked at only after the program is at rest, so a result that lands late is caught too. The
    // faults are gathered to report them together.
    QStringList faults;
    if (!cabinetsChecked(true))
        faults << QStringLiteral("a cabinet is no longer ticked after Cancel");
    if (const int sheets = shownSheets())
        faults << QStringLiteral("the pager shows %1 sheets after Cancel").arg(sheets);
    const auto exportButton = screen_.find(exportDxfButton());
    if (exportButton && exportButton->enabled)
        faults << QStringLiteral("a layout to export shows after Cancel");
    return faults.join(QStringLiteral("; "));
}

bool OptimizerWindow::tickCabinetsAgain()
{
    for (const QString& cabinet : cabinets_) {
        const auto box = cabinetCell(cabinet, kOptimizeColumn);
        if (!box)
            return false;
        // A ticked cabinet is skipped, because the space key would toggle it off.
        if (box->checked)
            continue;
        input_.click(*box);
        input_.keys({QStringLiteral("space")});
    }
    return waitUntil([this] { return cabinetsChecked(true); }, kWaitMs);
}

QString OptimizerWindow::runToEnd(qint64& ms)
{
    const QString started = startHeld();
    if (!started.isEmpty())
        return started;
    // Timed from the opening of the gate, so the held start is not counted. The time ends when the
    // export button is enabled, and ms stays untouched if the run fails before that.
    QElapsedTimer clock;
    clock.start();
    if (!allowGroups(gate_, kAllGroups))
        return QStringLiteral("the gate could not be opened");
    if (!waitUntil([this] { return cabinetsChecked(false); }, kLongRunMs))
        return QStringLiteral("the run took no cabinet off the cutting list");
    if (!screen_.waitForEnabled(exportDxfButton()))
        return QStringLiteral("the run left Export to DXF disabled");
    ms = clock.elapsed();
    if (!waitUntil([this] { return shownSheets() > 0; }))
        return QStringLiteral("the run's layout shows no sheet");
    return QString();
}

bool OptimizerWindow::startExport()
{
    return input_.clickWhenShown(exportDxfButton());
}

bool OptimizerWindow::close()
{
    return input_.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), kOptimizer))
           && screen_.waitUntilGone(Match::anyIn(kOptimizer));
}
} // namespace endtoend

namespace endtoend
{
int ProgramTrace::timesLogged(const QString& text) const
{
    int times = 0;
    // A log that can't be opened adds nothing to the count.
    for (const QString& log : logs) {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            times += QString::fromUtf8(file.readAll()).count(text);
    }
    return times;
}

namespace
{
// The processor time the process has used so far, from /proc, in ms; -1 when it is gone.
qint64 processorMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's name, which ends at the last ")": state first, then
    // user and system time as the 12th and 13th.
    const QByteArray line = stat.readAll();
    // The last bracket is sought because the command's name may itself hold spaces or brackets.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    // At 100 ticks a second, 150 user and 50 system ticks make 2000 ms.
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}
} // namespace

bool ProgramTrace::waitUntilIdle(int quietMs, int timeoutMs) const
{
    // Busy is more than a tenth of a core: a blocked run's poll of its gate stays below it.
    constexpr qint64 kBusyShare = 10;
    QElapsedTimer clock;
    clock.start();
    qint64 quietSince = 0;
    qint64 usedSince = processorMs(pid);
    return waitUntil(
        [&] {
            const qint64 used = processorMs(pid);
            const qint64 now = clock.elapsed();
            // Too much use starts the quiet stretch anew. At 400 ms into it, 40 ms used gives 400
            // against 410 and it goes on; 50 ms gives 500 and it restarts.
            if (used < 0 || (used - usedSince) * kBusyShare > now - quietSince + 10) {
                quietSince = now;
                usedSince = used;
            }
            // A process that is gone reads as -1 and never counts as idle, so its end is not
            // mistaken for rest.
            return used >= 0 && now - quietSince >= quietMs;
        },
        timeoutMs);
}
} // namespace endtoend
