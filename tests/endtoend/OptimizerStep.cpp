#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <iostream>

namespace endtoend
{
namespace
{
const QString kOptimizer = QStringLiteral("^Optimizer$");
const QString kLayoutsReport = QStringLiteral("Optimized Layouts$");
const QString kSaved = QStringLiteral("^Save Succeeded$");
// The header of the material table that opens each sheet in the report.
const QString kMaterialTableHeader = QStringLiteral("Material Type");
constexpr int kLongRunMs = 120000;
constexpr int kPollMs = 20;
// The parts tree's columns.
constexpr int kObjectColumn = 1;
constexpr int kOptimizeColumn = 2;

Match widgetOf(const QString& window)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.window = window;
    return match;
}

Match pushButton(const QString& text, const QString& window)
{
    Match match = Match::button(text, window);
    match.className = QStringLiteral("QPushButton");
    return match;
}

Match partsTreeRows()
{
    Match rows;
    rows.kind = QStringLiteral("row");
    rows.owner = QStringLiteral("optimizeTreeView");
    rows.window = kOptimizer;
    return rows;
}

QString exactly(const QString& title)
{
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

void printFigure(const char* what, qint64 ms)
{
    std::cout << "[ figure ] " << what << ": " << ms << " ms" << std::endl;
}

// Polls the map (or the disk) until the condition holds; false when it never did in time.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

std::optional<Entry> waitEnabled(const WidgetScreen& screen, const Match& button, int timeoutMs)
{
    std::optional<Entry> shown;
    waitUntil(
        [&] {
            shown = screen.find(button);
            return shown && shown->enabled;
        },
        timeoutMs);
    return shown && shown->enabled ? shown : std::nullopt;
}

// The parts tree's cell of a cabinet's row in that column.
std::optional<Entry> cabinetCell(const WidgetScreen& screen, const QString& cabinet, int column)
{
    const std::vector<Entry> cells = screen.all(partsTreeRows());
    for (const Entry& name : cells) {
        if (name.text != cabinet || name.column != kObjectColumn)
            continue;
        for (const Entry& cell : cells)
            if (cell.column == column && cell.rect.top() == name.rect.top())
                return cell;
    }
    return std::nullopt;
}

// Whether every cabinet's row shows its Optimize box in that state.
bool cabinetsChecked(const WidgetScreen& screen, const QStringList& cabinets, bool checked)
{
    for (const QString& cabinet : cabinets) {
        const auto cell = cabinetCell(screen, cabinet, kOptimizeColumn);
        if (!cell || cell->checked != checked)
            return false;
    }
    return true;
}

// Names of the parts the parts tree shows: its rows read "<name> - [<sizes>]".
QStringList partNamesShown(const WidgetScreen& screen)
{
    static const QRegularExpression part(QStringLiteral("^(.+) - \\[.*\\]$"));
    QStringList names;
    for (const Entry& row : screen.all(partsTreeRows())) {
        const auto found = part.match(row.text);
        if (found.hasMatch() && !names.contains(found.captured(1)))
            names << found.captured(1);
    }
    return names;
}

// The report's pages (pdftotext ends each with a form feed).
QStringList pagesOf(const QString& text)
{
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The stock size a sheet's material row names, "<width> x <height> x <thickness>": width and
// height, or nothing.
QStringList sheetSizeOn(const QString& page)
{
    static const QRegularExpression size(
        QStringLiteral("(\\d+(?:\\.\\d+)?) x (\\d+(?:\\.\\d+)?) x \\d+(?:\\.\\d+)?"));
    const auto found = size.match(page);
    return found.hasMatch() ? QStringList{found.captured(1), found.captured(2)} : QStringList();
}

// A length as the report writes it: "563", "563.5", "17 1/2" or "3/4".
double lengthOf(const QString& text)
{
    double length = 0.0;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList fraction = part.split(QLatin1Char('/'));
        length += fraction.size() == 2 ? fraction[0].toDouble() / fraction[1].toDouble() : part.toDouble();
    }
    return length;
}

// The cut sizes of the parts rows on a sheet's pages, "<width>x<height>" each, comma separated.
// A row reads "<number> <name> <assembly> <container> <cut size> <nominal size>".
QString cutSizesOn(const QString& sheetText)
{
    static const QString length = QStringLiteral("(\\d+(?:\\.\\d+)?(?: \\d+/\\d+)?|\\d+/\\d+)");
    static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+.*?\\s") + length + QStringLiteral("\\s*x\\s*") + length
                                        + QStringLiteral("\\s+") + length + QStringLiteral("\\s*x\\s*") + length
                                        + QStringLiteral("\\s*$"));
    QStringList sizes;
    for (const QString& line : sheetText.split(QLatin1Char('\n'))) {
        const auto found = row.match(line);
        if (found.hasMatch())
            sizes << QStringLiteral("%1x%2").arg(lengthOf(found.captured(1))).arg(lengthOf(found.captured(2)));
    }
    return sizes.join(QLatin1Char(','));
}

// The exporter writes the name itself for one sheet, else "<base>_sheet<n>.dxf" a sheet.
QString dxfFileOf(const QString& path, int sheet, int sheets)
{
    if (sheets == 1)
        return path;
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral("_sheet")
           + QString::number(sheet) + QStringLiteral(".dxf");
}

// The optimizer window as a user works it.
class OptimizerWindow
{
public:
    OptimizerWindow(const WidgetScreen& screen, UserInput& input, const QStringList& cabinets)
        : screen_(screen), input_(input), cabinets_(cabinets)
    {
    }

    // From the Tools menu, made as large as the screen; the names of the parts it lists.
    QStringList open()
    {
        if (!input_.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Optimized Cutting Layout")}))
            return {};
        if (!input_.clickWhenShown(Match::widgetNamed(QStringLiteral("expandBaseDialogButton"), kOptimizer)))
            return {};
        // Every cabinet is ticked for cutting when the window opens.
        if (!waitUntil([this] { return cabinetsChecked(screen_, cabinets_, true); }, kWaitMs))
            return {};
        return partNamesShown(screen_);
    }

    // Optimize, and Cancel as soon as the run shows it; false when the run ended first (the
    // window then holds its layouts and has taken the parts off its cutting list).
    bool runAndCancel()
    {
        input_.click(*screen_.waitFor(optimize_));
        std::optional<Entry> cancelButton;
        waitUntil(
            [&] {
                cancelButton = screen_.find(cancel_);
                return cancelButton || cabinetsChecked(screen_, cabinets_, false);
            },
            kLongRunMs);
        if (!cancelButton)
            return false;
        QElapsedTimer clock;
        clock.start();
        input_.click(*cancelButton);
        if (!screen_.waitUntilGone(cancel_))
            return false;
        const qint64 latency = clock.elapsed();
        // The run may have ended between the map's showing Cancel and the click: a cancelled
        // run leaves the parts on the list, one that ended takes them off in the same moment
        // its progress goes.
        if (!cabinetsChecked(screen_, cabinets_, true))
            return false;
        printFigure("optimizer cancel latency", latency);
        return true;
    }

    // A finished run takes the parts it laid out off the cutting list: they are ticked again,
    // a cabinet at a time, as a user does to cut them again.
    bool tickCabinetsAgain()
    {
        for (const QString& cabinet : cabinets_) {
            const auto box = cabinetCell(screen_, cabinet, kOptimizeColumn);
            if (!box)
                return false;
            input_.click(*box);
            input_.keys({QStringLiteral("space")});
        }
        return waitUntil([this] { return cabinetsChecked(screen_, cabinets_, true); }, kWaitMs);
    }

    // Optimize, to the end of the run: the parts are off the list and the layouts can be
    // exported; the time from the click to then.
    qint64 runToEnd()
    {
        const auto button = waitEnabled(screen_, optimize_, kWaitMs);
        if (!button)
            return -1;
        QElapsedTimer clock;
        clock.start();
        input_.click(*button);
        if (!waitUntil([this] { return cabinetsChecked(screen_, cabinets_, false); }, kLongRunMs)
            || !waitEnabled(screen_, exportDxf_, kWaitMs))
            return -1;
        return clock.elapsed();
    }

    bool startExport() { return input_.clickWhenShown(exportDxf_); }

    bool close()
    {
        return input_.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), kOptimizer))
               && screen_.waitUntilGone(widgetOf(kOptimizer));
    }

private:
    const WidgetScreen& screen_;
    UserInput& input_;
    const QStringList cabinets_;
    const Match optimize_ = pushButton(QStringLiteral("Optimize"), kOptimizer);
    const Match cancel_ = pushButton(QStringLiteral("Cancel"), kOptimizer);
    const Match exportDxf_ = pushButton(QStringLiteral("Export to DXF"), kOptimizer);
};
} // namespace

void KitchenJob::optimizeAndExport()
{
    const auto main = screen.waitFor(widgetOf(kMainWindow));
    ASSERT_TRUE(main) << screen.describe();
    input.focusWindowOf(*main);
    OptimizerWindow optimizer(screen, input, record.cabinets);
    const QStringList partNames = optimizer.open();
    ASSERT_FALSE(partNames.isEmpty()) << screen.describe();

    // A run with its progress, cancelled; then run again.
    if (!optimizer.runAndCancel()) {
        std::cout << "[ note ] the optimizer finished its run before a Cancel could land"
                  << std::endl;
        ASSERT_TRUE(optimizer.tickCabinetsAgain()) << screen.describe(kOptimizer);
    }
    const qint64 run = optimizer.runToEnd();
    ASSERT_GE(run, 0) << screen.describe();
    printFigure("optimizer run", run);

    // The cutting layouts as DXF.
    const QString dxf = paperPath(QStringLiteral("layouts.dxf"));
    ASSERT_TRUE(optimizer.startExport()) << screen.describe();
    ASSERT_TRUE(answerFileDialog(QStringLiteral("^Export to DXF$"), dxf)) << screen.describe();
    ASSERT_TRUE(optimizer.close()) << screen.describe();
    record.files[QStringLiteral("layouts.dxf")] = dxf;

    // The optimized layouts report: its material groups first, then the report, saved as PDF.
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Optimized Layouts Report")}))
        << screen.describe();
    const auto groups = screen.waitFor(Match::widgetNamed(QStringLiteral("materialsTreeWgt")));
    ASSERT_TRUE(groups) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(pushButton(QStringLiteral("OK"), exactly(groups->window)))) << screen.describe();
    const auto pages = screen.waitFor(Match::widgetNamed(QStringLiteral("pageNumberLabel"), kLayoutsReport));
    ASSERT_TRUE(pages) << screen.describe();
    const auto counted = QRegularExpression(QStringLiteral("^1 of (\\d+)$")).match(pages->text);
    ASSERT_TRUE(counted.hasMatch()) << "the report shows " << pages->text.toStdString();
    record.sheets = counted.captured(1).toInt();
    ASSERT_GT(record.sheets, 0);

    const QString pdf = paperPath(QStringLiteral("layouts.pdf"));
    ASSERT_TRUE(input.clickWhenShown(pushButton(QStringLiteral("Save"), kLayoutsReport))) << screen.describe();
    // The report asks with no caption of its own.
    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("fileNameEdit")), pdf)) << screen.describe();
    QElapsedTimer clock;
    clock.start();
    input.keys({QStringLiteral("Return")});
    ASSERT_TRUE(screen.waitFor(widgetOf(kSaved), kLongRunMs)) << screen.describe();
    printFigure("layouts report to PDF", clock.elapsed());
    ASSERT_TRUE(answerBox(kSaved, QStringLiteral("OK"))) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), kLayoutsReport)));
    ASSERT_TRUE(screen.waitUntilGone(widgetOf(kLayoutsReport))) << screen.describe();
    ASSERT_TRUE(screen.waitFor(widgetOf(kMainWindow))) << screen.describe();
    record.files[QStringLiteral("layouts.pdf")] = pdf;

    // The PDF: sound, each sheet from a page of its own, and the parts by name. A sheet's page
    // carries its material table; a parts table too long for it goes on over further pages.
    const ToolRun check = qpdfCheck(pdf);
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
    const QStringList allPages = pagesOf(pdfText(pdf));
    EXPECT_EQ(pdfPages(pdf), allPages.size());
    // Each sheet's text: its first page and those that continue its parts table.
    QStringList sheetPages;
    for (const QString& page : allPages) {
        if (page.contains(kMaterialTableHeader))
            sheetPages << page;
        else if (!sheetPages.isEmpty())
            sheetPages.back() += page;
    }
    ASSERT_EQ(sheetPages.size(), record.sheets) << allPages.join(QStringLiteral("\n----\n")).toStdString();
    std::cout << "[ note ] layouts report: " << record.sheets << " sheets on " << allPages.size() << " pages"
              << std::endl;
    const QString text = allPages.join(QLatin1Char('\n'));
    for (const QString& name : record.cabinets + partNames)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " is not in the layouts report";

    // The DXF: a file a sheet of the report, every piece inside its sheet, none overlapping, and
    // a piece for each part the report lays on it.
    QStringList arguments;
    for (int sheet = 1; sheet <= record.sheets; ++sheet) {
        const QString file = dxfFileOf(dxf, sheet, record.sheets);
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(file).size() > 0; }, kWaitMs))
            << file.toStdString() << " was not written";
        const QStringList size = sheetSizeOn(sheetPages[sheet - 1]);
        ASSERT_EQ(size.size(), 2) << "no sheet size on page " << sheet << ": " << sheetPages[sheet - 1].toStdString();
        const QString parts = cutSizesOn(sheetPages[sheet - 1]);
        EXPECT_FALSE(parts.isEmpty()) << "no parts on sheet " << sheet << ": " << sheetPages[sheet - 1].toStdString();
        arguments << file << size << parts;
    }
    EXPECT_FALSE(QFile::exists(dxfFileOf(dxf, record.sheets + 1, record.sheets + 1)))
        << "more DXF sheets than the report names";
    const ToolRun layouts = pythonCheck(QStringLiteral("check_layouts_dxf.py"), arguments);
    EXPECT_TRUE(layouts.ok()) << layouts.output.toStdString() << layouts.errors.toStdString();
    std::cout << layouts.output.toStdString();
}

} // namespace endtoend
