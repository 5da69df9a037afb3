/*
 * Paints icon table cells from a copy of the style option, with centring and iconSize set;
 * iconSize starts at 0 and must be set first.
 */
#include "ui/materials/IconTableItemDelegate.h"

void IconTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyleOptionViewItem centred = option;
    centred.displayAlignment = Qt::AlignCenter;
    centred.decorationAlignment = Qt::AlignCenter;
    centred.decorationSize = QSize(iconSize, iconSize);
    QItemDelegate::paint(painter, centred, index);
}
