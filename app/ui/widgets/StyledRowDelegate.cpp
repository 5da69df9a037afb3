/*
 * Draws a table row as one card by giving each cell its piece of the outline: the first column
 * gets the left rounded end, the last column the right one, and the others a plain rectangle. One
 * method computes the rectangle of the piece, and both background and content use it, so they stay
 * aligned. Columns are model columns, so the rounded ends do not follow header sections that are
 * moved.
 */
#include "ui/widgets/StyledRowDelegate.h"

#include "ui/misc/Effects.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr int kVerticalGap = 8;
constexpr int kOuterGap = 6;
// Corner arcs are drawn in squares of this size (a 4 px radius).
constexpr double kCornerBox = 8.0;
// How far the open end of an end cell's outline reaches past the cell, outside the clip.
constexpr double kOpenEnd = 3.0;
constexpr int kShadowWiden = 3;
constexpr double kShadowBlur = 3.0;
const QColor kBorder(0xB0, 0xB0, 0xB0);
const QColor kSelectedFill(0xe1, 0xe9, 0xf1);
}

StyledRowDelegate::StyledRowDelegate(int firstColumn, int lastColumn, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_firstColumn(firstColumn)
    , m_lastColumn(lastColumn)
{
}

QRect StyledRowDelegate::styledItemRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect cell = option.rect;
    if (index.column() == m_firstColumn)
        return QRect(QPoint(cell.left() + kOuterGap, cell.top() + kVerticalGap),
                     QPoint(cell.right(), cell.bottom() - kVerticalGap));
    if (index.column() == m_lastColumn)
        return QRect(QPoint(cell.left(), cell.top() + kVerticalGap),
                     QPoint(cell.right() - kOuterGap, cell.bottom() - kVerticalGap));
    // The bottom is one pixel higher than in the end cells because the outline here is built from
    // height(), which counts both edge rows. In a cell with rows 0 to 49 the end cells draw down
    // to 41, and this one starts at 8 with height 33, which also ends at 41.
    return QRect(QPoint(cell.left(), cell.top() + kVerticalGap), QPoint(cell.right(), cell.bottom() - kVerticalGap - 1));
}

void StyledRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    QStyleOptionViewItem inside(option);
    inside.rect = styledItemRect(option, index);
    QStyledItemDelegate::paint(painter, inside, index);
}

void StyledRowDelegate::drawItemBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPen pen(selected ? QColor::fromRgbF(0.1, 0.3, 0.67, 0.6) : kBorder, 2);
    const QBrush brush(selected ? kSelectedFill : QColor(Qt::white));
    const QRect card = styledItemRect(option, index);
    const QRect cell = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The clip cuts off the open end of the outline, so the line that would close it is not seen
    // between two cells.
    painter->setClipRect(cell, Qt::ReplaceClip);
    painter->setPen(pen);

    const double left = card.left();
    const double right = card.right();
    const double top = card.top();
    const double bottom = card.bottom();
    QPainterPath outline;
    QRect shadowArea = cell;
    if (index.column() == m_firstColumn) {
        outline.moveTo(cell.right() + kOpenEnd, top);
        outline.lineTo(left + kCornerBox, top);
        // The arc runs counter-clockwise from the top of its 8 pixel box to the left side; the
        // path itself adds the short line to the arc's start.
        outline.arcTo(QRectF(left, top, kCornerBox, kCornerBox), 90, 90);
        outline.lineTo(left, bottom - kCornerBox);
        outline.arcTo(QRectF(left, bottom - kCornerBox, kCornerBox, kCornerBox), 180, 90);
        outline.lineTo(cell.right() + kOpenEnd, bottom);
        // Only the side that joins the next cell is widened; the outer side stays at the cell's
        // edge.
        shadowArea.adjust(0, 0, kShadowWiden, 0);
    } else if (index.column() == m_lastColumn) {
        outline.moveTo(cell.left() - kOpenEnd, top);
        outline.lineTo(right - kCornerBox, top);
        outline.arcTo(QRectF(right - kCornerBox, top, kCornerBox, kCornerBox), 90, -90);
        outline.lineTo(right, bottom - kCornerBox);
        outline.arcTo(QRectF(right - kCornerBox, bottom - kCornerBox, kCornerBox, kCornerBox), 0, -90);
        outline.lineTo(cell.left() - kOpenEnd, bottom);
        shadowArea.adjust(-kShadowWiden, 0, 0, 0);
    } else {
        outline.addRect(QRectF(left, top, card.width(), card.height()));
        shadowArea.adjust(-kShadowWiden, 0, kShadowWiden, 0);
    }
    utilities::Effects::dropShadow(shadowArea, outline, painter, pen, kShadowBlur, Qt::white);
    // Filled after the shadow, so that the card's interior lies on top of it.
    painter->fillPath(outline, brush);
    painter->restore();
}
