#pragma once

#include <QObject>

#include <functional>

// Runs a step once after the first paint of a widget, when the event loop comes round again
// (the painted picture is on the screen by then). It lives as a child of the widget: a widget
// that goes first takes the step with it.
class FirstPaintWatch : public QObject
{
    Q_OBJECT
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_step;
};
