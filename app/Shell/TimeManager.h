#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class TimeTicker;

// Measures the time spent on the open project: one second per tick while running, held as
// an offset from START_DATE_TIME.
class TimeManager : public QObject
{
    Q_OBJECT
public:
    static const QDateTime START_DATE_TIME;

    static TimeManager* instance();

    // Takes ownership of the ticker; a one-second timer when none is given.
    explicit TimeManager(TimeTicker* ticker = nullptr);

    void startTimer(const QDateTime& time);
    void startTimer();
    void stopTimer();
    void resetTimer();
    bool isRunning() const { return m_running; }

    static QString getTimeString(const QDateTime& time);
    static QString getTimeZeroString();
    static QDateTime validateTime(const QDateTime& time);

    // Read by the model's save as the project's time spent.
    QDateTime m_currentTime;

public slots:
    void startstopTimer();
    void updateTimer();

signals:
    void updateProjectTime(const QString& text);

private:
    void run(bool running);

    TimeTicker* m_ticker;
    bool m_running = false;
};

TimeManager* GET_TIME_MANAGER();
