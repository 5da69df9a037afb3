#include "ui/misc/ShadowBorderGraphicsEffect.h"

#include "ui/misc/EffectCache.h"
#include "ui/misc/Effects.h"

#include "Widgets/FractionSpinBox.h"
#include "ui/widgets/SearchBox.h"

#include <QBitmap>
#include <QDataStream>
#include <QDateTimeEdit>
#include <QGraphicsBlurEffect>
#include <QLineEdit>
#include <QPainter>

namespace
{
constexpr double kHaloWidth = 4.0;
const QColor kHaloColor(187, 187, 187);

bool insideEditorOfItsOwn(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const FractionSpinBox*>(up) || qobject_cast<const QDateTimeEdit*>(up))
            return true;
    return false;
}

bool takesHalo(const QWidget* widget)
{
    const QString name = widget->accessibleName();
    if (name == QLatin1String("iconButton") || name == QLatin1String("iconToggleButton"))
        return true;
    if (qobject_cast<const FractionSpinBox*>(widget) || qobject_cast<const QDateTimeEdit*>(widget)
        || qobject_cast<const SearchBox*>(widget))
        return true;
    return qobject_cast<const QLineEdit*>(widget) && !insideEditorOfItsOwn(widget);
}
}

ShadowBorderGraphicsEffect::ShadowBorderGraphicsEffect(double borderWidth, const QColor& shadowColor, QObject* parent)
    : QGraphicsEffect(parent)
    , m_borderWidth(borderWidth)
    , m_shadowColor(shadowColor)
{
}

void ShadowBorderGraphicsEffect::setBorderWidth(double width)
{
    m_borderWidth = width;
    updateBoundingRect();
}

void ShadowBorderGraphicsEffect::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void ShadowBorderGraphicsEffect::assignEffect(QWidget* root)
{
    if (!root)
        return;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (takesHalo(widget))
            widget->setGraphicsEffect(new ShadowBorderGraphicsEffect(kHaloWidth, kHaloColor));
}

QRectF ShadowBorderGraphicsEffect::boundingRectFor(const QRectF& rect) const
{
    return rect.adjusted(-m_borderWidth, -m_borderWidth, m_borderWidth, m_borderWidth);
}

void ShadowBorderGraphicsEffect::draw(QPainter* painter)
{
    painter->save();
    QPoint offset;
    const QImage source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect)
                                  .toImage();
    const QImage alphaMask = source.createAlphaMask();
    // The halo depends only on the widget's shape, so an unchanged shape is blurred once.
    QByteArray key;
    QDataStream keyStream(&key, QIODevice::WriteOnly);
    keyStream << QByteArray("halo") << alphaMask.size() << m_shadowColor << m_borderWidth
              << source.devicePixelRatio();
    key.append(reinterpret_cast<const char*>(alphaMask.constBits()), static_cast<int>(alphaMask.sizeInBytes()));
    const QImage halo = EffectCache::lookup(key, [&] {
        const QBitmap mask = QBitmap::fromImage(alphaMask);
        QImage silhouette(source.size(), QImage::Format_ARGB32);
        silhouette.fill(Qt::transparent);
        {
            QPainter onSilhouette(&silhouette);
            onSilhouette.setClipRegion(QRegion(mask));
            onSilhouette.fillRect(silhouette.rect(), m_shadowColor);
        }
        silhouette.setDevicePixelRatio(source.devicePixelRatio());
        auto* blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(m_borderWidth);
        return utilities::Effects::applyEffectToImage(silhouette, blur, 0, 0);
    });
    painter->setPen(Qt::NoPen);
    painter->drawImage(offset, halo);
    painter->drawImage(offset, source);
    painter->restore();
}
