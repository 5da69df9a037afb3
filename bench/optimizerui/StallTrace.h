#pragma once

#include "GapMeter.h"

#include <OgreRenderSystem.h>
#include <OgreRenderTarget.h>
#include <OgreRenderTargetListener.h>
#include <OgreRoot.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QObject>
#include <QString>

#include <algorithm>
#include <vector>

// What the interface thread did while a gap meter ran: when each event reached its receiver
// and when each 3D frame began and ended, on the meter's clock. It tells what the longest wait
// was: the stretches from one event's start to the next one's inside the wait (an event's
// handler and whatever it ran without returning to the loop) and the frames drawn in it.
class StallTrace : public QObject, public Ogre::RenderTargetListener
{
public:
    explicit StallTrace(const GapMeter& meter) : m_meter(meter)
    {
        QCoreApplication::instance()->installEventFilter(this);
        forEachWindow([this](Ogre::RenderTarget& target) { target.addListener(this); });
    }
    ~StallTrace() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        forEachWindow([this](Ogre::RenderTarget& target) { target.removeListener(this); });
    }

    void clear()
    {
        m_events.clear();
        m_frames.clear();
    }
    // A moment a benchmark wants named in the description (a signal it heard, say).
    void note(const QString& what) { m_events.push_back({m_meter.nowNs(), what}); }

    // Frames that ended after that moment.
    int framesAfter(qint64 ns) const
    {
        return static_cast<int>(std::count_if(m_frames.begin(), m_frames.end(),
                                              [ns](const Frame& frame) { return frame.end > ns; }));
    }
    double longestFrameMs() const
    {
        qint64 longest = 0;
        for (const Frame& frame : m_frames)
            longest = std::max(longest, frame.end - frame.start);
        return longest / 1e6;
    }
    // The longest stretch inside the meter's longest wait, in ms.
    double longestStretchMs() const
    {
        double longest = 0;
        for (const Stretch& stretch : stretchesOfLongestWait())
            longest = std::max(longest, stretch.ms);
        return longest;
    }

    // The meter's longest wait: its stretches of at least minMs in order and the frames in it.
    QString describeLongestWait(double minMs) const
    {
        const qint64 from = m_meter.longestStartNs();
        const qint64 to = m_meter.longestEndNs();
        QString text = QStringLiteral("longest wait %1 ms:").arg(m_meter.longestMs(), 0, 'f', 1);
        for (const Stretch& stretch : stretchesOfLongestWait())
            if (stretch.ms >= minMs)
                text += QStringLiteral("\n  %1 ms from %2").arg(stretch.ms, 6, 'f', 1).arg(stretch.what);
        for (const Frame& frame : m_frames)
            if (frame.end > from && frame.start < to)
                text += QStringLiteral("\n  frame of %1: %2 ms (starts %3 ms into the wait)")
                            .arg(frame.target)
                            .arg((frame.end - frame.start) / 1e6, 0, 'f', 1)
                            .arg((frame.start - from) / 1e6, 0, 'f', 1);
        return text;
    }

    // Every stretch and frame of at least minMs since the trace was cleared, with its start
    // on the meter's clock: the whole sequence of what the thread did.
    QString describeAll(double minMs) const
    {
        QString text;
        for (std::size_t i = 0; i + 1 < m_events.size(); ++i) {
            const double ms = (m_events[i + 1].at - m_events[i].at) / 1e6;
            const bool tick = m_events[i].what.endsWith(QLatin1String("\"gap meter\""));
            if ((ms >= minMs && !tick) || m_events[i].what.startsWith(QLatin1Char('(')))
                text += QStringLiteral("  at %1 ms: %2 ms from %3\n")
                            .arg(m_events[i].at / 1e6, 8, 'f', 1)
                            .arg(ms, 6, 'f', 1)
                            .arg(m_events[i].what);
        }
        for (const Frame& frame : m_frames)
            if ((frame.end - frame.start) / 1e6 >= minMs)
                text += QStringLiteral("  at %1 ms: frame of %2, %3 ms\n")
                            .arg(frame.start / 1e6, 8, 'f', 1)
                            .arg(frame.target)
                            .arg((frame.end - frame.start) / 1e6, 0, 'f', 1);
        return text;
    }

private:
    struct Event
    {
        qint64 at;
        QString what;
    };
    struct Frame
    {
        QString target;
        qint64 start;
        qint64 end;
    };
    struct Stretch
    {
        double ms;
        QString what;
    };

    template <typename Visit>
    static void forEachWindow(Visit visit)
    {
        Ogre::Root* root = Ogre::Root::getSingletonPtr();
        if (!root || !root->getRenderSystem())
            return;
        auto targets = root->getRenderSystem()->getRenderTargetIterator();
        while (targets.hasMoreElements())
            visit(*targets.getNext());
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        static const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        const char* type = types.valueToKey(event->type());
        QString what = QStringLiteral("%1 to %2").arg(QString::fromLatin1(type ? type : "event"),
                                                      QString::fromLatin1(receiver->metaObject()->className()));
        if (!receiver->objectName().isEmpty())
            what += QStringLiteral(" \"%1\"").arg(receiver->objectName());
        m_events.push_back({m_meter.nowNs(), std::move(what)});
        return false;
    }

    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { m_frameStart = m_meter.nowNs(); }
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override
    {
        m_frames.push_back({QString::fromStdString(event.source->getName()), m_frameStart, m_meter.nowNs()});
    }

    std::vector<Stretch> stretchesOfLongestWait() const
    {
        const qint64 from = m_meter.longestStartNs();
        const qint64 to = m_meter.longestEndNs();
        std::vector<Stretch> stretches;
        for (std::size_t i = 0; i < m_events.size(); ++i) {
            const qint64 start = std::max(m_events[i].at, from);
            const qint64 end = std::min(i + 1 < m_events.size() ? m_events[i + 1].at : to, to);
            if (end > start)
                stretches.push_back({(end - start) / 1e6, m_events[i].what});
        }
        return stretches;
    }

    const GapMeter& m_meter;
    std::vector<Event> m_events;
    std::vector<Frame> m_frames;
    qint64 m_frameStart = 0;
};
