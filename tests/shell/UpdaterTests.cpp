/*
 * Checks how update feeds are parsed, how versions are ordered and what the user is told about the
 * result. Feeds are passed as bytes, from a fixture or built in memory, either straight to the
 * parser or through the service, whose notifier is replaced by one that notes its calls as text.
 * The feed address lives in a delegate shared by the whole process, so tests that set it clear it
 * again.
 */
#include "TestSupport.h"

#include "updater/AppcastParser.h"
#include "updater/PVUpdaterDelegate.h"
#include "updater/SoftwareUpdater.h"
#include "updater/UpdateNotifier.h"
#include "updater/UpdateService.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>

namespace updater_test
{
// Stands for the application's settings dialog, which is matched by its class name.
class SettingsDialog : public QDialog
{
    Q_OBJECT
};
}

namespace
{
struct RecordingNotifier : UpdateNotifier
{
    void updateAvailable(const AppcastItem& release, const QString& installed) override
    {
        calls << "available " + release.displayVersion + " " + installed;
    }
    void upToDate(const QString& installed) override { calls << "up to date " + installed; }
    void checkFailed(const QString& reason) override { calls << "failed " + reason; }

    QStringList calls;
};

QByteArray appcast()
{
    return readFile(QStringLiteral(PV_TEST_DATA_DIR) + "/fixtures/appcast.xml");
}

// Smallest feed with one release. The sparkle prefix is not declared as a namespace, and the size
// limit test at the end still expects a release from such a feed.
QByteArray feedWith(const QByteArray& version)
{
    return "<rss><channel><item><sparkle:version>" + version + "</sparkle:version></item></channel></rss>";
}

class UpdateServiceTest : public ::testing::Test
{
protected:
    UpdateServiceTest()
    {
        auto recorder = std::make_unique<RecordingNotifier>();
        // The plain pointer is taken before the move, because recorder can't be relied on to hold
        // the object afterwards. The service owns the notifier, so the pointer must not be deleted
        // here.
        notifier = recorder.get();
        service.setNotifier(std::move(recorder));
        service.setDelegate(PVUpdaterDelegate::sharedInstance());
    }
    // The delegate outlives the fixture, so an address left in it would reach the next test.
    ~UpdateServiceTest() override { PVUpdaterDelegate::sharedInstance()->setFeedURLString(QString()); }

    UpdateService service;
    RecordingNotifier* notifier;
};
}

TEST(Appcast, CompareVersions)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts compare as numbers from the left: 5.10.1 is above 5.9.1 because 10 is above 9, though
    // text order would say otherwise. A missing part counts as zero, and the letter in 5846b is
    // ignored.
    const Case cases[] = {{"5.1.5846", "5.1.5846", 0}, {"5.1.5847", "5.1.5846", 1},
                          {"5.2", "5.1.9999", 1},       {"5.1", "5.1.0", 0},
                          {"5.10.1", "5.9.1", 1},      {"4.9", "5.0", -1},
                          {"5.1.5846b", "5.1.5846", 0}, {"", "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = AppcastParser::compareVersions(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so a result of 7 gives 1 - 0 = 1. Just the sign is
        // compared, not the size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

TEST(Appcast, ReadsReleasesInBothFormsAndFindsTheNewest)
{
    QList<AppcastItem> items;
    QString error;
    ASSERT_TRUE(AppcastParser::parse(appcast(), items, error)) << error.toStdString();
    // Stops the test on a wrong count, since the at() calls below need valid indexes.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0).version, "5.1.5846");
    EXPECT_EQ(items.at(0).displayVersion, "5.1.5846");
    EXPECT_EQ(items.at(1).version, "5.2.6010");
    EXPECT_EQ(items.at(1).displayVersion, "5.2");
    EXPECT_EQ(items.at(1).link, QUrl("https://downloads.example/5.2"));
    AppcastItem newest;
    ASSERT_TRUE(AppcastParser::latest(items, newest));
    EXPECT_EQ(newest.version, "5.2.6010");
    EXPECT_FALSE(AppcastParser::latest({}, newest));
}

TEST(Appcast, RefusesWhatIsNoFeed)
{
    QList<AppcastItem> items;
    QString error;
    EXPECT_FALSE(AppcastParser::parse("<html><body/></html>", items, error));
    EXPECT_FALSE(AppcastParser::parse("<rss><channel>", items, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(UpdateServiceTest, NewerReleaseClosesTheSettingsDialogAndTellsTheUser)
{
    // The class name Qt reports includes the namespace, updater_test::SettingsDialog, so the match
    // has to accept a qualified name. The plain dialog next to it shows that other windows stay
    // open.
    updater_test::SettingsDialog dialog;
    dialog.show();
    QDialog other;
    other.show();
    // The check is a silent one, yet a newer release is still announced.
    service.handleFeed(appcast(), false);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(notifier->calls, QStringList({"available 5.2 5.1.5846"}));
}

TEST_F(UpdateServiceTest, OnlyInteractiveChecksReportTheSameVersionOrFailures)
{
    struct Case
    {
        const char* name;
        QByteArray feed;
        bool interactive;
        // Start of the one expected call, as the wording of a failure is left open. Empty means
        // that the notifier must not be called.
        QString expected;
    };
    const Case cases[] = {
        {"same version, interactive", feedWith("5.1.5846"), true, "up to date 5.1.5846"},
        {"same version, silent", feedWith("5.1.5846"), false, ""},
        {"older version, interactive", feedWith("5.0.1"), true, "up to date 5.1.5846"},
        {"no releases, interactive", "<rss><channel/></rss>", true, "up to date 5.1.5846"},
        {"broken feed, interactive", "<rss", true, "failed"},
        {"broken feed, silent", "<rss", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifier->calls.clear();
        // A new spy for each case starts at zero. The signal has to come exactly once whatever the
        // outcome, also when a silent check tells the user nothing.
        QSignalSpy finished(&service, &UpdateService::checkFinished);
        service.handleFeed(c.feed, c.interactive);
        EXPECT_EQ(finished.count(), 1);
        if (c.expected.isEmpty())
            EXPECT_TRUE(notifier->calls.isEmpty());
        else {
            ASSERT_EQ(notifier->calls.size(), 1);
            EXPECT_TRUE(notifier->calls.first().startsWith(c.expected));
        }
    }
}

TEST_F(UpdateServiceTest, FeedMustBeAnHttpsAddress)
{
    struct Case
    {
        const char* feed;
        const char* reason;
    };
    const Case cases[] = {{"", "No address"},
                          {"http://feed.example/appcast", "HTTPS"},
                          {"file:///etc/passwd", "HTTPS"},
                          {"https://", "HTTPS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feed);
        notifier->calls.clear();
        PVUpdaterDelegate::sharedInstance()->setFeedURLString(c.feed);
        service.checkForUpdates(true);
        // No event loop runs between the call and this line, so the refusal must be reported
        // before checkForUpdates returns. The assertion also guards first() against an empty list.
        ASSERT_EQ(notifier->calls.size(), 1);
        EXPECT_TRUE(notifier->calls.first().contains(c.reason)) << notifier->calls.first().toStdString();
    }
    notifier->calls.clear();
    // The delegate still holds the last refused address of the loop, so this is a silent check
    // that fails.
    service.checkForUpdates(false);
    EXPECT_TRUE(notifier->calls.isEmpty());
}

TEST(SoftwareUpdater, ForwardsIntervalAndAutomaticChecks)
{
    SoftwareUpdater updater;
    updater.setAppcastFeedUrl("https://feed.example/appcast");
    EXPECT_EQ(PVUpdaterDelegate::sharedInstance()->feedURLString(), "https://feed.example/appcast");
    updater.setAutoUpdateCheckInterval(86400);
    EXPECT_EQ(updater.autoUpdateCheckInterval(), 86400u);
    updater.setAutoUpdateEnabled(false);
    EXPECT_FALSE(updater.autoUpdateEnabled());
    // No fixture cleans up here. The checks above are all EXPECT, which don't leave the test, so a
    // failed one doesn't skip this line.
    PVUpdaterDelegate::sharedInstance()->setFeedURLString(QString());
}

#include "UpdaterTests.moc"

namespace
{
struct RefusedFeedCase
{
    const char* name;
    QByteArray feed;
    const char* reason;
};

// Feed of exactly the given size. The closing tag of 6 characters is cut off, spaces are added and
// the tag is put back, so the XML stays well formed. The unpadded feed has 81 bytes: for 1048577
// that makes 75 + 1048496 + 6. Sizes below 81 can't be reached.
QByteArray feedPadded(int bytes)
{
    const QByteArray feed = feedWith("9.0");
    return feed.left(feed.size() - 6) + QByteArray(bytes - feed.size(), ' ') + "</rss>";
}

class RefusedFeed : public UpdateServiceTest, public ::testing::WithParamInterface<RefusedFeedCase>
{
};
}

TEST_P(RefusedFeed, IsNotReadAndTheFailureIsLoggedAndShownWhenAsked)
{
    const RefusedFeedCase& c = GetParam();
    QList<AppcastItem> items;
    QString error;
    EXPECT_FALSE(AppcastParser::parse(c.feed, items, error));
    EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    EXPECT_TRUE(items.isEmpty());

    // Capturing starts after the direct parser call, so the warning found below must come from the
    // service.
    MessageCapture capture;
    service.handleFeed(c.feed, true);
    EXPECT_TRUE(capture.contains(QtWarningMsg, c.reason));
    ASSERT_EQ(notifier->calls.size(), 1);
    EXPECT_TRUE(notifier->calls.at(0).startsWith("failed ")) << notifier->calls.at(0).toStdString();
}

// Each feed breaks one limit only. The nested one closes all its tags and has about 210000 bytes,
// well under the size limit; the padded one is shallow and a single byte too large. The names
// become part of the test names, so they may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Appcast, RefusedFeed,
    ::testing::Values(RefusedFeedCase{"NestedThirtyThousandLevels",
                                      "<rss><channel><item>" + QByteArray("<b>").repeated(30000)
                                          + QByteArray("</b>").repeated(30000) + "</item></channel></rss>",
                                      "nested more than 256 levels"},
        RefusedFeedCase{"LargerThanOneMebibyte", feedPadded(1024 * 1024 + 1), "more than the 1048576"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart to the case one byte larger: the limit itself is still allowed, and the release is
// found despite the padding.
TEST(Appcast, FeedOfExactlyTheSizeLimitIsRead)
{
    QList<AppcastItem> items;
    QString error;
    const QByteArray feed = feedPadded(int(AppcastParser::kMaxFeedBytes));
    ASSERT_EQ(feed.size(), AppcastParser::kMaxFeedBytes);
    EXPECT_TRUE(AppcastParser::parse(feed, items, error)) << error.toStdString();
    EXPECT_EQ(items.size(), 1);
}
