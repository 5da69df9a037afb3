#include "Widgets/QueueLayout.h"

#include "Widgets/LayoutSupport.h"

#include <algorithm>

QueueLayout::QueueLayout(QWidget* parent, int margin, int spacing)
    : QLayout(parent)
    , m_spacing(spacing)
    , m_contentWidth(2 * margin)
{
    setContentsMargins(margin, margin, margin, margin);
}

QueueLayout::QueueLayout(int margin, int spacing)
    : m_spacing(spacing)
    , m_contentWidth(2 * margin)
{
    setContentsMargins(margin, margin, margin, margin);
}

QueueLayout::~QueueLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

int QueueLayout::getContentWidth() const
{
    return m_contentWidth;
}

int QueueLayout::getSpacing() const
{
    return m_spacing >= 0 ? m_spacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int QueueLayout::getItemPosition(int index) const
{
    int position = 0;
    const int end = std::min(index, static_cast<int>(m_items.size()));
    for (int i = 0; i < end; ++i)
        position += m_items[i]->sizeHint().width() + m_spacing;
    return position;
}

int QueueLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    return LayoutSupport::smartSpacing(*this, metric);
}

void QueueLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    emit changed();
}

int QueueLayout::count() const
{
    return m_items.size();
}

QLayoutItem* QueueLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* QueueLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations QueueLayout::expandingDirections() const
{
    return {};
}

bool QueueLayout::hasHeightForWidth() const
{
    return true;
}

int QueueLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true).second;
}

void QueueLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    m_contentWidth = doLayout(rect, false).first;
    emit changed();
}

QSize QueueLayout::sizeHint() const
{
    return minimumSize();
}

QSize QueueLayout::minimumSize() const
{
    return LayoutSupport::minimumSize(*this, m_items);
}

std::pair<int, int> QueueLayout::doLayout(const QRect& rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    int x = rect.x() + margins.left();
    const int top = rect.y() + margins.top();
    if (m_items.isEmpty())
        return {x, margins.top() + margins.bottom()};
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        const int spacing =
            LayoutSupport::itemSpacing(*this, item, m_spacing, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal);
        const QSize hint = item->sizeHint();
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, top), hint));
        x += hint.width() + spacing;
        rowHeight = std::max(rowHeight, hint.height());
    }
    return {x, margins.top() + rowHeight + margins.bottom()};
}
