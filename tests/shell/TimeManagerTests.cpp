#include "TestSupport.h"

#include "Shell/TimeManager.h"
#include "Shell/TimeTicker.h"

#include <QSignalSpy>

#include <ctime>

namespace
{
// A clock the test advances by hand.
class ManualTicker : public TimeTicker
{
public:
    void start() override
    {
        ++starts;
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void advance(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            emit tick();
    }

    int starts = 0;
    bool active = false;
};

class TimeManagerTest : public ::testing::Test
{
protected:
    TimeManagerTest()
        : ticker(new ManualTicker)
        , manager(ticker)
        , spy(&manager, &TimeManager::updateProjectTime)
    {
    }

    QString lastText() const { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

    ManualTicker* ticker;
    TimeManager manager;
    QSignalSpy spy;
};
}

TEST(TimeText, DaysAndTimeOfDayFromTheZeroPoint)
{
    const QDateTime zero = TimeManager::START_DATE_TIME;
    EXPECT_EQ(zero, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(TimeManager::getTimeString(zero.addDays(1).addSecs(2 * 3600 + 3 * 60 + 4)),
              "1 02:03:04");
    EXPECT_EQ(TimeManager::getTimeString(zero.addSecs(250 * 86400 + 59)), "250 00:00:59");
    EXPECT_EQ(TimeManager::getTimeString(QDateTime()), "0 00:00:00");
    EXPECT_EQ(TimeManager::getTimeZeroString(), "0 00:00:00");
    EXPECT_EQ(TimeManager::validateTime(QDateTime()), zero);
}

TEST_F(TimeManagerTest, EachTickWhileRunningAddsOneSecond)
{
    EXPECT_FALSE(manager.isRunning());
    ticker->advance(1);
    manager.startTimer(TimeManager::START_DATE_TIME.addSecs(59));
    EXPECT_TRUE(ticker->isActive());
    ticker->advance(2);
    EXPECT_EQ(lastText(), "0 00:01:01");
    EXPECT_EQ(manager.m_currentTime, TimeManager::START_DATE_TIME.addSecs(61));
}

TEST_F(TimeManagerTest, InvalidStartTimeCountsFromTheZeroPoint)
{
    manager.m_currentTime = TimeManager::START_DATE_TIME.addDays(3);
    manager.startTimer(QDateTime());
    ticker->advance(3);
    EXPECT_EQ(lastText(), "0 00:00:03");
}

TEST_F(TimeManagerTest, StartingTwiceKeepsOneClockButTakesTheNewTime)
{
    manager.startTimer(QDateTime());
    manager.startTimer(TimeManager::START_DATE_TIME.addSecs(100));
    manager.startTimer();
    EXPECT_EQ(ticker->starts, 1);
    ticker->advance(1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(lastText(), "0 00:01:41");
}

TEST_F(TimeManagerTest, ToggleStopAndReset)
{
    manager.startstopTimer();
    EXPECT_TRUE(manager.isRunning());
    ticker->advance(5);
    manager.startstopTimer();
    EXPECT_FALSE(ticker->isActive());
    manager.stopTimer();
    EXPECT_FALSE(manager.isRunning());

    manager.resetTimer();
    EXPECT_EQ(lastText(), "0 00:00:00");
    // The value stays until the next start with a time.
    EXPECT_EQ(manager.m_currentTime, TimeManager::START_DATE_TIME.addSecs(5));

    manager.startTimer();
    manager.resetTimer();
    EXPECT_FALSE(manager.isRunning());
    EXPECT_EQ(lastText(), "0 00:00:00");
}

TEST(TimeManagerInstance, IsOneObjectWithARealOneSecondClock)
{
    EXPECT_EQ(TimeManager::instance(), GET_TIME_MANAGER());
    TimeTicker ticker;
    EXPECT_FALSE(ticker.isActive());
    ticker.start();
    EXPECT_TRUE(ticker.isActive());
    ticker.stop();
    EXPECT_FALSE(ticker.isActive());
}

namespace
{
// Local time follows a zone with daylight saving while the object lives. A POSIX rule, so no
// zone database is needed: Central European Time, summer time from the last Sunday of March,
// 02:00, to the last Sunday of October, 03:00.
class DaylightSavingZone
{
public:
    DaylightSavingZone()
        : m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }
    ~DaylightSavingZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone;
    QByteArray m_previous;
};

struct ClockChangeCase
{
    const char* name;
    QDate day;            // with the time, the local time at which the tracker starts
    QTime time;
    int ticks;
    const char* expected; // the text after the ticks: elapsed time, not the wall clock
};

class AcrossAClockChange : public TimeManagerTest, public ::testing::WithParamInterface<ClockChangeCase>
{
protected:
    DaylightSavingZone zone;
};

}

TEST_P(AcrossAClockChange, CountsOneSecondPerTick)
{
    const ClockChangeCase& c = GetParam();
    // Built inside the zone: a local time keeps the daylight-saving state of its making.
    const QDateTime start(c.day, c.time, Qt::LocalTime);
    // The zone really changes its offset in between, or the case would prove nothing.
    ASSERT_NE(start.offsetFromUtc(), start.addSecs(c.ticks).offsetFromUtc());
    manager.startTimer(start);
    ticker->advance(c.ticks);
    EXPECT_EQ(lastText(), c.expected);
    EXPECT_EQ(TimeManager::START_DATE_TIME.secsTo(manager.m_currentTime),
              TimeManager::START_DATE_TIME.secsTo(start) + c.ticks);
}

// 85 days and 01:59:58 after the zero point, three seconds later the clocks go forward;
// 302 days and 00:59:59 of work (the spring hour was never worked) before they go back.
INSTANTIATE_TEST_SUITE_P(TimeManager, AcrossAClockChange,
    ::testing::Values(ClockChangeCase{"ClocksGoForward", QDate(2000, 3, 26), QTime(1, 59, 58), 3, "85 02:00:01"},
        ClockChangeCase{"ClocksGoBack", QDate(2000, 10, 29), QTime(1, 59, 59), 2 * 3600 + 1,
            "302 03:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });
