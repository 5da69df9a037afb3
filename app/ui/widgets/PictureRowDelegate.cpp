/*
 * Paints a table cell as card background plus content chosen by comparing the cell's column with
 * the stored column set. The picture and delete columns are handed to the base class as the ends
 * of the card. Subclasses supply only the picture; values go through the standard delegate, while
 * the icons and the name are drawn by hand between a painter save and restore.
 */
#include "ui/widgets/PictureRowDelegate.h"

#include <QIcon>
#include <QPainter>

namespace {

constexpr int kIconSide = 17;
constexpr int kBold = 75;

void drawCentredIcon(QPainter* painter, const QRect& rect, const QString& resource)
{
    const QPixmap icon = QIcon(resource).pixmap(kIconSide, kIconSide);
    // Half of 17 is 8 in integer division, so the icon spans 8 pixels on either side of the centre
    // pixel.
    painter->drawPixmap(QRect(rect.center() - QPoint(kIconSide / 2, kIconSide / 2), QSize(kIconSide, kIconSide)),
                        icon);
}

} // namespace

PictureRowDelegate::PictureRowDelegate(const Columns& columns, QObject* parent)
    : StyledRowDelegate(columns.picture, columns.remove, parent)
    , m_columns(columns)
{
}

void PictureRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    const QRect rect = styledItemRect(option, index);
    const int column = index.column();
    if (column > m_columns.name && column < m_columns.action) {
        QStyleOptionViewItem inside(option);
        inside.rect = rect;
        inside.displayAlignment = Qt::AlignCenter;
        // StyledRowDelegate's own paint would draw the card background a second time, so the call
        // goes past it to the standard delegate.
        QStyledItemDelegate::paint(painter, inside, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (column == m_columns.action) {
        drawCentredIcon(painter, rect, m_columns.actionIcon);
    } else if (column == m_columns.remove) {
        drawCentredIcon(painter, rect, QStringLiteral(":/icons/common/delete-icon.svg"));
    } else if (column == m_columns.name) {
        QFont font = painter->font();
        font.setWeight(kBold);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Current, QPalette::Text));
        painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
    } else {
        drawPicture(painter, rect, index);
    }
    painter->restore();
}
