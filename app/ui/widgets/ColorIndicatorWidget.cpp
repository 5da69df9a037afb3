#include "ui/widgets/ColorIndicatorWidget.h"

#include <QPainter>

ColorIndicatorWidget::ColorIndicatorWidget(QWidget* parent)
    : QWidget(parent)
{
}

void ColorIndicatorWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ColorIndicatorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    painter.drawEllipse(rect());
}
