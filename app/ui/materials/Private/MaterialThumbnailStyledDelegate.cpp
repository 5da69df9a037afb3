#include "ui/materials/Private/MaterialThumbnailStyledDelegate.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace
{
constexpr int kPreviewHeight = 80;
constexpr qreal kCornerRadius = 5;
}

MaterialThumbnailStyledDelegate::MaterialThumbnailStyledDelegate(std::map<int, int> columnRoles, QWidget* parent)
    : QStyledItemDelegate(parent)
    , m_columnRoles(std::move(columnRoles))
{
}

void MaterialThumbnailStyledDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const auto role = m_columnRoles.find(index.column());
    const QPixmap picture = role == m_columnRoles.end() ? QPixmap() : index.data(role->second).value<QPixmap>();
    if (picture.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QPixmap preview = materialPreview(picture, kPreviewHeight);
    QStyleOptionViewItem prepared(option);
    initStyleOption(&prepared, index);
    const QRect& rect = prepared.rect;
    const int left = (rect.left() + rect.right()) / 2 - preview.width() / 2;
    const int top = (rect.top() + rect.bottom()) / 2 - preview.height() / 2;
    painter->drawPixmap(left, top, preview);
}

QPixmap MaterialThumbnailStyledDelegate::materialPreview(const QPixmap& pixmap, int height)
{
    QPixmap scaled = pixmap.scaledToHeight(height, Qt::SmoothTransformation);
    const QRectF whole(0, 0, scaled.width(), scaled.height());
    QBitmap mask(scaled.size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::color1, Qt::SolidPattern));
        painter.drawRoundedRect(whole, kCornerRadius, kCornerRadius);
    }
    scaled.setMask(mask);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(whole, kCornerRadius, kCornerRadius);
    painter.end();
    return scaled;
}
