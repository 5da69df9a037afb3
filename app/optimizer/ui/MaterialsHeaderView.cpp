/*
 * Draws a horizontal table header that can carry titled bands above runs of sections, with an add
 * button in the rightmost band. The first band doubles the header's height: the ordinary captions
 * move to the lower half and the bands fill the upper one. Painting lets the base class draw the
 * sections first and then lays the bands over them. It also records where the button was drawn,
 * and mouse presses are tested against that rectangle, so the button reacts only once it has been
 * painted.
 */
#include "optimizer/ui/MaterialsHeaderView.h"

#include "optimizer/ui/OptimizerUiResources.h"

#include <QMouseEvent>
#include <QPainter>

const QColor MaterialsHeaderView::kTextColor(111, 111, 111);
const QColor MaterialsHeaderView::kBackgroundColor(232, 232, 232);

MaterialsHeaderView::MaterialsHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    initOptimizerUiResources();
    m_addIcon.load(QString::fromLatin1(kAddIconPath));
}

bool MaterialsHeaderView::spanSections(int first, int last, const QString& title)
{
    const Interval interval{first, last};
    const auto same = m_spans.find(interval);
    if (same != m_spans.end()) {
        same->second = title;
        viewport()->update();
        return true;
    }
    // Bands may not share a section: with 4 to 6 taken, 6 to 8 is refused because both contain 6,
    // while 7 to 9 is accepted.
    for (const auto& span : m_spans)
        if (first <= span.first.last && span.first.first <= last)
            return false;
    m_spans.emplace(interval, title);
    updateGeometry();
    emit geometriesChanged();
    viewport()->update();
    return true;
}

bool MaterialsHeaderView::hasSpannedSections() const { return !m_spans.empty(); }

// Asks the base class explicitly; the overridden sizeHint would return the doubled height once a
// band exists.
int MaterialsHeaderView::baseHeight() const { return QHeaderView::sizeHint().height(); }

int MaterialsHeaderView::bandHeight() const { return sizeHint().height() - baseHeight(); }

QSize MaterialsHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (hasSpannedSections())
        size.setHeight(size.height() * 2);
    return size;
}

void MaterialsHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (m_addButtonRect.isValid() && m_addButtonRect.contains(event->pos())) {
        emit addButtonPressed();
        event->accept();
    }
    QHeaderView::mousePressEvent(event);
}

void MaterialsHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    if (hasSpannedSections()) {
        QRect lower = rect;
        // QRect::bottom is the last row inside the rectangle, hence the + 1: with rows 0 to 39 and
        // a base height of 20, the captions get rows 20 to 39.
        lower.setTop(rect.bottom() - baseHeight() + 1);
        QHeaderView::paintSection(painter, lower, logicalIndex);
    } else {
        QHeaderView::paintSection(painter, rect, logicalIndex);
    }
    painter->restore();
}

void MaterialsHeaderView::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    if (hasSpannedSections())
        paintBands();
}

QRect MaterialsHeaderView::bandRect(const Interval& interval) const
{
    int width = 0;
    for (int section = interval.first; section <= interval.last; ++section)
        width += sectionSize(section);
    return QRect(sectionViewportPosition(interval.first), 0, width, bandHeight());
}

void MaterialsHeaderView::paintBands()
{
    QPainter painter(viewport());
    const Interval* rightmost = nullptr;
    QRect rightmostRect;
    for (const auto& span : m_spans) {
        const QRect band = bandRect(span.first);
        painter.fillRect(band, kBackgroundColor);
        painter.setPen(kTextColor);
        painter.drawText(band, Qt::AlignCenter, span.second);
        // Right edges are compared, not map order, because the button belongs to the band that
        // ends furthest right.
        if (!rightmost || band.x() + band.width() > rightmostRect.x() + rightmostRect.width()) {
            rightmost = &span.first;
            rightmostRect = band;
        }
    }
    if (!rightmost || m_addIcon.isNull())
        return;
    const int band = bandHeight();
    const int right = rightmostRect.x() + rightmostRect.width();
    // Centres the icon half a band height in from the right edge. For an edge at 300, a band 20
    // high and a 16 x 16 icon, the corner is at x = 300 - 10 - 7 = 283 and y = 10 - 7 = 3.
    const QPoint topLeft(right - band / 2 - (m_addIcon.width() - 1) / 2, band / 2 - (m_addIcon.height() - 1) / 2);
    m_addButtonRect = QRect(topLeft, m_addIcon.size());
    painter.drawPixmap(m_addButtonRect.topLeft(), m_addIcon);
}
