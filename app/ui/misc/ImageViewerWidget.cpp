#include "ui/misc/ImageViewerWidget.h"

#include "Utils/ResourceLoader.h"

#include <QPushButton>
#include <QStyle>

#include <cmath>

ImageViewerWidget::ImageViewerWidget(QWidget* parent)
    : QGraphicsView(parent)
{
    setScene(&m_scene);
    m_scene.addItem(&m_item);
    setInteractive(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);

    m_scaleButton = new QPushButton(this);
    m_scaleButton->setObjectName(QStringLiteral("scaleButton"));
    m_scaleButton->setCheckable(true);
    connect(m_scaleButton, &QPushButton::clicked, m_scaleButton, [this](bool checked) { onScaleClicked(checked); });
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/image-viewer-widget")));
}

void ImageViewerWidget::onScaleClicked(bool checked)
{
    m_scaleButton->style()->unpolish(m_scaleButton);
    m_fit = !checked;
    if (checked)
        resetTransform();
    else
        scaleToFit();
    m_scaleButton->style()->polish(m_scaleButton);
}

void ImageViewerWidget::setPixmap(const QPixmap& pixmap)
{
    m_item.setPixmap(pixmap);
    scaleToFit();
    m_scene.setSceneRect(pixmap.rect());
    // A new image starts centred.
    centerOn(m_item.boundingRect().center());
    const double s = scaleToFitValue();
    const bool fits = std::lround(pixmap.width() * s) <= width() && std::lround(pixmap.height() * s) <= height();
    m_scaleButton->setVisible(!fits);
}

double ImageViewerWidget::scaleToFitValue() const
{
    const QPixmap pixmap = m_item.pixmap();
    const int w = pixmap.width();
    const int h = pixmap.height();
    if (w <= 0 || h <= 0)
        return 1.0;
    return w < h ? double(height()) / h : double(width()) / w;
}

void ImageViewerWidget::scaleToFit()
{
    m_fit = true;
    resetTransform();
    const double s = scaleToFitValue();
    QGraphicsView::scale(s, s);
}

void ImageViewerWidget::scale(double factor)
{
    QGraphicsView::scale(factor, factor);
}

void ImageViewerWidget::resizeEvent(QResizeEvent* event)
{
    if (m_fit)
        scaleToFit();
    QGraphicsView::resizeEvent(event);
}
