#pragma once

#include <QColor>
#include <QWidget>

// A filled circle in one colour; transparent, so invisible, until a colour is set.
class ColorIndicatorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ColorIndicatorWidget(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor getColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::transparent;
};
