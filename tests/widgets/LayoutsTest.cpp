/*
 * Places blocks of fixed size in FlowLayout, which wraps them into rows, and in QueueLayout, which
 * keeps them in one row, and compares the result with positions worked out by hand. The tests that
 * place blocks add them, show the host, call setGeometry and only then read the geometry.
 * QueueLayout also records its content width and item positions during that pass and signals
 * changes.
 */
#include "Widgets/FlowLayout.h"
#include "Widgets/QueueLayout.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// A widget of a fixed preferred size. Layouts measure only widgets that are shown, so the
// tests show their host before they lay it out.
QWidget* block(QWidget* parent, int width, int height)
{
    auto widget = new QWidget(parent);
    widget->setFixedSize(width, height);
    return widget;
}

TEST(FlowLayout, WrapsItemsIntoRows)
{
    QWidget host;
    auto layout = new FlowLayout(&host, 5, 10, 4);
    QWidget* a = block(nullptr, 50, 20);
    QWidget* b = block(nullptr, 50, 30);
    QWidget* c = block(nullptr, 50, 20);
    for (QWidget* w : {a, b, c})
        layout->addWidget(w);
    host.show();
    // Room for two items per row: 5 + 50 + 10 + 50 = 115 <= right edge 124.
    layout->setGeometry(QRect(0, 0, 130, 200));
    EXPECT_EQ(a->geometry(), QRect(5, 5, 50, 20));
    EXPECT_EQ(b->geometry(), QRect(65, 5, 50, 30));
    // The second row starts below the tallest item of the first: 5 + 30 + 4 = 39.
    EXPECT_EQ(c->geometry(), QRect(5, 39, 50, 20));
    EXPECT_EQ(layout->heightForWidth(130), 5 + 30 + 4 + 20 + 5);
    EXPECT_EQ(layout->heightForWidth(400), 5 + 30 + 5);
}

TEST(FlowLayout, ItemWiderThanTheAreaStaysOnTheFirstRow)
{
    QWidget host;
    auto layout = new FlowLayout(&host, 0, 10, 10);
    QWidget* wide = block(nullptr, 200, 20);
    QWidget* next = block(nullptr, 20, 20);
    layout->addWidget(wide);
    layout->addWidget(next);
    host.show();
    layout->setGeometry(QRect(0, 0, 100, 100));
    EXPECT_EQ(wide->geometry().topLeft(), QPoint(0, 0));
    // The wide item does not leave an empty row above itself, and the next one wraps to 20 + 10 =
    // 30.
    EXPECT_EQ(next->geometry().topLeft(), QPoint(0, 30));
}

TEST(FlowLayout, EmptyLayoutHasOnlyItsMargins)
{
    FlowLayout layout(7, 3, 3);
    EXPECT_EQ(layout.heightForWidth(100), 14);
    // This is one less than the two margins, the sum that a default QSize of -1 by -1 gives with
    // 14 added.
    EXPECT_EQ(layout.minimumSize(), QSize(13, 13));
    EXPECT_EQ(layout.itemAt(0), nullptr);
    EXPECT_EQ(layout.takeAt(-1), nullptr);
}

TEST(FlowLayout, NegativeSpacingFallsBackToTheStyle)
{
    QWidget host;
    // The layout is declared after its host and so destroyed before it; otherwise the host would
    // try to delete an object on the stack.
    FlowLayout layout(&host, 0, -1, -1);
    const int styleSpacing = layout.horizontalSpacing();
    QWidget* a = block(&host, 20, 20);
    QWidget* b = block(&host, 20, 20);
    layout.addWidget(a);
    layout.addWidget(b);
    host.show();
    layout.setGeometry(QRect(0, 0, 500, 100));
    // The style itself may answer with a negative spacing, and then the distance it wants between
    // two push buttons counts.
    const int expected = styleSpacing >= 0
        ? styleSpacing
        : a->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    EXPECT_EQ(b->geometry().x(), 20 + expected);
}

TEST(QueueLayout, KeepsOneRowAndRecordsItsWidth)
{
    QWidget host;
    auto layout = new QueueLayout(&host, 5, 5);
    EXPECT_EQ(layout->getContentWidth(), 10);
    QSignalSpy changed(layout, &QueueLayout::changed);
    QWidget* a = block(nullptr, 40, 20);
    QWidget* hidden = block(nullptr, 60, 20);
    QWidget* c = block(nullptr, 30, 25);
    for (QWidget* w : {a, hidden, c})
        layout->addWidget(w);
    EXPECT_EQ(changed.count(), 3);
    host.show();
    hidden->hide();
    // Showing the host and hiding a block may already have caused a pass, so the count starts
    // again here.
    changed.clear();
    layout->setGeometry(QRect(0, 0, 50, 40));
    // Never wrapped: the hidden item takes no width but keeps its spacing.
    EXPECT_EQ(a->geometry(), QRect(5, 5, 40, 20));
    // The x of 55 is 5 + 40 + 5 for the first item and its spacing, then 0 + 5 for the hidden one.
    EXPECT_EQ(c->geometry(), QRect(55, 5, 30, 25));
    EXPECT_EQ(layout->getContentWidth(), 90);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(layout->getItemPosition(0), 0);
    // Positions leave out the margin: 40 + 5 + 0 + 5 = 50. The index after the last item gives the
    // end of the row, 50 + 30 + 5 = 85.
    EXPECT_EQ(layout->getItemPosition(2), 50);
    EXPECT_EQ(layout->getItemPosition(3), 85);
    EXPECT_EQ(layout->heightForWidth(10), 35);
}

TEST(QueueLayout, EmptyLayoutReportsItsLeftMarginAfterTheFirstPass)
{
    QueueLayout layout(6, 5);
    EXPECT_EQ(layout.getContentWidth(), 12);
    layout.setGeometry(QRect(3, 0, 100, 30));
    // After a pass the width is the left edge of the rectangle plus one margin, 3 + 6 = 9, where
    // before it was both margins.
    EXPECT_EQ(layout.getContentWidth(), 9);
    EXPECT_EQ(layout.minimumSize(), QSize(11, 11));
}
}
