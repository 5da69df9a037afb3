#include "ui/widgets/private/IconDelegate.h"

void IconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    constexpr int kPictureOverhang = 10;
    QStyleOptionViewItem entry = option;
    initStyleOption(&entry, index);
    entry.decorationSize.setWidth(option.rect.width() + kPictureOverhang);
    QStyledItemDelegate::paint(painter, entry, index);
}
