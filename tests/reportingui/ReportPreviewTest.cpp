/*
 * Drives the report preview dialog through its fixture and checks what the user gets: rows on
 * screen, message boxes, PDF, CSV and cut list files, fonts and printing. A test hands preview() a
 * report, a configuration and a step, and the step runs while the dialog exists. File names are
 * queued in m_prompt->files before a button is clicked, and the boxes and file questions are read
 * from m_prompt afterwards. m_shown tells whether the dialog appeared, which separates a refused
 * report from a shown one. Preview options live in a shared configuration, so tests that change
 * them put them back at the end.
 */
#include "PreviewFixture.h"

#include "GermanLocale.h"
#include "UnwritableFolder.h"

#include "Reporting/edge_banding_report.h"
#include "Reporting/fixed_report_configuration.h"
#include "Reporting/parts_list_report.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/reports_predefined_configurations.h"
#include "Reporting/table_page_planner.h"
#include "Reporting/table_print_view.h"
#include "Reporting/ui/page_size.h"
#include "Reporting/ui/report_type.h"
#include "Reporting/preview_options_configuration.h"
#include "Reporting/wizard_reports_configuration.h"
#include "Reporting/xml_configuration.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPrintDialog>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace preview_test {
namespace {

using reporting::ReportVisualizerDialog;
using reporting::fixed_report_configuration;

// The texts of a table row.
QStringList rowTexts(const reporting::reporting_table_widget& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

// Finds a button by its object name; the result is null when the dialog has no such child.
QPushButton* button(ReportVisualizerDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// Base of the preview tests, with helpers for the two outcomes: rows in a table, or a single box
// and no dialog.
class PartsListPreview : public PreviewFixture
{
protected:
    // The texts of the preview's table, row by row, with the configuration's columns.
    std::vector<QStringList> shownRows(const reporting::report_configuration& config)
    {
        // Filled by the step while the dialog is alive. When the report is refused the step does
        // not run and the result is empty, so tests of a refusal ignore it and look at the box.
        std::vector<QStringList> rows;
        reporting::parts_list_report report(m_database.get());
        preview(reporting::parts_list_report_type, report, config, [&rows](ReportVisualizerDialog& dialog) {
            for (int row = 0; row < dialog.table()->rowCount(); ++row)
                rows.push_back(rowTexts(*dialog.table(), row));
        });
        return rows;
    }

    // Title of the first box, with a check that it is also the sole one. The check does not stop
    // the test, hence the guard for an empty list.
    QString onlyBox() const
    {
        EXPECT_EQ(m_prompt->boxes.size(), 1u);
        return m_prompt->boxes.empty() ? QString() : m_prompt->boxes.front().title;
    }
};

TEST_F(PartsListPreview, AConfigurationWithoutColumnsAsksForThem)
{
    const QStringList expected{"Columns must be chosen"};
    shownRows(fixed_report_configuration("none", {"#"}, {}));
    EXPECT_EQ(onlyBox(), QStringLiteral("Columns must be chosen"));
    EXPECT_EQ(m_prompt->boxes.front().text, QStringLiteral("Please choose columns to show in report."));
    // The missing columns are reported before a dialog is shown.
    EXPECT_EQ(m_shown, 0);
}

// A configuration with fixed columns whose filter text is supplied by the test, to reach the ways
// a query can fail or find nothing.
class FilterText : public reporting::fixed_report_configuration
{
public:
    explicit FilterText(const QString& filter)
        : fixed_report_configuration("filtered", {"Part Name", "Notes"}, {"Part Name"}), m_filter(filter)
    {
    }
    // The text is handed over unaltered, so a test can pass a condition that does not parse or
    // names an unknown column.
    QString get_where_clause_condition() const override { return m_filter; }

private:
    QString m_filter;
};

TEST_F(PartsListPreview, ARefusedFilterIsToldWithTheBuildersText)
{
    // Filters name columns by their report label in double quotes, and this label does not exist.
    shownRows(FilterText("\"No such column\" = 1"));
    EXPECT_EQ(onlyBox(), QStringLiteral("Unable to generate report"));
    EXPECT_FALSE(m_prompt->boxes.front().richText);
    // The wording belongs to the query builder, so it is only required to be there, as plain text.
    EXPECT_FALSE(m_prompt->boxes.front().text.isEmpty());
    EXPECT_EQ(m_shown, 0);
}

TEST_F(PartsListPreview, AnSqlErrorIsToldAsRichTextWithItsKindInBold)
{
    // With the table gone the failure comes from the database itself, not from the builder's check
    // of the filter. That path leads to the rich text box with the error's kind.
    ASSERT_TRUE(runSql("DROP TABLE material"));
    shownRows(reporting::cutlist_report_configuration());
    EXPECT_EQ(onlyBox(), QStringLiteral("Unable to generate report"));
    EXPECT_TRUE(m_prompt->boxes.front().richText);
    EXPECT_TRUE(m_prompt->boxes.front().text.contains(QStringLiteral("<b>Syntax Error</b>")))
        << m_prompt->boxes.front().text.toStdString();
    EXPECT_TRUE(m_prompt->boxes.front().text.contains(QStringLiteral("Database Error:")));
    EXPECT_EQ(m_shown, 0);
}

TEST_F(PartsListPreview, NoMatchingPartIsAnEmptyResult)
{
    // A valid filter that matches none of the saved parts: the query succeeds with no rows, and
    // that has a box of its own.
    shownRows(FilterText("\"Part Name\" = \"Door\""));
    EXPECT_EQ(onlyBox(), QStringLiteral("Empty result"));
    EXPECT_EQ(m_prompt->boxes.front().text, QStringLiteral("No results are returned by the last query"));
    EXPECT_EQ(m_shown, 0);
}

TEST_F(PartsListPreview, AProjectWithoutEdgingSaysSoInItsEdgeBandingReport)
{
    m_database->connect();
    // Starts at -1, so a count that could not be read fails the assertion below and does not pass
    // as zero.
    int edgings = -1;
    {
        // The query lives in its own block and is destroyed before disconnect(), since Qt wants no
        // open queries on a connection being closed.
        QSqlQuery query = m_database->createQuery();
        if (query.exec("SELECT count(*) FROM edging") && query.next())
            edgings = query.value(0).toInt();
    }
    m_database->disconnect();
    ASSERT_EQ(edgings, 0) << "the saved project has no edging";
    reporting::edge_banding_report report(m_database.get());
    // The step is empty because the dialog is not expected to appear; m_shown confirms that.
    preview(reporting::edge_banding_report_type, report, reporting::edge_banding_report_configuration(),
            [](ReportVisualizerDialog&) {});
    EXPECT_EQ(onlyBox(), QStringLiteral("Empty result"));
    EXPECT_EQ(m_prompt->boxes.front().text,
              QStringLiteral("No board edge of this project has edge banding, so there is nothing to list."));
    EXPECT_EQ(m_shown, 0);
}

TEST_F(PartsListPreview, WithoutAProjectNothingIsQueried)
{
    // Starting a new model leaves no saved project to report on, and the preview must stop before
    // it builds a query.
    m_controller->newModel();
    shownRows(reporting::cutlist_report_configuration());
    EXPECT_EQ(onlyBox(), QStringLiteral("Report Preview"));
    EXPECT_EQ(m_shown, 0);
}

TEST_F(PartsListPreview, NumberingCountsOnlyTheRowsThatAreShown)
{
    buildProject(0, 1);
    // "Shelf 12\"" sorts before "Side, left" but has no notes, so its row is left out. The number
    // 1 beside the date shows that left-out rows use up no numbers.
    const std::vector<QStringList> rows = shownRows(fixed_report_configuration("notes", {"#", "Notes"}, {"Part Name"}));
    ASSERT_EQ(rows.size(), 2u) << "the label row and the one part with notes";
    EXPECT_EQ(rows[0], (QStringList{"#", "Notes"}));
    EXPECT_EQ(rows[1], (QStringList{"1", "12/31/2020"}));
}

TEST_F(PartsListPreview, MetricSizesShowTheValuesText)
{
    const std::vector<QStringList> rows =
        shownRows(fixed_report_configuration("sizes", {"Part Name", "Part Width"}, {"Part Name"}));
    // The labels and two parts. The rows are sorted by part name, so "Side, left" is the last one.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (QStringList{"Side, left", "596.5"}));
}

TEST_F(PartsListPreview, ImperialSizesShowAsFractions)
{
    // Replaces the fixture's metric project by an imperial one. The same column then shows 23 1/2
    // where the metric test reads 596.5.
    buildProject(1);
    const std::vector<QStringList> rows =
        shownRows(fixed_report_configuration("sizes", {"Part Name", "Part Width", "Notes"}, {"Part Name"}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (QStringList{"Shelf 12\"", "11 1/4", ""}));
    EXPECT_EQ(rows[2], (QStringList{"Side, left", "23 1/2", "12/31/2020"}));
}

TEST_F(PartsListPreview, TheJoineryReportNumbersItsRowsInColumnZero)
{
    const std::vector<QStringList> rows = shownRows(reporting::joinery_contour_report_configuration());
    ASSERT_GE(rows.size(), 3u);
    // Only the first four labels are compared; the number has to stay in front of them.
    EXPECT_EQ(rows[0].mid(0, 4), (QStringList{"#", "Assembly", "Sub-assembly", "Part Name"}));
    EXPECT_EQ(rows[1].front(), QStringLiteral("1"));
    EXPECT_EQ(rows[2].front(), QStringLiteral("2"));
}

TEST(PageSize, IsThePrintablePageInScreenPixels)
{
    using reporting::utilities::page_size;
    // The expected values follow from A4 taken as 11.7 by 8.3 inches, less 40 pixels on each side
    // length: 11.7 * 72 - 40 = 802.4 and 8.3 * 72 - 40 = 557.6.
    const QSizeF landscape = page_size(QPagedPaintDevice::A4, QPrinter::Landscape, 72, 72);
    EXPECT_NEAR(landscape.width(), 802.4, 1e-9);
    EXPECT_NEAR(landscape.height(), 557.6, 1e-9);
    // Holds because both resolutions are equal here; with different ones, turning the page changes
    // more than the order of the sides.
    EXPECT_EQ(page_size(QPagedPaintDevice::A4, QPrinter::Portrait, 72, 72), landscape.transposed());
    // Unequal resolutions show which one each side uses: 11 * 50 - 40 = 510 wide and 8.5 * 100 -
    // 40 = 810 high, although the page is landscape.
    const QSizeF letter = page_size(QPagedPaintDevice::Letter, QPrinter::Landscape, 100, 50);
    EXPECT_NEAR(letter.width(), 11.0 * 50 - 40, 1e-9) << "the long side goes with the vertical resolution";
    EXPECT_NEAR(letter.height(), 8.5 * 100 - 40, 1e-9);
    // A paper size the function does not handle is answered with negative sides, which callers can
    // tell from a real page.
    EXPECT_EQ(page_size(QPagedPaintDevice::B5, QPrinter::Landscape, 72, 72), QSizeF(-1, -1));
}

TEST(FormatError, EscapesItsValuesAndNamesTheKind)
{
    // The driver text holds both markup and a place marker. If the values were filled in one after
    // another, the second one would land in the %2 of the first.
    const QSqlError error(QStringLiteral("driver <b>%2</b>"), QStringLiteral("db & co"), QSqlError::StatementError,
                          QStringLiteral("19"));
    const QString html = ReportVisualizerDialog::formatError(error);
    // The kind is derived from the error's type, here StatementError, and not from its texts.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Syntax Error</b><br/>")));
    EXPECT_TRUE(html.contains(QStringLiteral("driver &lt;b&gt;%2&lt;/b&gt;"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("db &amp; co")));
    EXPECT_TRUE(html.contains(QStringLiteral(">19</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral(".name { padding-right: 1em; }")));
}

// Base of the tests that write or print something from a cut list preview that was shown.
class PreviewOutputs : public PartsListPreview
{
protected:
    // Runs the cut list preview and the step inside it.
    void inCutList(std::function<void(ReportVisualizerDialog&)> step)
    {
        // The check of m_shown makes a test fail when the dialog never appeared and the step with
        // its expectations was skipped. It ends this helper only, so the caller still runs on and
        // checks the boxes.
        reporting::parts_list_report report(m_database.get());
        preview(reporting::parts_list_report_type, report, reporting::cutlist_report_configuration(), step);
        ASSERT_EQ(m_shown, 1);
    }

    // The pages the planner gives for the view on this printer.
    static std::vector<reporting::planned_page> plannedPages(reporting::table_print_view& view, QPrinter& printer)
    {
        // Works out the expected pages independently of the export, from the sizes of the view's
        // rows and columns. Row 0 is the label row and is measured like the rest. The printer must
        // already have the export's page size, orientation, margins and resolution, or the plan
        // describes other pages.
        std::vector<int> heights;
        std::vector<int> widths;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            heights.push_back(view.rowHeight(row));
        for (int column = 0; column < view.model()->columnCount(); ++column)
            widths.push_back(view.columnWidth(column));
        // Device pixels, so that the page is measured in the same unit as the row heights and
        // column widths.
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        // The header and footer take their share of the height on each page, and the rows get what
        // remains.
        const double body = page.height() - view.header_band() - view.footer_band();
        return reporting::table_page_planner::plan(heights, widths, page.width(), body, true);
    }

    // Title of the newest box, for tests in which earlier boxes are allowed; empty when there was
    // none.
    QString lastBoxTitle() const { return m_prompt->boxes.empty() ? QString() : m_prompt->boxes.back().title; }
};

TEST_F(PreviewOutputs, ExportAsPdfPrintsThePlannedLetterLandscapePages)
{
    // Sixty parts on top of the usual two, enough to run over a page break.
    buildProject(0, 60);
    const QString file = path("cut list.pdf");
    std::vector<reporting::planned_page> plan;
    QStringList titles;
    inCutList([&](ReportVisualizerDialog& dialog) {
        // The labels are ordinary cells in row 0 of the model, not header sections, so they are
        // read through data().
        const QAbstractItemModel& table = *dialog.view()->model();
        for (int column = 0; column < table.columnCount(); ++column)
            titles << table.index(0, column).data().toString();
        m_prompt->files = {file};
        click(button(dialog, "exportPDFButton"));
        // A second printer set up like the one the export uses. It writes nothing and serves to
        // measure the page.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
        // The margin of 20 pixels has to be given in points. At 96 pixels per inch this is 20 * 72
        // / 96 = 15.
        const double margin = 20 * 72.0 / printer.resolution();
        printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
        // Planned inside the step because the view is gone once the preview closes.
        plan = plannedPages(*dialog.view(), printer);
    });
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("Save succeeded"));
    const int planned = int(plan.size());
    ASSERT_GT(planned, 1) << "sixty-two parts fill more than one page";
    // Without a page that repeats the titles, the check of the titles further down would prove
    // little.
    EXPECT_TRUE(std::any_of(plan.begin(), plan.end(), [](const auto& page) { return page.titles_repeated; }));
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(pdfInfo(file, "Pages").toInt(), planned);
    // Letter on its side in points: 11 * 72 = 792 and 8.5 * 72 = 612.
    EXPECT_TRUE(pdfInfo(file, "Page size").startsWith(QStringLiteral("792 x 612 pts")));
    const QStringList pages = pdfPages(file);
    // Must stop the test on a mismatch, because the loop uses the page number as an index into the
    // plan.
    ASSERT_EQ(pages.size(), planned);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Header %1").arg(i + 1))) << i;
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Footer %1").arg(i + 1))) << i;
        // Each page carries the titles of its own band of columns.
        for (int column = plan[i].first_column; column <= plan[i].last_column; ++column)
            EXPECT_TRUE(pages[i].contains(titles[column]))
                << "page " << i + 1 << " lacks the column title " << titles[column].toStdString();
    }
    const QString all = pages.join(QString());
    EXPECT_TRUE(all.contains(QStringLiteral("Side, left")));
    EXPECT_TRUE(all.contains(QStringLiteral("Shelf 12\"")));
    EXPECT_TRUE(all.contains(QStringLiteral("596.5")));
    // Hidden entries are counted too, so a partial file with a leading dot would not go unnoticed.
    EXPECT_TRUE(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden).size() == 2)
        << "the database and the PDF, no partial file";
}

TEST_F(PreviewOutputs, PageComboChoicesReachThePdf)
{
    buildProject(1);
    const QString file = path("portrait");
    inCutList([&](ReportVisualizerDialog& dialog) {
        auto* size = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* orientation = dialog.findChild<QComboBox*>(QStringLiteral("pageAlignmentCombo"));
        // The starting choices are asserted because the key presses below move one entry from
        // them.
        ASSERT_EQ(size->currentText(), QStringLiteral("Letter"));
        ASSERT_EQ(orientation->currentText(), QStringLiteral("Landscape"));
        size->setFocus();
        // One step up from Letter reaches A4, as the configuration shows afterwards. A key press
        // goes the way of a user's change, signals included.
        QTest::keyClick(size, Qt::Key_Up);
        orientation->setFocus();
        QTest::keyClick(orientation, Qt::Key_Down);
        // The choice must reach the options before the export, which takes its page from them.
        EXPECT_EQ(dialog.getPreviewConfig()->page_size, int(QPagedPaintDevice::A4));
        EXPECT_EQ(dialog.getPreviewConfig()->orientation, int(QPrinter::Portrait));
        m_prompt->files = {file};
        click(button(dialog, "exportPDFButton"));
    });
    EXPECT_TRUE(QFile::exists(file)) << "the name is used as typed";
    EXPECT_TRUE(pdfInfo(file, "Page size").contains(QStringLiteral("(A4)")));
    // For a text such as "595 x 842 pts (A4)" the pieces 0 and 2 are the width and the height.
    const QStringList sides = pdfInfo(file, "Page size").split(QLatin1Char(' '));
    ASSERT_GE(sides.size(), 3);
    EXPECT_LT(sides[0].toDouble(), sides[2].toDouble()) << "portrait";
    const QString all = pdfPages(file).join(QString());
    EXPECT_TRUE(all.contains(QStringLiteral("23 1/2")));
    // The options belong to a single shared configuration and outlive the dialog. These two values
    // bring back the Letter and Landscape that other tests start from.
    reporting::xml_configuration::get_instance()->parts_list_reports->preview_options->page_size = 2;
    reporting::xml_configuration::get_instance()->parts_list_reports->preview_options->orientation = 1;
}

namespace
{
// Runs the same test for each way of making a folder unwritable.
class UnwritablePreviewFolder : public PreviewOutputs, public ::testing::WithParamInterface<UnwritableFolder::Means>
{
};
} // namespace

// A folder the system will not let the process write: the box names it and gives the system's
// reason (a read-only mount stops root too), and nothing is written.
TEST_P(UnwritablePreviewFolder, WritesNothingAndTellsTheSystemsReason)
{
    // Keeps the folder blocked for as long as it is in scope, so it has to outlive both exports.
    const UnwritableFolder locked(GetParam(), m_dir.path());
    // Some means may not be available where the tests run; the case is then skipped with the
    // reason given.
    if (!locked.skipReason().empty())
        GTEST_SKIP() << locked.skipReason();
    const QString folder = locked.blocked();
    inCutList([&](ReportVisualizerDialog& dialog) {
        // Two answers, taken in order: the first click uses the PDF name and the second the CSV
        // name.
        m_prompt->files = {folder + "/report.pdf", folder + "/report.csv"};
        click(button(dialog, "exportPDFButton"));
        click(button(dialog, "exportCSVButton"));
    });
    ASSERT_EQ(m_prompt->boxes.size(), 2u);
    for (const PreviewPrompt::Box& box : m_prompt->boxes) {
        EXPECT_EQ(box.title, QStringLiteral("Save failed"));
        // Compared as a whole, so the folder and the system's reason must both be there and in
        // this order. Both exports share the text.
        EXPECT_EQ(box.text, QStringLiteral("Unable to save file in selected directory:\n%1\nCheck directory is writable.\n%2")
                                .arg(folder, locked.systemText()));
    }
    EXPECT_FALSE(QFile::exists(folder + "/report.pdf"));
    EXPECT_FALSE(QFile::exists(folder + "/report.csv"));
}

INSTANTIATE_TEST_SUITE_P(Means, UnwritablePreviewFolder,
                         ::testing::Values(UnwritableFolder::Means::ReadOnlyMount, UnwritableFolder::Means::NoWriteBit),
                         UnwritableFolder::nameOf);

// The box says the earlier file stayed only where there was one, and then it holds every byte.
TEST_F(PreviewOutputs, AFailedPdfTellsOfTheEarlierFileOnlyWhenThereWasOne)
{
    // The first target fails for want of its folder, so there cannot be an earlier file to
    // mention.
    const QString missing = path("missing folder/report.pdf");
    const QString kept = path("kept.pdf");
    {
        // The block closes the file, which writes out its buffer before the permissions change and
        // the export looks at it.
        QFile earlier(kept);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("EARLIER");
    }
    // No write bit at all: the writer refuses it, for root too.
    QFile::setPermissions(kept, QFileDevice::ReadOwner);
    inCutList([&](ReportVisualizerDialog& dialog) {
        m_prompt->files = {missing, kept};
        click(button(dialog, "exportPDFButton"));
        click(button(dialog, "exportPDFButton"));
    });
    ASSERT_EQ(m_prompt->boxes.size(), 2u);
    const QString failed =
        QStringLiteral("Failed to save the report as PDF.\nPlease make sure that the destination file is closed.\n");
    // Equality, not a prefix: nothing about an earlier file may follow the reason.
    EXPECT_EQ(m_prompt->boxes[0].text, failed + QStringLiteral("No such file or directory"));
    // Only the start and the end are fixed here; the system's reason between them is left open.
    EXPECT_TRUE(m_prompt->boxes[1].text.startsWith(failed)) << m_prompt->boxes[1].text.toStdString();
    EXPECT_TRUE(m_prompt->boxes[1].text.endsWith(QStringLiteral("\nThe earlier file was left as it was.")))
        << m_prompt->boxes[1].text.toStdString();
    QFile earlier(kept);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("EARLIER"));
}

TEST_F(PreviewOutputs, APdfFolderIsOfferedAgainNextTime)
{
    inCutList([&](ReportVisualizerDialog& dialog) {
        // The blank second name stands for a question left without a usable answer.
        m_prompt->files = {path("one.pdf"), QStringLiteral("  ")};
        click(button(dialog, "exportPDFButton"));
        click(button(dialog, "exportPDFButton"));
    });
    ASSERT_EQ(m_prompt->fileQuestions.size(), 2u);
    EXPECT_EQ(m_prompt->fileQuestions[0].filter, QStringLiteral("PDF Files (*.pdf)"));
    // The folder of the first export is offered in the second question, before that one is
    // answered.
    EXPECT_EQ(m_prompt->fileQuestions[1].folder, m_dir.path());
    EXPECT_EQ(m_prompt->boxes.size(), 1u) << "a blank name ends the second export";
}

// Runs the export tests under a German locale, where a decimal comma could slip into the numbers
// of a CSV.
class GermanPreview : public PreviewOutputs
{
protected:
    // The preview's own set-up runs first, under the usual locale; the German one is in force for
    // the test itself. TearDown() undoes the two in reverse, so the fixture also cleans up under
    // the usual locale.
    void SetUp() override
    {
        PreviewOutputs::SetUp();
        m_locale.SetUpLocale();
    }
    void TearDown() override
    {
        m_locale.TearDownLocale();
        PreviewOutputs::TearDown();
    }

private:
    // GermanLocale is itself a test fixture. Holding it as a member avoids a second test base in
    // GermanPreview, but needs a TestBody() to be instantiated and public wrappers to reach
    // SetUp() and TearDown().
    struct Locale : GermanLocale
    {
        void TestBody() override {}
        void SetUpLocale() { SetUp(); }
        void TearDownLocale() { TearDown(); }
    } m_locale;
};

TEST_F(GermanPreview, CsvHasTheLabelsThenEveryRowInUtf8WithDecimalPoints)
{
    // The extension test is case-sensitive, so this name does not count as having one and ends up
    // as x.CSV.csv.
    const QString file = path("x.CSV");
    inCutList([&](ReportVisualizerDialog& dialog) {
        m_prompt->files = {file};
        click(button(dialog, "exportCSVButton"));
    });
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("Save succeeded"));
    EXPECT_EQ(m_prompt->fileQuestions.front().filter, QStringLiteral("CSV (*.csv)"));
    const QString written = file + ".csv";
    ASSERT_TRUE(QFile::exists(written)) << "an upper-case .CSV gets .csv appended";
    QFile raw(written);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // peek() leaves the position alone. A byte-order mark would become part of the first label for
    // a reader that does not expect it.
    EXPECT_FALSE(raw.peek(3) == QByteArray("\xEF\xBB\xBF")) << "no byte-order mark";
    const std::vector<QStringList> rows = csvRows(written);
    ASSERT_EQ(rows.size(), 4u) << "the labels, the cabinet and its two parts";
    EXPECT_EQ(rows[0], (QStringList{"Assembly", "Sub-assembly", "Part Name", "Cut Thickness", "Cut Width",
                                    "Cut Length", "Material Type", "Material Name", "Notes"}));
    // The cabinet has a row of its own with just its name; the other eight cells are empty but
    // present, so all rows keep nine columns.
    EXPECT_EQ(rows[1], (QStringList{"Cabinet", "", "", "", "", "", "", "", ""}));
    // A decimal comma would give 596,5 here. The notes show that a text with slashes is not taken
    // for a fraction and gets no whole part put before it.
    EXPECT_EQ(rows[2], (QStringList{"Cabinet", "", "Side, left", "18", "596.5", "720", "Sheet Goods", "Birch ply",
                                    "12/31/2020"}))
        << "numbers with a decimal point; a date is no fraction";
    EXPECT_EQ(rows[3][2], QStringLiteral("Shelf 12\""));
}

TEST_F(PreviewOutputs, ACutListFileEndsEveryLineWithItsCopies)
{
    reporting::parts_list_report report(m_database.get());
    QStringList lines;
    {
        // Runs the query directly with two columns, sorted by part name, to have a file small
        // enough to compare line by line.
        QSqlQuery query = report.execute_query({"Part Name", "Cut Width"}, {{"Part Name", true}}, QString(), nullptr);
        ASSERT_TRUE(query.first());
        // The dialog is built by hand, without preview(), and is not shown: export_report_file()
        // is called straight on it.
        ReportVisualizerDialog dialog(reporting::parts_list_report_type, &report, query, nullptr, true, {});
        // Given without an extension; the file is later opened as cuts.pv3x, so the export has to
        // append it.
        m_prompt->files = {path("cuts")};
        dialog.export_report_file();
        EXPECT_EQ(m_prompt->fileQuestions.front().filter, QStringLiteral("PV3X (*.pv3x)"));
    }
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("Save succeeded"));
    QFile file(path("cuts.pv3x"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every line ends in a line feed, so a plain split would give an empty piece after the last
    // one.
    lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // The query asked for two columns; the number in front and the copies at the end are added by
    // the export.
    EXPECT_EQ(lines[0], QStringLiteral("#,Part Name,Cut Width,Copies Count"));
    // A name with a quotation mark is put in quotes and the mark is doubled: Shelf 12" becomes
    // "Shelf 12""". The next line shows that a comma also calls for quotes.
    EXPECT_EQ(lines[1], QStringLiteral("1,\"Shelf 12\"\"\",300,1"));
    EXPECT_EQ(lines[2], QStringLiteral("2,\"Side, left\",596.5,1"));
}

TEST_F(PreviewOutputs, FontAndColourGoToEveryCellAndTheOptions)
{
    QFont chosen(QStringLiteral("DejaVu Serif"), 13);
    chosen.setBold(true);
    inCutList([&](ReportVisualizerDialog& dialog) {
        // One handler serves both dialogs: the casts find out which one is open, and the other
        // branch does nothing. The returned code closes the dialog as accepted.
        onModal([chosen](QDialog& shown) {
            if (auto* fonts = qobject_cast<QFontDialog*>(&shown))
                fonts->setCurrentFont(chosen);
            if (auto* colours = qobject_cast<QColorDialog*>(&shown))
                colours->setCurrentColor(QColor(Qt::darkGreen));
            return int(QDialog::Accepted);
        });
        click(button(dialog, "setFontButton"));
        click(button(dialog, "setFontColorButton"));
        const reporting::reporting_table_widget& table = *dialog.table();
        EXPECT_EQ(table.item(0, 0)->font().family(), chosen.family()) << "the label row too";
        EXPECT_EQ(table.item(2, 2)->font().pointSize(), 13);
        // Asked over all cells of the view, so it covers the colour beyond the single cells looked
        // at for the font.
        EXPECT_EQ(table.get_most_used_color(dialog.view()->getAllIndices()), QColor(Qt::darkGreen));
        const reporting::preview_options_configuration& options = *dialog.getPreviewConfig();
        EXPECT_EQ(options.font_face, chosen.family());
        EXPECT_EQ(options.font_point_size, 13);
        EXPECT_TRUE(options.bold);
        EXPECT_FALSE(options.italic);
        EXPECT_EQ(options.font_color, QColor(Qt::darkGreen));
    });
    // Replaces the options with fresh defaults, as the chosen font and colour would otherwise
    // carry over into later tests through the shared configuration.
    reporting::xml_configuration::get_instance()->parts_list_reports->preview_options =
        std::make_unique<reporting::preview_options_configuration>();
}

TEST_F(PreviewOutputs, PrintRunsThePrintDialogAndTellsAFailure)
{
    const QString file = path("printed.pdf");
    inCutList([&](ReportVisualizerDialog& dialog) {
        onModal([file](QDialog& shown) {
            auto* print = qobject_cast<QPrintDialog*>(&shown);
            EXPECT_TRUE(print);
            // EXPECT_TRUE only records the failure. Without this return the next lines would use a
            // null pointer.
            if (!print)
                return int(QDialog::Rejected);
            // Sends the output to a PDF file, so the test needs no real printer and can inspect
            // the result.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(file);
            return int(QDialog::Accepted);
        });
        click(button(dialog, "printButton"));
        EXPECT_TRUE(QFile::exists(file));
        // A new handler for the second run. It differs from the first in the target alone.
        onModal([](QDialog& shown) {
            auto* print = qobject_cast<QPrintDialog*>(&shown);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            // The proc file system does not let files be created in it, not even by root, so
            // printing cannot start.
            print->printer()->setOutputFileName(QStringLiteral("/proc/1/no.pdf"));
            return int(QDialog::Accepted);
        });
        click(button(dialog, "printButton"));
    });
    // The one box belongs to the second run: a print that succeeds is not confirmed by a box.
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_EQ(m_prompt->boxes.front().title, QStringLiteral("Print failed"));
    // The 13 characters are exactly "792 x 612 pts", so a paper name after them does not matter.
    // Printing thus uses the same Letter landscape page as the export.
    EXPECT_EQ(pdfInfo(file, "Page size").left(13), QStringLiteral("792 x 612 pts"));
}

} // namespace
} // namespace preview_test
