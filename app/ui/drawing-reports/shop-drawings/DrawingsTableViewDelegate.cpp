/*
 * Paints each cell from the model's display value, choosing what to draw by column. The background
 * comes first, and the contents then go into the rectangle that styledItemRect returns. The
 * placeholder is rendered once at construction and reused for each row without a preview.
 */
#include "ui/drawing-reports/shop-drawings/DrawingsTableViewDelegate.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

void drawCentred(QPainter& painter, const QRect& area, const QPixmap& pixmap, const QSize& size)
{
    // The size is in logical pixels, and the pixmap is stretched to it whatever its own
    // resolution.
    QRect target(QPoint(), size);
    target.moveCenter(area.center());
    painter.drawPixmap(target, pixmap);
}

void drawIcon(QPainter& painter, const QRect& area, const QString& icon, int side)
{
    drawCentred(painter, area, QIcon(icon).pixmap(side, side), QSize(side, side));
}

} // namespace

DrawingsTableViewDelegate::DrawingsTableViewDelegate(QObject* parent)
    : StyledRowDelegate(0, 3, parent), m_placeholder(loadPreviewPlaceholder())
{
}

QPixmap DrawingsTableViewDelegate::loadPreviewPlaceholder()
{
    QImage image(kPreviewImageSize, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, which would show wherever the SVG paints nothing.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/open-project-dialog/project-preview-placeholder.svg"));
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter has to let go of the image before it is converted to a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

void DrawingsTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    const QRect area = styledItemRect(option, index);
    // The font, pen and render hint change below, and the view uses the same painter for the next
    // cell, so they have to be put back.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QVariant value = index.data(Qt::DisplayRole);
    switch (index.column()) {
    case 0:
        drawIcon(*painter, area,
                 value.toBool() ? QStringLiteral(":/icons/common/checkbox-checked.svg")
                                : QStringLiteral(":/icons/common/checkbox-unchecked.svg"),
                 16);
        break;
    case 1: {
        // A value without a pixmap converts to a null one, which selects the placeholder.
        const QPixmap preview = value.value<QPixmap>();
        const QPixmap shown = (preview.isNull() ? m_placeholder : preview)
                                  .scaled(kPreviewImageSize, Qt::KeepAspectRatio, Qt::FastTransformation);
        drawCentred(*painter, area, shown, kPreviewImageSize);
        break;
    }
    case 2: {
        QFont font = painter->font();
        font.setWeight(75);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Current, QPalette::Text));
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, value.toString());
        break;
    }
    case 3:
        drawIcon(*painter, area, QStringLiteral(":/icons/common/delete-icon.svg"), 17);
        break;
    default: {
        // The option is const, so the new rectangle and alignment go into a copy.
        QStyleOptionViewItem centred = option;
        centred.rect = area;
        centred.displayAlignment = Qt::AlignCenter;
        QStyledItemDelegate::paint(painter, centred, index);
        break;
    }
    }
    painter->restore();
}
