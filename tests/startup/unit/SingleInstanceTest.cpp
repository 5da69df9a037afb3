// The single-instance segment between two guards of one key: who runs, what arrives, and what
// a poll does while the previous request's handler is still open.

#include "Shell/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Lets two guards of one key meet inside a single process: the one made first plays the running
// program, the second a later start. The second writes a command into the shared segment, and for
// an open request a path too. The first picks it up in checkForMessage, emits the matching signal
// and sets the command byte back to '0'. The tests call checkForMessage themselves, so nothing
// depends on a timer.
class SingleInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        first = std::make_unique<SingleInstanceGuard>(key);
        second = std::make_unique<SingleInstanceGuard>(key);
    }

    // Reads the first byte through an attachment of its own, which ends with the call. '?' means
    // that the segment could not be attached, and it matches none of the expected commands.
    char commandByte() const
    {
        QSharedMemory reader(key);
        if (!reader.attach(QSharedMemory::ReadOnly))
            return '?';
        return static_cast<const char*>(reader.constData())[0];
    }

    // A fresh key for each test keeps tests running side by side from sharing a segment.
    const QString key = QStringLiteral("startup test %1").arg(QUuid::createUuid().toString());
    std::unique_ptr<SingleInstanceGuard> first;
    std::unique_ptr<SingleInstanceGuard> second;
};

TEST_F(SingleInstance, FirstGuardRunsAloneAndALaterOneHandsOver)
{
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(commandByte(), '0');
    EXPECT_FALSE(first->sendMessage(QStringLiteral("ignored")));
    EXPECT_EQ(commandByte(), '0');
}

TEST_F(SingleInstance, StartAttemptGivesOneFixedMessageAndResetsTheSegment)
{
    QSignalSpy messages(first.get(), &SingleInstanceGuard::messageAvailable);
    EXPECT_TRUE(second->sendMessage(QStringLiteral("There has been an attempt")));
    EXPECT_EQ(commandByte(), '1');
    first->checkForMessage();
    // The second poll finds the byte already reset, so the signal count must stay at 1.
    first->checkForMessage();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Only one instance of application can run at one time"));
    EXPECT_EQ(commandByte(), '0');
}

TEST_F(SingleInstance, CabinetModelPathArrivesWholeWithNonAsciiCharacters)
{
    QSignalSpy requests(first.get(), &SingleInstanceGuard::openCWAFileRequestReceived);
    // Mixes a Latin, a Cyrillic and a Han part, which no one-byte encoding can hold together.
    const QString path = QStringLiteral("/home/j\u00fcrgen/\u0448\u043a\u0430\u0444 \u6a71.pcab");
    EXPECT_TRUE(second->sendCWAOpenRequest(path));
    first->checkForMessage();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).at(0).toString(), path);
}

TEST_F(SingleInstance, PathsArriveWholeUpToTheSegmentAndCutBeyondIt)
{
    QSignalSpy requests(first.get(), &SingleInstanceGuard::openCWAFileRequestReceived);
    const QString fits(4095, QLatin1Char('a'));
    second->sendCWAOpenRequest(fits);
    first->checkForMessage();
    // Of these 5000 characters the first 4095 arrive and the last 905 are cut off.
    const QString tooLong(5000, QLatin1Char('b'));
    second->sendCWAOpenRequest(tooLong);
    first->checkForMessage();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).at(0).toString(), fits);
    EXPECT_EQ(requests.at(1).at(0).toString(), QString(4095, QLatin1Char('b')));
}

TEST_F(SingleInstance, UnknownCommandsAreResetWithoutSignals)
{
    QSharedMemory writer(key);
    ASSERT_TRUE(writer.attach());
    // Written straight into the segment, because the guards' own methods do not send this command.
    static_cast<char*>(writer.data())[0] = '7';
    QSignalSpy messages(first.get(), &SingleInstanceGuard::messageAvailable);
    QSignalSpy requests(first.get(), &SingleInstanceGuard::openCWAFileRequestReceived);
    first->checkForMessage();
    EXPECT_EQ(messages.size() + requests.size(), 0);
    EXPECT_EQ(commandByte(), '0');
}

TEST_F(SingleInstance, APollFromInsideAHandlerDoesNothingAndTheRequestIsOverwritten)
{
    int handled = 0;
    // The handler runs inside the first poll. Its own request is written, the nested poll returns
    // without a signal, and the outer poll then resets the byte to '0'. The second request is lost
    // and handled stays 1.
    QObject::connect(first.get(), &SingleInstanceGuard::messageAvailable, first.get(), [&] {
        ++handled;
        // As a modal box would: a new request arrives and the timer polls again meanwhile.
        second->sendMessage(QStringLiteral("again"));
        first->checkForMessage();
    });
    second->sendMessage(QStringLiteral("once"));
    first->checkForMessage();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(commandByte(), '0');
}

TEST_F(SingleInstance, TheSegmentGoesWhenTheFirstGuardEndsSoTheNextStartRunsAlone)
{
    // Both guards end, so neither can keep the segment attached when the next one starts.
    second.reset();
    first.reset();
    SingleInstanceGuard next(key);
    EXPECT_FALSE(next.isRunning());
}
}
