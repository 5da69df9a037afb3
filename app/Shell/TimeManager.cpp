/*
 * Advances a stored date-time by one second per tick and emits it as text made of days and time of
 * day. Starting, stopping and toggling go through run(), which keeps m_running and the ticker in
 * step. The count is held as a date, so zero is START_DATE_TIME and not a null value.
 */
#include "Shell/TimeManager.h"

#include "Shell/TimeTicker.h"

#include <QTime>

namespace
{
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;
}

const QDateTime TimeManager::START_DATE_TIME(QDate(2000, 1, 1), QTime(0, 0, 0, 0), Qt::LocalTime);

TimeManager* TimeManager::instance()
{
    static TimeManager* manager = new TimeManager();
    return manager;
}

TimeManager* GET_TIME_MANAGER()
{
    return TimeManager::instance();
}

TimeManager::TimeManager(TimeTicker* ticker)
    : m_currentTime(START_DATE_TIME)
    , m_ticker(ticker ? ticker : new TimeTicker())
{
    // Parenting makes this object delete the ticker, including one passed in by the caller.
    m_ticker->setParent(this);
    connect(m_ticker, &TimeTicker::tick, this, &TimeManager::updateTimer);
}

void TimeManager::run(bool running)
{
    m_running = running;
    if (running)
        m_ticker->start();
    else
        m_ticker->stop();
}

void TimeManager::startTimer(const QDateTime& time)
{
    // The new time is taken even while running; the ticker then just goes on from it.
    m_currentTime = validateTime(time);
    if (!m_running)
        run(true);
}

void TimeManager::startTimer()
{
    if (!m_running)
        run(true);
}

void TimeManager::stopTimer()
{
    if (m_running)
        run(false);
}

void TimeManager::startstopTimer()
{
    run(!m_running);
}

void TimeManager::resetTimer()
{
    stopTimer();
    emit updateProjectTime(getTimeZeroString());
}

void TimeManager::updateTimer()
{
    m_currentTime = m_currentTime.addSecs(1);
    emit updateProjectTime(getTimeString(m_currentTime));
}

QString TimeManager::getTimeString(const QDateTime& time)
{
    // From the elapsed seconds, not the calendar fields: a daylight-saving change between the
    // zero point and the time would otherwise add or lose an hour.
    const qint64 seconds = START_DATE_TIME.secsTo(validateTime(time));
    // 90061 seconds after the zero point give 1 day and a remainder of 3661 seconds, shown as "1
    // 01:01:01".
    const qint64 days = seconds / kSecondsPerDay;
    const QTime timeOfDay = QTime(0, 0).addSecs(static_cast<int>(seconds % kSecondsPerDay));
    return QStringLiteral("%1 %2").arg(days).arg(timeOfDay.toString());
}

QString TimeManager::getTimeZeroString()
{
    // validateTime() turns the invalid date into START_DATE_TIME, so zero seconds have elapsed.
    return getTimeString(QDateTime());
}

QDateTime TimeManager::validateTime(const QDateTime& time)
{
    return time.isValid() ? time : START_DATE_TIME;
}
