#pragma once

#include <QPointer>
#include <QSlider>

class SliderProxyStyle;

// A slider without tick marks that leaves the mouse wheel to the enclosing panel.
class Slider : public QSlider
{
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<SliderProxyStyle> m_style;
    bool m_ignoreWheel = true;
};
