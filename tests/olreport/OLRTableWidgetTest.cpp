/*
 * Checks how the report's table measures itself, counts the rows that fit a height, paints itself
 * into a page rectangle and fills the markers in header and footer texts. The layout tests share
 * one table of fixed pixel sizes, so expected numbers can be added up by hand, and the painting
 * tests read pixels back from a page first filled with red. Header and footer texts live in a
 * process-wide store, so they are saved before a test and put back after it. The marker tests need
 * the controller's current project instead, which must be set before a text is replaced.
 */
#include "ui/optimized-layouts-report/OLRTableWidget.h"

#include "../commands/ScriptedPrompt.h"
#include "Model/CAssembly.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Reporting/xml_configuration.h"
#include "commands/CController.h"

#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int kHeader = 25;

// A table of three rows 20, 30 and 40 pixels high under a 25 pixel header, in columns of 50,
// 60 and 70 pixels, laid out as if shown.
class PagedTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.setColumnCount(3);
        table.setRowCount(3);
        table.setHorizontalHeaderLabels({"A", "B", "C"});
        table.verticalHeader()->hide();
        // A frame or a scroll bar would take pixels of its own, while the tests expect plain sums
        // of column widths and row heights.
        table.setFrameShape(QFrame::NoFrame);
        table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table.horizontalHeader()->setFixedHeight(kHeader);
        // Qt raises a row to the vertical header's minimum section size, which otherwise depends
        // on the style; a minimum of 1 lets the 20 pixel row keep its height.
        table.verticalHeader()->setMinimumSectionSize(1);
        const int heights[] = {20, 30, 40};
        const int widths[] = {50, 60, 70};
        for (int i = 0; i < 3; ++i) {
            table.setRowHeight(i, heights[i]);
            table.setColumnWidth(i, widths[i]);
        }
        // Must be set before show(): the table is then laid out as a shown widget, yet no window
        // appears on the screen.
        table.setAttribute(Qt::WA_DontShowOnScreen);
        table.show();
        table.resize(table.findTableSize());
        store = reporting::xml_configuration::get_instance();
        m_header = store->header_texts;
        m_footer = store->footer_texts;
    }

    void TearDown() override
    {
        store->header_texts = m_header;
        store->footer_texts = m_footer;
    }

    OLRTableWidget table;
    reporting::xml_configuration* store = nullptr;

private:
    QStringList m_header;
    QStringList m_footer;
};

TEST_F(PagedTable, TheSizeIsTheColumnsBesideAndTheRowsUnderTheHeader)
{
    // 50 + 60 + 70 gives 180 across and 25 + 20 + 30 + 40 gives 115 down; with no rows the
    // header's 25 remain.
    EXPECT_EQ(table.findTableSize(), QSize(180, kHeader + 90));
    table.setRowCount(0);
    EXPECT_EQ(table.findTableSize(), QSize(180, kHeader));
}

// One call and its expected answer. The height includes the header only when withHeader is set,
// and the name becomes part of the test's name, so it must be unique and free of spaces.
struct RowsCase
{
    const char* name;
    int available;
    int firstRow;
    bool withHeader;
    int rows;
    int height;
};

class RowsForHeight : public PagedTable, public ::testing::WithParamInterface<RowsCase>
{
};

TEST_P(RowsForHeight, CountsTheRowsThatFit)
{
    const RowsCase& c = GetParam();
    EXPECT_EQ(table.countRowsForHeight(c.available, c.firstRow, c.withHeader), std::make_pair(c.rows, c.height));
}

// Only whole rows count: 75 pixels hold the header and the rows of 20 and 30, while 74 hold the
// header and the first row, 45 in all. A first row past the end gives no rows and just the
// header's height, or 0 without it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowsForHeight,
    ::testing::Values(RowsCase{"AllRowsUnderTheHeader", 1000, 0, true, 3, kHeader + 90},
                      RowsCase{"ExactlyTwoRows", kHeader + 50, 0, true, 2, kHeader + 50},
                      RowsCase{"OnePixelShortOfTheSecondRow", kHeader + 49, 0, true, 1, kHeader + 20},
                      RowsCase{"LessThanHeaderAndFirstRow", kHeader + 19, 0, true, 0, kHeader},
                      RowsCase{"FromTheSecondRowWithoutHeader", 70, 1, false, 2, 70},
                      RowsCase{"FirstRowPastTheEnd", 1000, 3, true, 0, kHeader},
                      RowsCase{"FirstRowPastTheEndWithoutHeader", 1000, 7, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagedTable, ATableWiderThanThePageIsCutAtThePagesWidth)
{
    store->header_texts.clear();
    store->footer_texts.clear();
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::red);
    {
        QPainter painter(&page);
        table.drawTable(painter, QRectF(0, 0, 120, 300), true, true, 1);
    }
    // Drawing resizes the widget itself to the page's 120 pixels. The third column starts at 110
    // and would end at 180, so red left at 130 and 170 shows the cut.
    EXPECT_EQ(table.width(), 120);
    EXPECT_NE(page.pixel(60, kHeader + 5), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(130, kHeader + 5), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(170, kHeader + 5), qRgb(255, 0, 0));
}

TEST_F(PagedTable, TheHeaderBlockPushesTheTableDownAndTheFooterTakesItsTextPlus34)
{
    store->header_texts = QStringList{QStringLiteral("Top"), QString(), QString()};
    store->footer_texts = QStringList{QString(), QStringLiteral("Bottom"), QString()};
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::red);
    QPainter painter(&page);
    const int text = painter.boundingRect(QRect(2, 2, 130, 300), Qt::AlignHCenter | Qt::TextWordWrap, "Top").height();
    QRectF room(0, 10, 400, 390);
    // The rectangle is changed in place to what is left for the table. With a text height of 16
    // the header takes 20 and the footer 50, so the room starts at 30 and is 320 high.
    table.addHeaderAndFooter(painter, room, true, true, 1);
    EXPECT_EQ(table.getHeaderHeight(), text + 4);
    EXPECT_EQ(table.getFooterHeight(), text + 4 + 30);
    EXPECT_DOUBLE_EQ(room.top(), 10 + text + 4);
    EXPECT_DOUBLE_EQ(room.height(), 390 - (text + 4) - (text + 4 + 30));

    // With every header text blank nothing is drawn, the height stays, the table starts at the
    // page's own top.
    store->header_texts = QStringList{QStringLiteral("  "), QString(), QString()};
    page.fill(Qt::red);
    table.drawTable(painter, QRectF(0, 10, 400, 390), true, false, 1);
    painter.end();
    EXPECT_EQ(table.getHeaderHeight(), text + 4);
    EXPECT_EQ(page.pixel(100, 5), qRgb(255, 0, 0));
    EXPECT_NE(page.pixel(100, 15), qRgb(255, 0, 0));
}

class Markers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller = CController::getController();
        controller->setPrompt(std::make_unique<ScriptedPrompt>());
        controller->newModel();
        auto* project = new CProject;
        project->setName("Kitchen");
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    }
    void TearDown() override { controller->newModel(); }

    // autoReplace edits its argument in place; taking the text by value lets the tests pass
    // literals.
    static QString replaced(QString text, int page)
    {
        OLRTableWidget::autoReplace(text, page);
        return text;
    }

    CController* controller = nullptr;
};

TEST_F(Markers, PageProjectAndDateAreFilledInWhateverTheirCase)
{
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
    EXPECT_EQ(replaced("Page: %PAGE%", 2), "Page: 2");
    EXPECT_EQ(replaced("Date: %DATE%", 2), "Date: " + today);
    EXPECT_EQ(replaced("date: %date%", 2), "date: " + today);
    // The project has no customer set, so that marker becomes N/A rather than staying in the text.
    EXPECT_EQ(replaced("%Project% / %CUSTOMER%", 1), "Kitchen / N/A");
}

TEST_F(Markers, TheImageReportMarkersInUpperCaseEmptyTheText)
{
    // The whole text goes, the words before the marker included; the lower case marker further
    // down is replaced like the others.
    EXPECT_EQ(replaced("Assembly: %ASSEMBLY%", 1), "");
    EXPECT_EQ(replaced("Views: %VIEWS%", 1), "");
    const CAssembly* current = controller->accessModel()->getCurrentAssembly();
    EXPECT_EQ(replaced("assembly: %assembly%", 1),
              "assembly: " + (current ? QString::fromStdString(current->getName()) : QString("N/A")));
}

} // namespace
