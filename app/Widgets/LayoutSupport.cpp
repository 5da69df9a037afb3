/*
 * Works out margins, spacings and minimum sizes for layouts that arrange their own items. Each
 * function reads the layout passed in and keeps no state. An unset spacing goes from itemSpacing
 * through smartSpacing to the style, with -1 meaning that no value was found.
 */
#include "Widgets/LayoutSupport.h"

#include <QWidget>

namespace LayoutSupport
{
int uniformMargin(const QLayout& layout)
{
    const QMargins margins = layout.contentsMargins();
    const bool uniform = margins.left() == margins.top() && margins.top() == margins.right()
        && margins.right() == margins.bottom();
    return uniform ? margins.left() : -1;
}

int smartSpacing(const QLayout& layout, QStyle::PixelMetric metric)
{
    QObject* parent = layout.parent();
    if (!parent)
        return -1;
    if (parent->isWidgetType()) {
        auto widget = static_cast<QWidget*>(parent);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    // A layout's parent is either a widget or another layout, which is what makes this cast valid.
    return static_cast<QLayout*>(parent)->spacing();
}

int itemSpacing(const QLayout& layout, QLayoutItem* item, int spacing, QStyle::PixelMetric metric,
    Qt::Orientation orientation)
{
    if (spacing >= 0)
        return spacing;
    spacing = smartSpacing(layout, metric);
    if (spacing != -1)
        return spacing;
    QWidget* widget = item->widget();
    // Spacers and nested layouts have no widget to ask, so they get no spacing.
    if (!widget)
        return 0;
    return widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

QSize minimumSize(const QLayout& layout, const QList<QLayoutItem*>& items)
{
    QSize size(-1, -1);
    for (QLayoutItem* item : items)
        size = size.expandedTo(item->minimumSize());
    const int margin = uniformMargin(layout);
    return size + QSize(2 * margin, 2 * margin);
}
}
