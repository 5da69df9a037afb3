#pragma once

#include <QEvent>

namespace render {

// Progress of a render view's render on its way to the GUI thread; -1 as minimum or maximum
// leaves that bound as it is.
class ProgressUpdateEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1001);

    ProgressUpdateEvent(int value, int minimum = -1, int maximum = -1)
        : QEvent(kType), m_value(value), m_minimum(minimum), m_maximum(maximum)
    {
    }

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

private:
    int m_value;
    int m_minimum;
    int m_maximum;
};

} // namespace render
