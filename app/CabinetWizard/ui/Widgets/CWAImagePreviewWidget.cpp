/*
 * Shows a square picture with rounded corners and, on request, a small button in its top right
 * corner. A picture loaded from a path takes the same scaling and masking as a given pixmap, so
 * painting only copies the finished result. The selected flag is just stored here; the owning tile
 * reads it to choose its colours.
 */
#include "CabinetWizard/ui/Widgets/CWAImagePreviewWidget.h"

#include <QBitmap>
#include <QDebug>
#include <QImageReader>
#include <QPainter>
#include <QToolButton>

namespace CabinetBuilder {

namespace {
constexpr int kRemoveButtonSize = 11;
} // namespace

CWAImagePreviewWidget::CWAImagePreviewWidget(bool removable, QWidget* parent) : QWidget(parent)
{
    setFixedSize(kImageSize, kImageSize);
    setRemovable(removable);
}

void CWAImagePreviewWidget::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap.scaled(m_rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QBitmap mask(m_rect.size());
    // A new bitmap has undefined content; the cleared pixels are the ones that end up transparent.
    mask.clear();
    QPainter painter(&mask);
    painter.setBrush(Qt::color1);
    painter.setPen(Qt::NoPen);
    // In relative mode the radii are percentages of half the side: 4 * 8 = 32 percent of 50 pixels
    // gives corners of 16 pixels.
    painter.drawRoundedRect(m_rect, 4 * m_radius, 4 * m_radius, Qt::RelativeSize);
    painter.end();
    m_pixmap.setMask(mask);
    update();
}

void CWAImagePreviewWidget::setPixmap(const QString& path)
{
    QImageReader reader(path);
    reader.setScaledSize(m_rect.size());
    const QImage image = reader.read();
    // An unreadable file leaves the earlier picture in place.
    if (image.isNull()) {
        qWarning().noquote() << Q_FUNC_INFO << "failed to load" << path;
        return;
    }
    setPixmap(QPixmap::fromImage(image));
}

void CWAImagePreviewWidget::setRemovable(bool removable)
{
    m_removable = removable;
    if (removable)
        setupRemoveButton();
}

void CWAImagePreviewWidget::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void CWAImagePreviewWidget::setupRemoveButton()
{
    // Repeated setRemovable(true) calls must not stack a second button on the first.
    if (m_removeButton)
        return;
    m_removeButton = new QToolButton(this);
    m_removeButton->setObjectName(QStringLiteral("btnRemoveConfig"));
    m_removeButton->setFixedSize(kRemoveButtonSize, kRemoveButtonSize);
    m_removeButton->move(m_rect.width() - kRemoveButtonSize, 0);
    connect(m_removeButton, &QToolButton::clicked, this, &CWAImagePreviewWidget::removeConfiguration);
}

void CWAImagePreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

} // namespace CabinetBuilder
