// A report table of 2,000 rows and 35 columns printed into a PDF file: the time and the page
// count. Goal: under 1.5 s. Runs on the offscreen platform with its settings in a throwaway home.
#include "Reporting/table_print_view.h"
#include "Reporting/xml_configuration.h"

#include <QApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 2000;
constexpr int kColumns = 35;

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

void BM_PrintReportTableToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    auto* store = reporting::xml_configuration::get_instance();
    store->header_texts = QStringList{"%PROJECT%", "Page %PAGE%", "%DATE%"};
    store->footer_texts = QStringList{"%COMPANY%", "%NAME%", "%CUSTOMER%"};
    QStandardItemModel model(kRows, kColumns);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("Cell %1.%2").arg(r).arg(c)));
    }
    reporting::table_print_view view;
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setModel(&model);
    for (int c = 0; c < kColumns; ++c)
        view.setColumnWidth(c, 100);
    for (int r = 0; r < kRows; ++r)
        view.setRowHeight(r, 24);
    const QString file = dir.filePath(QStringLiteral("table.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(20, 20, 20, 20, QPrinter::DevicePixel);
        view.print(&printer, 3);
    }
    state.counters["pages"] = pdfPageCount(file);
}
BENCHMARK(BM_PrintReportTableToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
