#include "ui/materials/Private/MaterialsStyledDelegate.h"

#include "ui/materials/Private/MaterialsTableColumns.h"

#include <QIcon>
#include <QPainter>

namespace
{
constexpr int kIconSide = 17;
constexpr int kThumbnailSide = 45;
// The thumbnail square's corner lies this far left of and above the cell's centre.
constexpr int kThumbnailOffset = 22;
constexpr int kBold = 75;

void drawCentredIcon(QPainter* painter, const QRect& rect, const QString& resource)
{
    const QPixmap icon = QIcon(resource).pixmap(kIconSide, kIconSide);
    painter->drawPixmap(QRect(QPoint(0, 0), QSize(kIconSide, kIconSide)).translated(
                            rect.center() - QPoint(kIconSide / 2, kIconSide / 2)),
                        icon);
}
}

MaterialsStyledDelegate::MaterialsStyledDelegate(QObject* parent)
    : StyledRowDelegate(MaterialsTableColumns::kTexture, MaterialsTableColumns::kDelete, parent)
{
}

void MaterialsStyledDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    const QRect rect = styledItemRect(option, index);
    const int column = index.column();
    if (column > MaterialsTableColumns::kName && column < MaterialsTableColumns::kClone) {
        QStyleOptionViewItem inside(option);
        inside.rect = rect;
        inside.displayAlignment = Qt::AlignCenter;
        QStyledItemDelegate::paint(painter, inside, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (column == MaterialsTableColumns::kClone) {
        drawCentredIcon(painter, rect, QStringLiteral(":/icons/common/clone-icon"));
    } else if (column == MaterialsTableColumns::kDelete) {
        drawCentredIcon(painter, rect, QStringLiteral(":/icons/common/delete-icon"));
    } else if (column == MaterialsTableColumns::kName) {
        QFont font = painter->font();
        font.setWeight(kBold);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Current, QPalette::Text));
        painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
    } else {
        const QPixmap thumbnail = qvariant_cast<QPixmap>(index.data(Qt::DecorationRole))
                                      .scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio);
        const QPoint corner = rect.center() - QPoint(kThumbnailOffset, kThumbnailOffset);
        if (!thumbnail.isNull())
            painter->drawPixmap(QRect(corner, QSize(kThumbnailSide, kThumbnailSide)), thumbnail);
    }
    painter->restore();
}
