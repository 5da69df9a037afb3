#include "ui/misc/Effects.h"

#include "ui/misc/EffectCache.h"

#include <QDataStream>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace
{
// Everything the blurred stroke is made from.
QByteArray shadowKey(const QSize& size, const QPainterPath& path, const QPen& pen, double blurRadius,
                     const QColor& backgroundColor)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << QByteArray("shadow") << size << path << pen << blurRadius << backgroundColor;
    return key;
}
}

namespace utilities
{
const int Effects::kBorderWidth = 4;
const int Effects::kBorderRadius = 3;
const QColor Effects::kBorderColor = QColor(0, 0, 0, 76);
const QColor Effects::kBackgroundColor = QColor(Qt::white);

void Effects::dropShadow(QWidget* widget, int borderWidth, const QColor& borderColor, const QColor& fillColor,
                         int radius, const QColor& backgroundColor)
{
    if (!widget)
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(borderWidth, borderWidth, widget->width() - 2 * borderWidth,
                               widget->height() - 2 * borderWidth),
                        radius, radius, Qt::AbsoluteSize);
    QPainter painter(widget);
    const QPen pen(QBrush(borderColor), borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    dropShadow(widget->rect(), path, &painter, pen, radius / 2, backgroundColor);
    painter.fillPath(path, QBrush(fillColor));
}

void Effects::dropShadow(const QRect& rect, const QPainterPath& path, QPainter* painter, const QPen& pen,
                         double blurRadius, const QColor& backgroundColor)
{
    const QPainterPath moved = path.translated(-rect.x(), -rect.y());
    const QImage blurred = EffectCache::lookup(shadowKey(rect.size(), moved, pen, blurRadius, backgroundColor), [&] {
        QPixmap stroke(rect.size());
        stroke.fill(backgroundColor);
        {
            QPainter onStroke(&stroke);
            onStroke.setRenderHint(QPainter::Antialiasing);
            onStroke.setPen(pen);
            onStroke.drawPath(moved);
        }
        auto* blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(blurRadius);
        return applyEffectToImage(stroke.toImage(), blur, 0, 0);
    });
    painter->drawImage(QRectF(rect), blurred, QRectF(0, 0, blurred.width(), blurred.height()));
}

QImage Effects::applyEffectToImage(QImage image, QGraphicsEffect* effect, int extentX, int extentY)
{
    if (image.isNull() || !effect)
        return image;
    QGraphicsScene scene;
    auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(image));
    item->setGraphicsEffect(effect);
    scene.addItem(item);
    QImage result(image.width() + 2 * extentX, image.height() + 2 * extentY, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    scene.render(&painter, QRectF(),
                 QRectF(-extentX, -extentY, image.width() + 2 * extentX, image.height() + 2 * extentY));
    return result;
}

void Effects::addShadowToChildren(QWidget*)
{
}
}
