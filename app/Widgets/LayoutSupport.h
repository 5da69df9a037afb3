#pragma once

#include <QLayout>
#include <QSize>
#include <QStyle>

// Helpers shared by the row layouts.
namespace LayoutSupport
{
// The layout's margin when all four are equal, else -1.
int uniformMargin(const QLayout& layout);

// The style's spacing for the layout's parent: its widget's style, or the parent layout's spacing.
int smartSpacing(const QLayout& layout, QStyle::PixelMetric metric);

// The spacing next to one item: the given value, else the layout's smart spacing, else the
// item widget's style spacing between push buttons.
int itemSpacing(const QLayout& layout, QLayoutItem* item, int spacing, QStyle::PixelMetric metric,
    Qt::Orientation orientation);

// The largest width and the largest height of the items' minimum sizes, plus twice the margin.
QSize minimumSize(const QLayout& layout, const QList<QLayoutItem*>& items);
}
