#include "ui/materials/Private/MaterialBackupStyledDelegate.h"

#include <QIcon>
#include <QPainter>

namespace
{
constexpr int kNameColumn = 0;
constexpr int kDeleteColumn = 1;
constexpr int kIconSide = 17;
}

MaterialBackupStyledDelegate::MaterialBackupStyledDelegate(QObject* parent)
    : StyledRowDelegate(kNameColumn, kDeleteColumn, parent)
{
}

void MaterialBackupStyledDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    const QRect rect = styledItemRect(option, index);
    if (index.column() != kDeleteColumn) {
        QStyleOptionViewItem inside(option);
        inside.rect = rect;
        inside.displayAlignment = Qt::AlignCenter;
        QStyledItemDelegate::paint(painter, inside, index);
        return;
    }
    const QPixmap icon = QIcon(QStringLiteral(":/icons/common/delete-icon.svg")).pixmap(kIconSide, kIconSide);
    painter->drawPixmap(QRect(rect.center() - QPoint(kIconSide / 2, kIconSide / 2), QSize(kIconSide, kIconSide)),
                        icon);
}
