#include "Widgets/PanelWheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace PanelWheel {
namespace {

// Lets a wheel event over an unfocused control go on to its parents: an ignored event that a
// filter consumed travels up the widget chain, up to the scroll area.
class UnfocusedWheelFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Wheel || !control || control->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

UnfocusedWheelFilter& filter()
{
    static UnfocusedWheelFilter shared;
    return shared;
}

void takeIn(QWidget* control)
{
    // A wheel turn must not give the control the focus (and with it the wheel).
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    // Installed once: a filter installed again only moves to the front.
    control->removeEventFilter(&filter());
    control->installEventFilter(&filter());
}

} // namespace

void scrollPanelUnlessFocused(QWidget& panel)
{
    // Scroll bars keep the wheel: they scroll the list or text they belong to.
    for (QAbstractSlider* slider : panel.findChildren<QAbstractSlider*>())
        if (!qobject_cast<QScrollBar*>(slider))
            takeIn(slider);
    for (QAbstractSpinBox* spinBox : panel.findChildren<QAbstractSpinBox*>())
        takeIn(spinBox);
    for (QComboBox* combo : panel.findChildren<QComboBox*>())
        takeIn(combo);
}

} // namespace PanelWheel
