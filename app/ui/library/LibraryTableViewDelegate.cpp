/*
 * Paints the preview cell of a library row and leaves the rest of the row card to
 * PictureRowDelegate, which is told the columns and the edit icon. The placeholder is rendered
 * once at construction and reused for rows without a picture.
 */
#include "ui/library/LibraryTableViewDelegate.h"

#include "Library/LibraryTableModel.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The preview square's corner lies this far left of and above the cell's centre.
constexpr int kPreviewOffset = 31;

QPixmap placeholderPicture()
{
    QImage image(LibraryTableViewDelegate::kPreviewImageSize, LibraryTableViewDelegate::kPreviewImageSize,
                 QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before the drawing goes on top.
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/icons/open-project-dialog/project-preview-placeholder.svg")).render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

LibraryTableViewDelegate::LibraryTableViewDelegate(QObject* parent)
    : PictureRowDelegate({LibraryTableModel::PreviewColumn, LibraryTableModel::NameColumn,
                          LibraryTableModel::RenameColumn, QStringLiteral(":/icons/common/edit-icon.svg"),
                          LibraryTableModel::DeleteColumn},
                         parent)
    , m_placeholder(placeholderPicture())
{
}

QPixmap LibraryTableViewDelegate::previewOf(const QPixmap& picture) const
{
    if (picture.isNull())
        return m_placeholder;
    return picture.scaled(kPreviewImageSize, kPreviewImageSize, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void LibraryTableViewDelegate::drawPicture(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // Display data that holds no pixmap converts to a null one and so ends as the placeholder.
    const QPixmap picture = previewOf(qvariant_cast<QPixmap>(index.data(Qt::DisplayRole)));
    // In a 100 by 100 rect at the origin the centre is (49, 49), so the corner is (18, 18) and 18
    // pixels stay free on each side.
    const QPoint corner = rect.center() - QPoint(kPreviewOffset, kPreviewOffset);
    painter->drawPixmap(QRect(corner, QSize(kPreviewImageSize, kPreviewImageSize)), picture);
}
