/*
 * Draws only a groove and a handle, under a proxy style of its own that changes the tool tip
 * delay.
 */
#include "ui/widgets/Slider.h"

#include "ui/widgets/SliderProxyStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

// Building the style from a name gives it a base style of its own; passing the application's style
// object would hand over ownership of that object.
Slider::Slider(QWidget* parent)
    : QSlider(parent)
    , m_style(new SliderProxyStyle(QApplication::style()->objectName()))
{
    // The slider owns its style; a style given to a widget is not deleted by it.
    m_style->setParent(this);
    setStyle(m_style);
    setFocusPolicy(Qt::StrongFocus);
}

void Slider::wheelEvent(QWheelEvent* event)
{
    if (m_ignoreWheel) {
        event->ignore();
        return;
    }
    QSlider::wheelEvent(event);
}

void Slider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
