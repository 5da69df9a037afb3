#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QStringList>

class QGraphicsEffect;
class QPainter;
class QPainterPath;
class QPen;
class QRect;
class QWidget;

namespace utilities
{
// The soft shadow under rounded panels and the constants of that look.
class Effects : public QObject
{
    Q_OBJECT
public:
    static const int kBorderWidth;
    static const int kBorderRadius;
    static const QColor kBorderColor;
    static const QColor kBackgroundColor;

    // Paints a blurred outline of width borderWidth around a body inset by borderWidth and
    // fills the body; for a widget's paint handler. A null widget paints nothing.
    static void dropShadow(QWidget* widget, int borderWidth, const QColor& borderColor, const QColor& fillColor,
                           int radius, const QColor& backgroundColor);
    // Draws the path's stroke, blurred by blurRadius, into rect through the painter.
    static void dropShadow(const QRect& rect, const QPainterPath& path, QPainter* painter, const QPen& pen,
                           double blurRadius, const QColor& backgroundColor);
    // The image with the effect applied, grown by the extents on each side. The effect passes
    // to the call; with a null image or effect the image comes back unchanged and the effect
    // stays the caller's.
    static QImage applyEffectToImage(QImage image, QGraphicsEffect* effect, int extentX, int extentY);
    static void addShadowToChildren(QWidget* widget);

private:
    QStringList m_names;
};
}
