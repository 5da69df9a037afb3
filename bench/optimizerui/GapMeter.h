#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// A 5 ms timer on the interface thread that keeps the longest wait between two of its ticks:
// the longest stretch the thread was kept from its events, counted from start.
class GapMeter
{
public:
    GapMeter()
    {
        m_ticker.setObjectName(QStringLiteral("gap meter"));
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_longestEnd = 0;
        m_ticker.start(kIntervalMs);
    }
    // Counts from now: what came before (a click's own handling, say) is not waited for.
    void restart() { m_last = m_clock.nsecsElapsed(); }
    void stop()
    {
        tick();
        m_ticker.stop();
    }
    double longestMs() const { return m_longest / 1e6; }
    // On this meter's clock, so that what else a benchmark notes can be set against the wait.
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }
    qint64 longestEndNs() const { return m_longestEnd; }
    qint64 longestStartNs() const { return m_longestEnd - m_longest; }

private:
    static constexpr int kIntervalMs = 5;

    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_longestEnd = now;
        }
        m_last = now;
    }

    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_longestEnd = 0;
};
