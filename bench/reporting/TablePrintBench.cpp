// A report table of 2,000 rows and 35 columns printed into a PDF file: the time and the page
// count. Goal: under 1.2 s. The anchor, timed in turns with it: the same texts drawn as they
// come on as many pages of a bare PDF, neither fitted to cells nor framed. Runs on the offscreen
// platform with its settings in a throwaway home.
#include "Median.h"
#include "Reporting/table_print_view.h"
#include "Reporting/xml_configuration.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Measures how long `table_print_view` takes to print a large table to PDF, alone and against a
// plain `QPainter` print of the same texts. `printed_table` owns the model and the view and offers
// both prints, which share their paper and margins through `configure`. The second benchmark first
// prints once untimed to learn the page count that the bare print must match, then times both
// prints in each iteration with its own clock.
constexpr int kRows = 2000;
constexpr int kColumns = 35;

// Returns -1 when the output has no "Pages:" line, which is also the result when `pdfinfo` cannot
// be started.
int pdfPageCount(const QString& file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

void configure(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(20, 20, 20, 20, QPrinter::DevicePixel);
}

// The benchmark's table in its print view, with the page header and footer of a report.
struct printed_table
{
    // Declared before the view, so the model is still alive when the view is destroyed.
    QStandardItemModel model{kRows, kColumns};
    reporting::table_print_view view;

    printed_table()
    {
        auto* store = reporting::xml_configuration::get_instance();
        store->header_texts = QStringList{"%PROJECT%", "Page %PAGE%", "%DATE%"};
        store->footer_texts = QStringList{"%COMPANY%", "%NAME%", "%CUSTOMER%"};
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("Cell %1.%2").arg(r).arg(c)));
        }
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.setModel(&model);
        // Widths and heights can be set only after `setModel`, since the headers have no sections
        // before it. The table comes to 3,500 by 48,000 pixels, far more than one page holds.
        for (int c = 0; c < kColumns; ++c)
            view.setColumnWidth(c, 100);
        for (int r = 0; r < kRows; ++r)
            view.setRowHeight(r, 24);
    }

    void print(const QString& file)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        configure(printer, file);
        view.print(&printer, 3);
    }

    // Every cell's text drawn at its cell's corner, on as many pages as the print has.
    void print_bare(const QString& file, int pages)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        configure(printer, file);
        QPainter painter(&printer);
        constexpr int cells = kRows * kColumns;
        // Whole 100-pixel columns that fit the printable width: 1,016 pixels give 10.
        const int across = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).width()) / 100;
        int page = 0;
        int page_start = 0;
        for (int cell = 0; cell < cells; ++cell) {
            // Integer division spreads the 70,000 cells evenly: with 140 pages, cell 499 gives 0
            // and cell 500 gives 1, which starts a new page. The printer opens on its first page,
            // so page 0 needs no `newPage`. A page count of -1 keeps the quotient at 0, and
            // everything lands on one page.
            if (cell * pages / cells != page) {
                page = cell * pages / cells;
                page_start = cell;
                printer.newPage();
            }
            const int on_page = cell - page_start;
            // Cells fill the page row by row: with 10 across, the cell at position 23 goes to x
            // 300, y 64. `drawText` takes the baseline, hence the 16 pixels added to the row's
            // top.
            painter.drawText(QPointF(on_page % across * 100, on_page / across * 24 + 16),
                             model.item(cell / kColumns, cell % kColumns)->text());
        }
    }
};

void BM_PrintReportTableToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    printed_table table;
    const QString file = dir.filePath(QStringLiteral("table.pdf"));
    for (auto _ : state)
        table.print(file);
    // Read after the loop, so running `pdfinfo` is not timed.
    state.counters["pages"] = pdfPageCount(file);
}
BENCHMARK(BM_PrintReportTableToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintOverBarePdfInTurns(benchmark::State& state)
{
    QTemporaryDir dir;
    printed_table table;
    const QString file = dir.filePath(QStringLiteral("table.pdf"));
    const QString bare_file = dir.filePath(QStringLiteral("bare.pdf"));
    table.print(file);
    const int pages = pdfPageCount(file);
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    };
    std::vector<double> printed, bare, ratios;
    // The time the library reports for an iteration covers both prints; the counters below tell
    // them apart.
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        table.print(file);
        printed.push_back(seconds(start));
        const Clock::time_point bare_start = Clock::now();
        table.print_bare(bare_file, pages);
        bare.push_back(seconds(bare_start));
        // The ratio is taken within each turn, so a slowdown that hits both prints cancels out:
        // 1.0 s over 0.5 s and 2.0 s over 1.0 s both give 2.
        ratios.push_back(printed.back() / bare.back());
    }
    state.counters["print s"] = median(printed);
    state.counters["bare s"] = median(bare);
    state.counters["print/bare"] = median(ratios);
    state.counters["pages"] = pages;
    state.counters["bare pages"] = pdfPageCount(bare_file);
}
BENCHMARK(BM_PrintOverBarePdfInTurns)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the folder is removed only after the application is
    // gone. The variable is set before any code can look up the data directory through Qt.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
