#include "ui/materials/Private/MaterialsStyledDelegate.h"

#include "ui/materials/Private/MaterialsTableColumns.h"

#include <QPainter>

namespace
{
constexpr int kThumbnailSide = 45;
// The thumbnail square's corner lies this far left of and above the cell's centre.
constexpr int kThumbnailOffset = 22;
}

MaterialsStyledDelegate::MaterialsStyledDelegate(QObject* parent)
    : PictureRowDelegate({MaterialsTableColumns::kTexture, MaterialsTableColumns::kName, MaterialsTableColumns::kClone,
                          QStringLiteral(":/icons/common/clone-icon.svg"), MaterialsTableColumns::kDelete},
                         parent)
{
}

void MaterialsStyledDelegate::drawPicture(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QPixmap thumbnail = qvariant_cast<QPixmap>(index.data(Qt::DecorationRole))
                                  .scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio);
    const QPoint corner = rect.center() - QPoint(kThumbnailOffset, kThumbnailOffset);
    if (!thumbnail.isNull())
        painter->drawPixmap(QRect(corner, QSize(kThumbnailSide, kThumbnailSide)), thumbnail);
}
