/*
 * Prints a table_print_view to PDF or paints it into an image, then checks what came out. For the
 * PDF tests, fill() builds the model and sizes, printPages() prints and reads the text back
 * through the pdftotext and pdfinfo tools, and the test looks for cell names and page numbers.
 * Other tests call autoReplace, addHeaderAndFooter and formatText directly. Header and footer
 * texts come from the shared xml_configuration instance, so a test sets them before printing.
 */
#include "Reporting/get_column_width.h"
#include "Reporting/table_print_view.h"
#include "Reporting/xml_configuration.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using reporting::table_print_view;
using reporting::xml_configuration;

class TablePrintViewTest : public ::testing::Test
{
protected:
    // The store reads its file from the data folder of a throwaway home.
    static void SetUpTestSuite()
    {
        // This runs before the first fixture object exists, so the variable is already set when
        // this suite constructs a view or asks for the store.
        s_home = new QTemporaryDir();
        qputenv("XDG_DATA_HOME", s_home->path().toUtf8());
    }

    static void TearDownTestSuite()
    {
        delete s_home;
        s_home = nullptr;
    }

    void SetUp() override
    {
        // The store outlives each test, so texts set by one would show up in the next. Only these
        // two lists are reset here; a test that changes other settings must undo that itself.
        store()->header_texts = QStringList{"", "Page %PAGE%", ""};
        store()->footer_texts = QStringList{"", "", ""};
        m_view.setModel(&m_model);
        // With fixed sections the header does not stretch or shrink columns, so the widths given
        // to fill() are the ones that get paged.
        m_view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }

    static xml_configuration* store() { return xml_configuration::get_instance(); }

    // Cells named "r<row>c<column>".
    void fill(int rows, int columns, int rowHeight, const std::vector<int>& widths)
    {
        m_model.setRowCount(rows);
        m_model.setColumnCount(columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                m_model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
            m_view.setRowHeight(r, rowHeight);
        }
        for (int c = 0; c < columns; ++c)
            m_view.setColumnWidth(c, widths.at(c));
    }

    // The text of every page of the PDF the view prints.
    QStringList printPages(int reportType = -1)
    {
        const QString file = m_dir.filePath(QStringLiteral("report.pdf"));
        // Screen resolution keeps the page in the same scale as the view's pixel sizes. At 96 dots
        // per inch A4 is about 794 by 1123, and the margins of 20 leave about 754 by 1083 for
        // header, footer and table.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(20, 20, 20, 20, QPrinter::DevicePixel);
        m_view.print(&printer, reportType);
        EXPECT_NE(printer.printerState(), QPrinter::Error);
        m_pageCount = pageCount(file);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(20000));
        QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
        // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the
        // last one. Only that piece is dropped; a blank page in the middle still counts.
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    static int pageCount(const QString& file)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(info.waitForFinished(20000));
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // The line reads like "Pages:   4"; the six characters of the label are cut off and
            // the rest is parsed. Without such a line the result is -1, which matches no expected
            // count.
            if (line.startsWith(QLatin1String("Pages:")))
                return line.mid(6).trimmed().toInt();
        }
        return -1;
    }

    static QTemporaryDir* s_home;
    QTemporaryDir m_dir;
    // Declared before m_view and so destroyed after it, which keeps the model alive as long as the
    // view that shows it.
    QStandardItemModel m_model;
    table_print_view m_view;
    int m_pageCount = 0;
};

QTemporaryDir* TablePrintViewTest::s_home = nullptr;

TEST_F(TablePrintViewTest, AnEmptyTablePrintsOnePageWithHeaderAndFooter)
{
    // The model has no rows or columns here, yet one page must still be printed to carry the
    // header and footer. Markers are matched in any letter case, and those without a value become
    // N/A.
    store()->header_texts = QStringList{"Left %page%", "", ""};
    store()->footer_texts = QStringList{"", "Shop %NAME% of %company% for %Project% %CUSTOMER%", ""};
    const QStringList pages = printPages();
    EXPECT_EQ(m_pageCount, 1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Left 1")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Shop N/A of N/A for N/A N/A")) << pages[0].toStdString();
}

TEST_F(TablePrintViewTest, ColumnsThatDoNotFitRepeatTheRowsOnTheNextPage)
{
    // Two columns take 600 of about 754 and a third would need 900. Two rows take 960 of the
    // height and a third would need 1440. That gives four pages: rows 0-1 with columns 0-1, rows
    // 0-1 with column 2, then row 2 in the same two bands.
    fill(3, 3, 480, {300, 300, 300});
    const QStringList pages = printPages();
    EXPECT_EQ(m_pageCount, 4);
    ASSERT_EQ(pages.size(), 4);
    const auto has = [&](int page, const char* text) { return pages[page].contains(QLatin1String(text)); };
    EXPECT_TRUE(has(0, "r0c0") && has(0, "r1c1") && has(0, "Page 1"));
    EXPECT_FALSE(has(0, "r0c2") || has(0, "r2c0"));
    EXPECT_TRUE(has(1, "r0c2") && has(1, "r1c2") && has(1, "Page 2"));
    EXPECT_FALSE(has(1, "r0c0"));
    EXPECT_TRUE(has(2, "r2c0") && has(2, "r2c1") && has(2, "Page 3"));
    EXPECT_TRUE(has(3, "r2c2") && has(3, "Page 4"));
}

TEST_F(TablePrintViewTest, ATallRowWithOverflowingColumnsEnds)
{
    // Each row is taller than a page and no two columns fit side by side, so every cell gets a
    // page: 2 rows times 3 columns is 6. Row 1 therefore starts on page 4. A row that can't fit
    // must still be passed, or printing would not end.
    fill(2, 3, 3000, {500, 500, 500});
    const QStringList pages = printPages();
    EXPECT_EQ(m_pageCount, 6);
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(pages[0].contains("r0c0"));
    EXPECT_TRUE(pages[2].contains("r0c2"));
    EXPECT_TRUE(pages[3].contains("r1c0") && pages[3].contains("Page 4"));
}

TEST_F(TablePrintViewTest, AColumnWiderThanThePageIsClippedAndTheRestFollows)
{
    fill(1, 3, 30, {100, 2000, 100});
    m_model.item(0, 1)->setText("wide");
    const QStringList pages = printPages();
    EXPECT_EQ(m_pageCount, 3);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("r0c0"));
    EXPECT_TRUE(pages[1].contains("wide"));
    EXPECT_TRUE(pages[2].contains("r0c2"));
}

TEST_F(TablePrintViewTest, AnAssemblyMarkerBlanksItsSlotOnlyInReportTables)
{
    store()->header_texts = QStringList{"Assembly %ASSEMBLY% here", "Page %page%", ""};
    fill(1, 1, 30, {100});
    const QStringList pages = printPages();
    ASSERT_EQ(pages.size(), 1);
    // The neighbouring slot still prints, so only the slot with the marker is blanked, including
    // its ordinary words.
    EXPECT_TRUE(pages[0].contains("Page 1"));
    EXPECT_FALSE(pages[0].contains("here"));

    QString text = "Assembly %ASSEMBLY% here, %VIEWS%";
    store()->images_settings->views->front = true;
    store()->images_settings->views->back = true;
    // With true as the last argument the marker is filled in instead of blanking the text. The
    // views come out as Back, Front although front was switched on first, so their order is fixed
    // and not that of the settings.
    m_view.autoReplace(text, 3, true);
    EXPECT_EQ(text, "Assembly N/A here, Back, Front");
    // The view flags live in the shared store and SetUp does not clear them.
    store()->images_settings->views->reset();
    QString lower = "%assembly% on %Page%";
    m_view.autoReplace(lower, 2, false);
    // Even with false, the lower-case marker is replaced by N/A and does not blank the text.
    EXPECT_EQ(lower, "N/A on 2");
}

TEST_F(TablePrintViewTest, AFooterReservesItsTextHeightAnd34)
{
    store()->header_texts = QStringList{" ", "", " "};
    store()->footer_texts = QStringList{"", "Foot", ""};
    QImage image(900, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QRectF page(0, 0, 900, 600);
    // The rectangle is changed in place: it comes back as the area left for the table. Header
    // texts of nothing but spaces count as empty and reserve no height.
    m_view.addHeaderAndFooter(page, painter, true, true, 1, false);
    // The middle third of 900 runs from 300 to 599, and an inset of 2 on each side gives 302 to
    // 597. QRect built from two points includes both corners.
    const QRect slot(QPoint(302, 2), QPoint(597, 597));
    const int height = painter.boundingRect(slot, Qt::AlignHCenter | Qt::TextWordWrap, "Foot").height();
    painter.end();
    EXPECT_EQ(page.top(), 0);
    EXPECT_EQ(page.height(), 600 - (height + 4 + 30));
    EXPECT_EQ(m_view.footer_band(), height + 34);
    EXPECT_EQ(m_view.header_band(), 0);
}

TEST_F(TablePrintViewTest, ATwoLineCellOneLineHighPrintsBothLinesElided)
{
    // A height of 18 has room for one line, so the line break is printed as a space. "north south"
    // fits into 300, while the longer text in the column of 120 ends in an ellipsis before
    // "epsilon". The model keeps its own line break.
    fill(2, 2, 18, {300, 120});
    m_model.item(0, 0)->setText("north\nsouth");
    m_model.item(1, 1)->setText("alpha\nbeta gamma delta epsilon");
    const QStringList pages = printPages(0);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("north south")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8("alpha beta"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8("\u2026")));
    EXPECT_FALSE(pages[0].contains("epsilon"));
    EXPECT_EQ(m_model.item(0, 0)->text(), "north\nsouth");
}

TEST_F(TablePrintViewTest, ATwoLineCellThreeLinesHighKeepsItsLines)
{
    fill(1, 1, 18, {300});
    m_model.item(0, 0)->setText("first\nsecond");
    QStyleOptionViewItem option;
    // The height is three lines of Calibri 8 plus one pixel, so there is room for both lines and
    // the text is not joined.
    option.rect = QRect(0, 0, 300, 3 * QFontMetrics(QFont("Calibri", 8)).height() + 1);
    option.fontMetrics = QFontMetrics(QFont());
    EXPECT_EQ(m_view.formatText(m_model.index(0, 0), option, 0), "first\nsecond");
    // formatText also writes to the model: the item ends up with an added line break that the
    // returned text does not have.
    EXPECT_EQ(m_model.item(0, 0)->text(), "first\nsecond\n");
}

TEST_F(TablePrintViewTest, RulersStandAtMultiplesOfThePageWidth)
{
    // The columns add up to 1550, so with a page width of 500 rulers are due at 500, 1000 and
    // 1500. The one at 2000 would lie beyond the last column, although the viewport is wide enough
    // to show it.
    fill(1, 5, 30, {310, 310, 310, 310, 310});
    m_view.resize(2100, 200);
    m_view.set_page_parameters(QSizeF(500, 100000));
    m_view.set_rulers_enabled(true);
    m_view.show();
    const QImage image = m_view.viewport()->grab().toImage();
    const auto red = [&](int x) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Row 0 is only 30 high, so y = 50 samples the empty area below the cells. One pixel
            // of tolerance on each side allows for where the line is rounded to.
            if (image.pixelColor(x + dx, 50) == QColor(Qt::red))
                return true;
        }
        return false;
    };
    ASSERT_GT(image.width(), 2010);
    EXPECT_TRUE(red(500));
    EXPECT_TRUE(red(1000));
    EXPECT_TRUE(red(1500));
    EXPECT_FALSE(red(750));
    EXPECT_FALSE(red(1250));
    EXPECT_FALSE(red(2000));
}

TEST(ColumnWidthTest, DefaultWidthsByName)
{
    // Names are matched by exact case: "Supplier" gets 200, but "supplier" falls back to 100.
    const std::pair<const char*, int> cases[] = {{"#", 25}, {"Supplier", 200}, {"Part Name", 100},
        {"Material name", 150}, {"Thickness", 75}, {"Currency", 50}, {"Material type", 100},
        {"Hidden Size Id", 100}, {"supplier", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(reporting::get_column_width(c.first), c.second) << c.first;
}

} // namespace
