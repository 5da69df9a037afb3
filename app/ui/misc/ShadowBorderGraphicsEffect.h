#pragma once

#include <QColor>
#include <QGraphicsEffect>

class QWidget;

// A blurred coloured halo around a widget's opaque pixels.
class ShadowBorderGraphicsEffect : public QGraphicsEffect
{
    Q_OBJECT
    Q_PROPERTY(double borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor shadowColor READ getShadowColor WRITE setShadowColor)
public:
    ShadowBorderGraphicsEffect(double borderWidth, const QColor& shadowColor, QObject* parent = nullptr);

    double getBorderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    QColor getShadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);

    // Gives a new halo to every widget below the root that takes one: icon buttons, length
    // spin boxes, date-time edits, search boxes and line edits not inside those two.
    static void assignEffect(QWidget* root);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    double m_borderWidth;
    QColor m_shadowColor;
};
