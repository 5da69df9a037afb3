#include "TestSupport.h"

#include "Shell/TimeManager.h"
#include "Shell/TimeTicker.h"

#include <QSignalSpy>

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
