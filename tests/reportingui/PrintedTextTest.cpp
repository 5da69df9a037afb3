#include "BirchSheets.h"
#include "PreviewFixture.h"

#include "Reporting/CReportTableProvider.h"
#include "Reporting/fixed_report_configuration.h"
#include "Reporting/parts_list_report.h"
#include "Reporting/purchase_list_report.h"
#include "Reporting/reports_predefined_configurations.h"
#include "Reporting/table_print_view.h"
#include "Reporting/ui/report_type.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPrinter>
#include <QStandardItemModel>

#include <map>
#include <set>
#include <vector>

namespace preview_test {
namespace {

using reporting::ReportVisualizerDialog;

// Printed reports read back with pdftotext -layout are compared, page by page, with the text
// kept in tests/reportingui/printed: the text of each cell, where it stands on its line and on
// which page. A mismatch leaves the text printed now beside the test program.
class PrintedText : public PreviewFixture
{
protected:
    void expectPrinted(const QString& name, const QString& pdf)
    {
        const QStringList pages = pdfPages(pdf);
        EXPECT_EQ(pdfInfo(pdf, "Pages").toInt(), pages.size());
        expectKept(name + QStringLiteral(".txt"), pages.join(QLatin1Char('\f')));
    }

    // The printed text against the one kept under that file name.
    void expectKept(const QString& file_name, const QString& printed)
    {
        QFile expected(QStringLiteral(PV_TEST_DATA_DIR "/printed/") + file_name);
        const bool readable = expected.open(QIODevice::ReadOnly);
        const QString kept = readable ? QString::fromUtf8(expected.readAll()) : QString();
        if (readable && kept == printed)
            return;
        QFile now(QDir::current().filePath(file_name + QStringLiteral(".printed")));
        EXPECT_TRUE(now.open(QIODevice::WriteOnly) && now.write(printed.toUtf8()) >= 0);
        ADD_FAILURE() << file_name.toStdString() << ": the printed text differs from "
                      << expected.fileName().toStdString() << " (" << (readable ? "kept" : "missing")
                      << "); printed now: " << now.fileName().toStdString();
    }

    // Every cell line of a one-page print of one line a row, read from pdftotext -bbox words,
    // against the model: the cell's whole text, or its start where the print elided the rest.
    // The page's left margin is 20 pixels of the screen's resolution.
    static void expectCellsFromModel(const QString& words, const QStandardItemModel& model,
                                     const std::vector<int>& widths)
    {
        const double points_per_pixel = 72.0 / QPrinter(QPrinter::ScreenResolution).resolution();
        std::vector<std::map<double, QStringList>> lines(widths.size());
        std::set<double> margin_lines;
        for (const QString& line : words.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char(' '));
            if (fields.at(5) == QLatin1String("Header") || fields.at(5) == QLatin1String("Footer"))
                margin_lines.insert(fields.at(2).toDouble());
        }
        for (const QString& line : words.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char(' '));
            const double y = fields.at(2).toDouble();
            if (margin_lines.count(y))
                continue;
            double left = fields.at(1).toDouble() / points_per_pixel - 20.0;
            std::size_t column = 0;
            while (column + 1 < widths.size() && left >= widths[column]) {
                left -= widths[column];
                ++column;
            }
            lines[column][y].append(fields.at(5));
        }
        const QChar ellipsis(0x2026);
        for (std::size_t column = 0; column < widths.size(); ++column) {
            ASSERT_EQ(static_cast<int>(lines[column].size()), model.rowCount()) << "column " << column;
            int row = 0;
            for (const auto& line : lines[column]) {
                const QString kept = model.item(row++, static_cast<int>(column))->text().remove(QLatin1Char(' '));
                QString printed = line.second.join(QString());
                if (printed.endsWith(ellipsis)) {
                    printed.chop(1);
                    EXPECT_TRUE(kept.startsWith(printed) && printed.size() < kept.size())
                        << printed.toStdString() << " in " << kept.toStdString();
                } else {
                    EXPECT_EQ(printed, kept);
                }
            }
        }
    }

    // Prints the table as the print benchmark does.
    static void printOnLetterLandscape(reporting::table_print_view& view, const QString& pdf)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(20, 20, 20, 20, QPrinter::DevicePixel);
        view.print(&printer, 3);
    }

    // Prints the preview of the report as its Export as PDF does.
    void printPreview(int reportType, reporting::reports_base& report, const reporting::report_configuration& config,
                      const QString& pdf)
    {
        preview(reportType, report, config, [&](ReportVisualizerDialog& dialog) {
            m_prompt->files = {pdf};
            dialog.onExportPDF();
        });
        ASSERT_EQ(m_shown, 1);
    }
};

// The table of the print benchmark, smaller: every cell its own text (row numbers up to the
// benchmark's, whose texts wrap in their cells), some with a colour, a font (one taller than its
// row), an alignment, a background, an icon or the collapsed group's mark of their own.
TEST_F(PrintedText, ABenchmarkTableWithCellsOfEveryKind)
{
    constexpr int rows = 60;
    constexpr int columns = 35;
    QStandardItemModel model(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("Cell %1.%2").arg(r * 37).arg(c)));
    }
    model.item(1, 1)->setText(QStringLiteral("A text far too wide for its cell"));
    model.item(2, 2)->setForeground(QBrush(Qt::red));
    model.item(3, 3)->setFont(QFont(QStringLiteral("Serif"), 14, QFont::Bold));
    model.item(4, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignBottom);
    model.item(5, 5)->setBackground(QBrush(Qt::yellow));
    model.item(6, 6)->setIcon(QIcon(QPixmap(8, 8)));
    model.item(7, 7)->setText(QStringLiteral("two\nlines"));
    model.item(8, 8)->setText(QString());
    model.item(9, 9)->setData(2.5, Qt::DisplayRole);
    model.item(12, 3)->setFont(QFont(QStringLiteral("Serif"), 30));
    model.item(13, 4)->setFont(QFont(QStringLiteral("Serif"), 30));
    model.item(13, 4)->setText(QStringLiteral("Two words"));
    reporting::table_print_view view;
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setModel(&model);
    view.markedCells = {model.index(10, 0), model.index(11, 0)};
    for (int c = 0; c < columns; ++c)
        view.setColumnWidth(c, 100);
    for (int r = 0; r < rows; ++r)
        view.setRowHeight(r, 24);
    const QString pdf = path(QStringLiteral("table.pdf"));
    printOnLetterLandscape(view, pdf);
    expectPrinted(QStringLiteral("bench-table"), pdf);
}

// Texts that wrap in their cells, every word where the print put it and every cell's line from
// its text in the model: lines broken after a blank,
// a hyphen or a slash, first words wider than the cell, runs of blanks, texts just wider than the
// cell and texts of other fonts and alignments, in rows of one line and of two.
TEST_F(PrintedText, WrappedCellsKeepEveryWordInPlace)
{
    const QStringList texts = {QStringLiteral("Cell 1998.34"), QStringLiteral("Cell 1998.3"),
        QStringLiteral("Cell 998.34"), QStringLiteral("Cell 1.2 more words to come"),
        QStringLiteral("Long-winded hyphenated-words"), QStringLiteral("path/to/a/file/name"),
        QStringLiteral("Incomprehensibilities follow"), QStringLiteral("Two  blanks   between"),
        QStringLiteral("Width 12345"), QStringLiteral("Wide WWWWWWWWWW"), QStringLiteral("ii ii ii ii ii ii ii ii ii"),
        QStringLiteral("Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e"), QStringLiteral("Stra\u00dfe 12, B\u00fcro"),
        QStringLiteral("A(b) c[d] e{f} g"), QStringLiteral("50% of 1,000.5 mm"), QStringLiteral("x")};
    constexpr int rows = 12;
    constexpr int columns = 9;
    QStandardItemModel model(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model.setItem(r, c, new QStandardItem(texts.at((r * columns + c) % texts.size())));
    }
    for (int c = 0; c < columns; ++c)
        model.item(9, c)->setFont(QFont(QStringLiteral("Serif"), 11));
    for (int c = 0; c < columns; ++c)
        model.item(10, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < columns; ++c)
        model.item(11, c)->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    reporting::table_print_view view;
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setModel(&model);
    std::vector<int> widths;
    for (int c = 0; c < columns; ++c) {
        widths.push_back(c % 3 == 2 ? 70 : 100);
        view.setColumnWidth(c, widths.back());
    }
    for (int r = 0; r < rows; ++r)
        view.setRowHeight(r, r == 8 ? 40 : 24);
    const QString pdf = path(QStringLiteral("wrapped.pdf"));
    printOnLetterLandscape(view, pdf);
    const QString words = pdfWords(pdf);
    expectKept(QStringLiteral("wrapped-cells.words"), words);
    expectCellsFromModel(words, model, widths);
}

TEST_F(PrintedText, APartsListOfManyPartsWithNotesOfSeveralLines)
{
    buildProject(0, 60);
    ASSERT_TRUE(runSql("UPDATE board SET board_board_notes = 'first line' || char(10) || 'second line' || char(10) "
                       "|| 'third line' WHERE board_board_name = 'Part 7'"));
    reporting::parts_list_report report(m_database.get());
    printPreview(reporting::parts_list_report_type, report,
                 reporting::fixed_report_configuration(
                     "parts", {"Part Name", "Part Length", "Part Width", "Part Thickness", "Material Name", "Notes"},
                     {"Part Name"}),
                 path(QStringLiteral("parts.pdf")));
    expectPrinted(QStringLiteral("parts-list"), path(QStringLiteral("parts.pdf")));
}

TEST_F(PrintedText, ACutList)
{
    buildProject(1, 30);
    reporting::parts_list_report report(m_database.get());
    printPreview(reporting::parts_list_report_type, report, reporting::cutlist_report_configuration(),
                 path(QStringLiteral("cut list.pdf")));
    expectPrinted(QStringLiteral("cut-list"), path(QStringLiteral("cut list.pdf")));
}

// Columns as narrow as their titles (short part names, one-word materials): every title is
// printed whole, not cut at the column's edge ("Part Nam").
TEST_F(PrintedText, ACutListOfShortNamesPrintsEveryTitleWhole)
{
    buildProject(0, 0);
    ASSERT_TRUE(runSql("UPDATE board SET board_board_name = 'Top'"));
    reporting::parts_list_report report(m_database.get());
    printPreview(reporting::parts_list_report_type, report, reporting::cutlist_report_configuration(),
                 path(QStringLiteral("short.pdf")));
    const QString printed = pdfPages(path(QStringLiteral("short.pdf"))).join('\n');
    for (const char* title : {"Part Name", "Cut Thickness", "Cut Width", "Cut Length", "Material Type", "Material Name"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(title))) << title << " in\n" << printed.toStdString();
}

// Its cells are painted by the purchase list's own delegate.
TEST_F(PrintedText, APurchaseList)
{
    ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(threeBirchSheets(40.0f), m_database.get()));
    reporting::purchase_list_report report(m_database.get());
    printPreview(reporting::purchase_list_report_type, report,
                 reporting::fixed_report_configuration(
                     "purchase", {"Material name", "Supplier", "Cost per unit", "Total units", "Total cost per unit"},
                     {"Material name"}),
                 path(QStringLiteral("purchase.pdf")));
    expectPrinted(QStringLiteral("purchase-list"), path(QStringLiteral("purchase.pdf")));
}

} // namespace
} // namespace preview_test
