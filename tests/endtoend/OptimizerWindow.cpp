#include "OptimizerWindow.h"

#include "KitchenJob.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSaveFile>

#include <iostream>

namespace endtoend
{
const QString kOptimizer = QStringLiteral("^Optimizer$");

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
    return waitUntil([this] { return cabinetsChecked(true) || cabinetsChecked(false); }, kWaitMs);
}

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

bool OptimizerWindow::cabinetsChecked(bool checked) const
{
    for (const QString& cabinet : cabinets_) {
        const auto cell = cabinetCell(cabinet, kOptimizeColumn);
        if (!cell || cell->checked != checked)
            return false;
    }
    return true;
}

bool allowGroups(const QString& gate, int groups)
{
    QSaveFile file(gate);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(groups)) > 0 && file.commit();
}

std::optional<Entry> OptimizerWindow::progressBar() const
{
    Match bar = Match::anyIn(kOptimizer);
    bar.className = QStringLiteral("QProgressBar");
    return screen_.find(bar);
}

QString OptimizerWindow::runAndCancel()
{
    if (!allowGroups(gate_, 0))
        return QStringLiteral("the gate could not be closed");
    const auto optimize = screen_.waitForEnabled(optimizeButton());
    if (!optimize)
        return QStringLiteral("no Optimize");
    input_.click(*optimize);
    // The job's boards are of one material: one group, so the run is held before it starts.
    std::optional<Entry> bar;
    if (!waitUntil([&] {
            bar = progressBar();
            return bar && bar->value == 0 && bar->maximum > 0;
        }))
        return QStringLiteral("the run held before its first group shows no bar at 0");
    const auto cancel = screen_.find(cancelButton());
    if (!cancel)
        return QStringLiteral("no Cancel beside the bar");
    QElapsedTimer clock;
    clock.start();
    input_.click(*cancel);
    if (!screen_.waitUntilGone(cancelButton()))
        return QStringLiteral("Cancel stayed");
    printFigure(QStringLiteral("optimizer cancel latency"), clock.elapsed());
    std::cout << "[ note ] the run was held at " << bar->value << " of " << bar->maximum << std::endl;
    if (!allowGroups(gate_, kAllGroups))
        return QStringLiteral("the gate could not be opened for the next run");
    if (!cabinetsChecked(true))
        return QStringLiteral("a cabinet is no longer ticked after Cancel");
    const auto exportButton = screen_.find(exportDxfButton());
    if (exportButton && exportButton->enabled)
        return QStringLiteral("a layout to export shows after Cancel");
    return QString();
}

bool OptimizerWindow::tickCabinetsAgain()
{
    for (const QString& cabinet : cabinets_) {
        const auto box = cabinetCell(cabinet, kOptimizeColumn);
        if (!box)
            return false;
        if (box->checked)
            continue;
        input_.click(*box);
        input_.keys({QStringLiteral("space")});
    }
    return waitUntil([this] { return cabinetsChecked(true); }, kWaitMs);
}

qint64 OptimizerWindow::runToEnd()
{
    const auto button = screen_.waitForEnabled(optimizeButton());
    if (!button)
        return -1;
    QElapsedTimer clock;
    clock.start();
    input_.click(*button);
    if (!waitUntil([this] { return cabinetsChecked(false); }, kLongRunMs)
        || !screen_.waitForEnabled(exportDxfButton()))
        return -1;
    return clock.elapsed();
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
