/*
 * Paints a table of two by two equal texts in a shown view and checks single pixels of the grabbed
 * viewport. The fixture fixes the sizes of columns and rows, so the tests can name pixels by
 * number. One test marks a cell and compares the picture before and after; the other looks for the
 * grid's colour at the cells' borders. The colours compared come from the view's palette and
 * style, not from constants.
 */
#include "Reporting/table_print_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using reporting::table_print_view;

class PrintViewPainting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setRowCount(2);
        model.setColumnCount(2);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("MMMM")));
        }
        view.setModel(&model);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Columns of 120 and rows of 40 pixels end at x = 119 and 239 and at y = 39 and 79; the
        // coordinates in both tests rest on these numbers.
        for (int c = 0; c < 2; ++c)
            view.setColumnWidth(c, 120);
        for (int r = 0; r < 2; ++r)
            view.setRowHeight(r, 40);
        // No focus frame: only the painting under test draws in the cells.
        view.setFocusPolicy(Qt::NoFocus);
        view.resize(300, 120);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // RGB32 pixels read back with full alpha, as QColor::rgb() gives them, so the two compare with
    // a plain ==.
    QImage grab() { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The first column of the cell's middle row, from the left, that is not the base colour.
    static int firstInk(const QImage& image, int left, int right, int y, QRgb base)
    {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y) != base)
                return x;
        }
        return -1;
    }

    // Declared before the view, so it is destroyed after it.
    QStandardItemModel model;
    table_print_view view;
};

TEST_F(PrintViewPainting, AMarkedCellShowsTheMarkerBeforeItsText)
{
    const QRgb base = view.palette().color(QPalette::Base).rgb();
    // The middle of the first row; the range 1 to 118 keeps clear of the grid line at 119.
    const int y = 20;
    const int plainInk = firstInk(grab(), 1, 118, y, base);
    ASSERT_GT(plainInk, 0);
    const QPixmap marker = QApplication::style()->standardPixmap(QStyle::SP_TitleBarUnshadeButton);
    ASSERT_FALSE(marker.isNull());

    view.markedCells = {model.index(0, 0)};
    view.viewport()->update();
    const QImage marked = grab();
    const QImage expected = marker.toImage().convertToFormat(QImage::Format_RGB32);
    // Centred in the 38 pixels inside the cell: a marker 16 high starts at 1 + 19 - 8 = 12.
    const int top = 1 + 38 / 2 - marker.height() / 2;
    int same = 0;
    for (int x = 0; x < marker.width(); ++x) {
        for (int yy = 0; yy < marker.height(); ++yy) {
            // Pixels that are not opaque blend with the cell's background and would not equal the
            // marker's own.
            if (qAlpha(marker.toImage().pixel(x, yy)) == 255)
                same += marked.pixel(1 + x, top + yy) == expected.pixel(x, yy) ? 1 : 0;
        }
    }
    EXPECT_GT(same, 0) << "the marker is drawn at the cell's left edge";
    const QImage textOnly = grab();
    int textInk = -1;
    for (int x = 1 + marker.width(); x < 118 && textInk < 0; ++x) {
        for (int yy = 5; yy < 35 && textInk < 0; ++yy) {
            if (textOnly.pixel(x, yy) != base)
                textInk = x;
        }
    }
    EXPECT_GE(textInk, plainInk + marker.width()) << "the text moves right by the marker's width";
    // 121 to 238 is the first cell's range moved by one column, hence plainInk + 120.
    EXPECT_EQ(firstInk(marked, 121, 238, y, base), plainInk + 120) << "other cells are as before";
}

TEST_F(PrintViewPainting, TheGridRunsAlongEachCellsLastPixel)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    const QRgb grid = QColor(static_cast<QRgb>(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view)))
                          .rgb();
    const QImage image = grab();
    EXPECT_EQ(image.pixel(119, 10), grid) << "vertical line after the first column";
    EXPECT_EQ(image.pixel(239, 70), grid) << "after the last column";
    EXPECT_EQ(image.pixel(60, 39), grid) << "horizontal line under the first row";
    EXPECT_EQ(image.pixel(200, 79), grid) << "under the last row";
    EXPECT_NE(image.pixel(60, 20), grid) << "inside a cell";
}

} // namespace
