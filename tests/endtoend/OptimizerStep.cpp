#include "KitchenJob.h"
#include "OptimizerWindow.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <optional>
#include <iostream>

namespace endtoend
{
namespace
{
const QString kLayoutsReport = QStringLiteral("Optimized Layouts$");
const QString kSaved = QStringLiteral("^Save Succeeded$");
// The header of the material table that opens each sheet in the report.
const QString kMaterialTableHeader = QStringLiteral("Material Type");

QString exactly(const QString& title)
{
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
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
// The sheet's width and length on a layouts page, in the project's unit: a sheet bought by the
// millimetre is listed as it is bought ("1220 mm x 2440 mm x 18 mm"), in an inch project too.
QStringList sheetSizeOn(const QString& page, bool imperial)
{
    static const QRegularExpression size(QStringLiteral(
        "(\\d+(?:\\.\\d+)?)( mm)? x (\\d+(?:\\.\\d+)?)(?: mm)? x \\d+(?:\\.\\d+)?"));
    const auto found = size.match(page);
    if (!found.hasMatch())
        return {};
    if (found.captured(2).isEmpty() || !imperial)
        return {found.captured(1), found.captured(3)};
    constexpr double kMillimetresPerInch = 25.4;
    return {QString::number(found.captured(1).toDouble() / kMillimetresPerInch, 'g', 12),
            QString::number(found.captured(3).toDouble() / kMillimetresPerInch, 'g', 12)};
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

// The length a field shows before its unit ("2 mm", "1/8 in", "0.0000"); nothing when none.
std::optional<double> shownLength(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+/\\d+|\\d+(?:\\.\\d+)?(?: \\d+/\\d+)?)"));
    const auto found = leading.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    return lengthOf(found.captured(1));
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

// The trim typed into the optimizer window before the run: 10 mm, 3/8 in.
const QString kMetricTrim = QStringLiteral("10");
const QString kImperialTrim = QStringLiteral("3/8");

// Each material's share of the stored boards, per mille, as the run's bar shows it once that
// material's group is solved: one material group a material.
QList<int> groupShares(const QString& database)
{
    QList<int> counts;
    int total = 0;
    for (const QString& count : sqliteRows(database, QStringLiteral("SELECT COUNT(*) FROM board GROUP BY material_id"))) {
        counts << count.toInt();
        total += count.toInt();
    }
    QList<int> shares;
    for (int count : counts)
        shares << count * 1000 / total;
    return shares;
}
} // namespace

void KitchenJob::optimizeAndExport()
{
    const auto main = screen.waitFor(Match::anyIn(kMainWindow));
    ASSERT_TRUE(main) << screen.describe();
    input.focusWindowOf(*main);
    OptimizerWindow optimizer(screen, input, record.cabinets, cuttingGate(), trace());
    ASSERT_TRUE(optimizer.open({QStringLiteral("Tools"), QStringLiteral("Optimized Cutting Layout")}))
        << screen.describe();
    ASSERT_TRUE(optimizer.cabinetsChecked(true)) << "every cabinet is ticked for cutting when the window opens";
    const QStringList partNames = optimizer.partNames();
    ASSERT_FALSE(partNames.isEmpty()) << screen.describe();
    // A shop trims every sheet's four edges: the layouts must leave each strip uncut.
    const auto trimField = screen.waitFor(Match::widgetNamed(QStringLiteral("trimWidthSpinBox"), kOptimizer));
    ASSERT_TRUE(trimField) << screen.describe(kOptimizer);
    ASSERT_TRUE(input.typeInto(*trimField, record.imperial ? kImperialTrim : kMetricTrim))
        << "the trim width took no keyboard";
    input.keys({QStringLiteral("Tab")});

    // A run held at the gate with its progress, before its first group and, when there are
    // more, after it; cancelled; then run again.
    const QString cancelled = optimizer.runAndCancel(groupShares(databasePath()));
    ASSERT_TRUE(cancelled.isEmpty()) << cancelled.toStdString() << screen.describe(kOptimizer);
    qint64 run = 0;
    const QString ran = optimizer.runToEnd(run);
    ASSERT_TRUE(ran.isEmpty()) << ran.toStdString() << screen.describe(kOptimizer);
    printFigure(QStringLiteral("optimizer run"), run);
    // The blade and trim the run cut with, for the gaps the DXF must show.
    const auto blade = screen.find(Match::widgetNamed(QStringLiteral("bladeWidthComboBox"), kOptimizer));
    const auto trim = screen.find(Match::widgetNamed(QStringLiteral("trimWidthSpinBox"), kOptimizer));
    ASSERT_TRUE(blade && trim) << screen.describe(kOptimizer);
    const std::optional<double> bladeWidth = shownLength(blade->text);
    const std::optional<double> trimWidth = shownLength(trim->text);
    ASSERT_TRUE(bladeWidth && *bladeWidth > 0) << "the blade width shows " << blade->text.toStdString();
    ASSERT_TRUE(trimWidth && *trimWidth > 0) << "the trim width shows " << trim->text.toStdString();
    record.blade = *bladeWidth;
    record.trim = *trimWidth;

    // The cutting layouts as DXF.
    const QString dxf = paperPath(QStringLiteral("layouts.dxf"));
    ASSERT_TRUE(optimizer.startExport()) << screen.describe();
    ASSERT_TRUE(answerFileDialog(QStringLiteral("^Export to DXF$"), dxf)) << screen.describe();
    // The export names the files it wrote.
    ASSERT_TRUE(screen.waitFor(Match::anyIn(QStringLiteral("^DXF export$")), kLongRunMs)) << screen.describe();
    ASSERT_TRUE(answerBox(QStringLiteral("^DXF export$"), QStringLiteral("OK"))) << screen.describe();
    ASSERT_TRUE(optimizer.close()) << screen.describe();

    // The optimized layouts report: its material groups first, then the report, saved as PDF.
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Optimized Layouts Report")}))
        << screen.describe();
    const auto groups = screen.waitFor(Match::widgetNamed(QStringLiteral("materialsTreeWgt")));
    ASSERT_TRUE(groups) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::pushButton(QStringLiteral("OK"), exactly(groups->window)))) << screen.describe();
    const auto pages = screen.waitFor(Match::widgetNamed(QStringLiteral("pageNumberLabel"), kLayoutsReport));
    ASSERT_TRUE(pages) << screen.describe();
    const auto counted = QRegularExpression(QStringLiteral("^1 of (\\d+)$")).match(pages->text);
    ASSERT_TRUE(counted.hasMatch()) << "the report shows " << pages->text.toStdString();
    record.sheets = counted.captured(1).toInt();
    ASSERT_GT(record.sheets, 0);

    const QString pdf = paperPath(QStringLiteral("layouts.pdf"));
    ASSERT_TRUE(input.clickWhenShown(Match::pushButton(QStringLiteral("Save"), kLayoutsReport))) << screen.describe();
    // The report asks with no caption of its own.
    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("fileNameEdit")), pdf)) << screen.describe();
    QElapsedTimer clock;
    clock.start();
    input.keys({QStringLiteral("Return")});
    ASSERT_TRUE(screen.waitFor(Match::anyIn(kSaved), kLongRunMs)) << screen.describe();
    printFigure(QStringLiteral("layouts report to PDF"), clock.elapsed());
    ASSERT_TRUE(answerBox(kSaved, QStringLiteral("OK"))) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), kLayoutsReport)));
    ASSERT_TRUE(screen.waitUntilGone(Match::anyIn(kLayoutsReport))) << screen.describe();
    ASSERT_TRUE(screen.waitFor(Match::anyIn(kMainWindow))) << screen.describe();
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
    if (record.imperial)
        arguments << QStringLiteral("--inches");
    for (int sheet = 1; sheet <= record.sheets; ++sheet) {
        const QString file = dxfFileOf(dxf, sheet, record.sheets);
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(file).size() > 0; }, kWaitMs))
            << file.toStdString() << " was not written";
        const QStringList size = sheetSizeOn(sheetPages[sheet - 1], record.imperial);
        ASSERT_EQ(size.size(), 2) << "no sheet size on page " << sheet << ": " << sheetPages[sheet - 1].toStdString();
        const QString parts = cutSizesOn(sheetPages[sheet - 1]);
        EXPECT_FALSE(parts.isEmpty()) << "no parts on sheet " << sheet << ": " << sheetPages[sheet - 1].toStdString();
        arguments << file << size << parts;
        record.files[QFileInfo(file).fileName()] = file;
    }
    EXPECT_FALSE(QFile::exists(dxfFileOf(dxf, record.sheets + 1, record.sheets + 1)))
        << "more DXF sheets than the report names";
    const ToolRun layouts = pythonCheck(QStringLiteral("check_layouts_dxf.py"), arguments);
    EXPECT_TRUE(layouts.ok()) << layouts.output.toStdString() << layouts.errors.toStdString();
    std::cout << layouts.output.toStdString();
    // Each printed sheet's picture draws that sheet's pieces where its DXF has them.
    QStringList sheetFiles{QStringLiteral("--trim"), QString::number(record.trim, 'g', 10), pdf};
    for (int sheet = 1; sheet <= record.sheets; ++sheet)
        sheetFiles << dxfFileOf(dxf, sheet, record.sheets);
    const ToolRun drawn = pythonCheck(QStringLiteral("check_layout_pictures.py"), sheetFiles);
    EXPECT_TRUE(drawn.ok()) << drawn.output.toStdString() << drawn.errors.toStdString();
}

} // namespace endtoend
