/*
 * Draws the cells of the material table, the title as wrapped bold text and the thumbnail scaled
 * into its cell. paint() takes its values from the index through the default display role, so the
 * view's model decides what is shown, and previewRect() alone decides where the picture goes.
 */
#include "BandEdgingMaterialDelegate.h"

#include "BandEdgingMaterialModel.h"

#include <QPainter>
#include <QPixmap>

BandEdgingMaterialDelegate::BandEdgingMaterialDelegate(QObject* parent)
    : StyledRowDelegate(BandEdgingMaterialModel::PreviewColumn, BandEdgingMaterialModel::NameColumn, parent)
{
}

// Both corners of a QRect are inclusive, hence the halves taken from width - 1 and height - 1. In
// a 100 x 60 cell at the origin the centre is (49, 29); a 200 x 100 thumbnail shrinks to 48 x 24
// and lands at (26, 18), leaving 26 pixels left and right and 18 above and below.
QRect BandEdgingMaterialDelegate::previewRect(const QRect& content, const QSize& thumbnail)
{
    const QSize scaled = thumbnail.scaled(kPreviewImageSize, kPreviewImageSize, Qt::KeepAspectRatio);
    const int cx = (content.left() + content.right()) / 2;
    const int cy = (content.top() + content.bottom()) / 2;
    return QRect(cx - (scaled.width() - 1) / 2, cy - (scaled.height() - 1) / 2, scaled.width(), scaled.height());
}

void BandEdgingMaterialDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    const QRect content = styledItemRect(option, index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (index.column() == BandEdgingMaterialModel::NameColumn) {
        QFont bold = painter->font();
        bold.setWeight(QFont::Bold);
        painter->setFont(bold);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, index.data().toString());
    } else if (index.column() == BandEdgingMaterialModel::PreviewColumn) {
        const QPixmap thumbnail = index.data().value<QPixmap>();
        if (!thumbnail.isNull()) {
            const QRect target = previewRect(content, thumbnail.size());
            painter->drawPixmap(target.topLeft(), thumbnail.scaled(target.size(), Qt::KeepAspectRatio, Qt::FastTransformation));
        }
    }
    painter->restore();
}
