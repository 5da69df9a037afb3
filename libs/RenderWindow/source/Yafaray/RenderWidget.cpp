#include "Yafaray/RenderWidget.h"

#include "Yafaray/GuiUpdateEvent.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace render {

RenderWidget::RenderWidget(QWidget* parent) : QLabel(parent) {}

bool RenderWidget::event(QEvent* e)
{
    if (e->type() != GuiUpdateEvent::kType)
        return QLabel::event(e);
    auto* update = static_cast<GuiUpdateEvent*>(e);
    if (update->isFull()) {
        m_colour = update->image();
        m_alpha = update->alpha();
        m_pixmap = QPixmap::fromImage(m_colour);
        repaint();
    } else if (!m_pixmap.isNull()) {
        QPainter painter(&m_pixmap);
        painter.drawImage(update->rect().topLeft(), update->image());
        painter.end();
        repaint(update->rect());
    }
    return true;
}

void RenderWidget::paintEvent(QPaintEvent* e)
{
    if (!m_rendering) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(e->region());
    if (m_pixmap.isNull()) {
        painter.fillRect(e->rect(), Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, tr("<no image data>"));
    } else {
        painter.drawPixmap(e->rect(), m_pixmap, e->rect());
    }
}

void RenderWidget::printImage()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() == QDialog::Accepted)
        printImage(printer);
}

void RenderWidget::printImage(QPrinter& printer) const
{
    if (m_colour.isNull())
        return;
    QPainter painter(&printer);
    const QRect viewport = painter.viewport();
    const QSize size = m_colour.size().scaled(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
    painter.setWindow(m_colour.rect());
    painter.drawImage(0, 0, m_colour);
}

bool RenderWidget::saveImage(const QString& fileName, bool withAlpha) const
{
    QImage image = m_colour.copy();
    if (withAlpha && !m_alpha.isNull())
        image.setAlphaChannel(m_alpha);
    return image.save(fileName);
}

void RenderWidget::finishedRender()
{
    setPixmap(m_pixmap);
}

} // namespace render
