#pragma once

#include <QObject>

// The clock of the work-time tracker: one tick() per second while active. Tests drive a
// subclass by hand.
class TimeTicker : public QObject
{
    Q_OBJECT
public:
    explicit TimeTicker(QObject* parent = nullptr);

    virtual void start();
    virtual void stop();
    virtual bool isActive() const;

signals:
    void tick();

private:
    int m_timerId = 0;

protected:
    void timerEvent(QTimerEvent* event) override;
};
