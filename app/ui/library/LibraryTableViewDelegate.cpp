#include "ui/library/LibraryTableViewDelegate.h"

#include "Library/LibraryTableModel.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kIconSide = 17;
constexpr int kBold = 75;
// The preview square's corner lies this far left of and above the cell's centre.
constexpr int kPreviewOffset = 31;

QPixmap placeholderPicture()
{
    QImage image(LibraryTableViewDelegate::kPreviewImageSize, LibraryTableViewDelegate::kPreviewImageSize,
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/icons/open-project-dialog/project-preview-placeholder")).render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

void drawCentredIcon(QPainter* painter, const QRect& rect, const QString& resource)
{
    const QPixmap icon = QIcon(resource).pixmap(kIconSide, kIconSide);
    painter->drawPixmap(QRect(rect.center() - QPoint(kIconSide / 2, kIconSide / 2), QSize(kIconSide, kIconSide)),
                        icon);
}

} // namespace

LibraryTableViewDelegate::LibraryTableViewDelegate(QObject* parent)
    : StyledRowDelegate(LibraryTableModel::PreviewColumn, LibraryTableModel::DeleteColumn, parent)
    , m_placeholder(placeholderPicture())
{
}

QPixmap LibraryTableViewDelegate::previewOf(const QPixmap& picture) const
{
    if (picture.isNull())
        return m_placeholder;
    return picture.scaled(kPreviewImageSize, kPreviewImageSize, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void LibraryTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    const QRect rect = styledItemRect(option, index);
    const int column = index.column();
    if (column >= LibraryTableModel::HeightColumn && column <= LibraryTableModel::NotesColumn) {
        QStyleOptionViewItem inside(option);
        inside.rect = rect;
        inside.displayAlignment = Qt::AlignCenter;
        QStyledItemDelegate::paint(painter, inside, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (column == LibraryTableModel::RenameColumn) {
        drawCentredIcon(painter, rect, QStringLiteral(":/icons/common/edit-icon"));
    } else if (column == LibraryTableModel::DeleteColumn) {
        drawCentredIcon(painter, rect, QStringLiteral(":/icons/common/delete-icon"));
    } else if (column == LibraryTableModel::NameColumn) {
        QFont font = painter->font();
        font.setWeight(kBold);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Current, QPalette::Text));
        painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
    } else {
        const QPixmap picture = previewOf(qvariant_cast<QPixmap>(index.data(Qt::DisplayRole)));
        const QPoint corner = rect.center() - QPoint(kPreviewOffset, kPreviewOffset);
        painter->drawPixmap(QRect(corner, QSize(kPreviewImageSize, kPreviewImageSize)), picture);
    }
    painter->restore();
}
