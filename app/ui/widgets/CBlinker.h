#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>

// A timer-driven two-state blinker reporting its phase as a flag and as a colour (off black,
// on red). The first tick reports off. Its timer is its child, so a test can find it and fire
// the ticks itself.
class CBlinker : public QObject
{
    Q_OBJECT
public:
    explicit CBlinker(QObject* parent = nullptr);

    void startBlinking();
    void stopBlinking();
    // Reports the given phase once; the blinking phase is not changed.
    void setState(bool on);
    void setBlinkingInterval(int milliseconds);
    int getBlinkingInterval() const { return m_interval; }

signals:
    void stateChanged(QColor* p_pColor);
    void stateChanged(bool l_bOn);

private slots:
    void onBlinkingTimer();

private:
    void report(bool on);

    QTimer m_timer;
    int m_interval = 1000;
    bool m_on = false;
    QColor m_offColor = Qt::black;
    QColor m_onColor = QColor(255, 0, 0);
};
