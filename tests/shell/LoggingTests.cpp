/*
 * Checks which log file a message ends up in, and what happens to files left from earlier runs.
 * The fixture gives each test a temporary directory with a logs subfolder, begins on console
 * logging and returns to it afterwards, because spdlog's registry and Qt's message handler are
 * shared by the whole process. A test that needs old files writes them before startFiles(), the
 * call that clears, opens or appends to them. After logging, flush() has to run before a file is
 * read, since lines can still sit in a buffer.
 */
#include "TestSupport.h"

#include "Shell/LogFiles.h"
#include "Shell/LogSetup.h"
#include "Shell/MessageHandler.h"

#include <QDir>
#include <QFile>

#include <spdlog/spdlog.h>

namespace
{
class LoggingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(logs());
        LogSetup::initConsoleLogging();
    }

    void TearDown() override
    {
        // Release the files of this test's folder.
        LogSetup::initConsoleLogging();
        // A null handler gives Qt its default one back, so messages of later tests do not pass
        // through this setup.
        qInstallMessageHandler(nullptr);
    }

    QString data() const { return m_dir.path(); }
    QString logs() const { return m_dir.path() + "/logs"; }
    QString log(const QString& name) const { return logs() + "/" + name; }

    // The second path is the legacy log. It lies beside the logs folder, not in it, so it is a
    // different file from logs/app.log.
    void startFiles() { LogSetup::initFileLogging(logs(), data() + "/app.log"); }

    // spdlog::get() returns null for a name that is not registered, so both loggers must exist
    // before this is called.
    static void flush()
    {
        spdlog::get(kAppLoggerName)->flush();
        spdlog::get(kOgreLoggerName)->flush();
    }

    QTemporaryDir m_dir;
};
}

TEST_F(LoggingTest, QtMessagesReachAppLogWithTheirLevels)
{
    startFiles();
    qDebug("debug-line");
    qInfo("info-line");
    qWarning("warning-line");
    qCritical("critical-line");
    flush();
    const QByteArray content = readFile(log("app.log"));
    // Debug messages are dropped, while qCritical() below arrives under spdlog's name "error".
    EXPECT_FALSE(content.contains("debug-line"));
    EXPECT_TRUE(content.contains("[app] [info] info-line"));
    EXPECT_TRUE(content.contains("[app] [warning] warning-line"));
    EXPECT_TRUE(content.contains("[app] [error] critical-line"));
    EXPECT_TRUE(readFile(log("ogre.log")).isEmpty());
}

TEST_F(LoggingTest, OgreLoggerWritesToBothFilesAndDefaultLoggerOnlyToAppLog)
{
    startFiles();
    spdlog::get(kOgreLoggerName)->info("engine-line");
    spdlog::info("default-line");
    flush();
    EXPECT_TRUE(readFile(log("app.log")).contains("[ogre] [info] engine-line"));
    EXPECT_TRUE(readFile(log("app.log")).contains("default-line"));
    EXPECT_TRUE(readFile(log("ogre.log")).contains("engine-line"));
    EXPECT_FALSE(readFile(log("ogre.log")).contains("default-line"));
}

TEST_F(LoggingTest, StartEmptiesOgreLogsAndTheLegacyLogButAppendsToAppLog)
{
    writeFile(log("app.log"), "earlier run\n");
    writeFile(log("ogre.log"), "old");
    writeFile(log("ogre.1.log"), "old");
    writeFile(log("ogre-notes.log"), "old");
    writeFile(log("other.log"), "keep");
    writeFile(data() + "/target.log", "keep");
    // The link's name fits the other ogre logs that get removed, yet the link has to survive the
    // start.
    QFile::link(data() + "/target.log", log("ogre.link.log"));
    writeFile(data() + "/app.log", "legacy");
    startFiles();
    flush();
    EXPECT_TRUE(QFile::exists(log("ogre.log")));
    EXPECT_TRUE(readFile(log("ogre.log")).isEmpty());
    EXPECT_FALSE(QFile::exists(log("ogre.1.log")));
    EXPECT_FALSE(QFile::exists(log("ogre-notes.log")));
    EXPECT_TRUE(QFileInfo(log("ogre.link.log")).isSymLink());
    EXPECT_TRUE(QFile::exists(log("other.log")));
    EXPECT_FALSE(QFile::exists(data() + "/app.log"));
    EXPECT_TRUE(readFile(log("app.log")).startsWith("earlier run\n"));
}

TEST_F(LoggingTest, ClearPatternWithoutSuffixTakesTheWholeName)
{
    writeFile(log("trace"), "x");
    writeFile(log("trace.2"), "x");
    writeFile(log("tracer.log"), "x");
    writeFile(log("other"), "x");
    // Without a suffix the pattern acts as a plain prefix: "trace", "trace.2" and even
    // "tracer.log" go, and only "other" stays.
    clearRotatingLogFiles(logs(), "trace");
    EXPECT_EQ(QDir(logs()).entryList(QDir::Files), QStringList({"other"}));
}

TEST_F(LoggingTest, FullAppLogRotatesIntoAtMostFiveCopies)
{
    // The threshold written out, so that a changed limit shows here.
    constexpr int kFiveMebibytes = 5242880;
    // The file is filled to exactly 5 * 1024 * 1024 bytes, so the next line no longer fits and
    // forces a rotation.
    writeFile(log("app.log"), QByteArray(kFiveMebibytes, 'x'));
    for (int i = 1; i <= 5; ++i)
        writeFile(log(QString("app.%1.log").arg(i)), QByteArray("old-") + QByteArray::number(i));
    startFiles();
    qInfo("after-rotation");
    flush();
    EXPECT_EQ(QFileInfo(log("app.1.log")).size(), qint64(kFiveMebibytes));
    // Each copy moves up by one: app.log becomes app.1.log, old-1 moves to app.2.log and old-4 to
    // app.5.log. The former old-5 is dropped, as there is no sixth place.
    EXPECT_EQ(readFile(log("app.2.log")), "old-1");
    EXPECT_EQ(readFile(log("app.5.log")), "old-4");
    EXPECT_FALSE(QFile::exists(log("app.6.log")));
    const QByteArray fresh = readFile(log("app.log"));
    EXPECT_TRUE(fresh.contains("after-rotation"));
    // A small size shows that the new file holds only fresh lines and none of the old filling.
    EXPECT_LT(fresh.size(), 200);
}

TEST_F(LoggingTest, AppLogBelowTheLimitIsNotRotated)
{
    // One short line still fits below 5242880 bytes.
    constexpr int kJustBelowTheLimit = 5242880 - 100;
    writeFile(log("app.log"), QByteArray(kJustBelowTheLimit, 'x'));
    startFiles();
    qInfo("small");
    flush();
    EXPECT_FALSE(QFile::exists(log("app.1.log")));
    EXPECT_GT(readFile(log("app.log")).size(), kJustBelowTheLimit);
}

TEST_F(LoggingTest, UnwritableLogFolderIsReportedAndConsoleLoggingGoesOn)
{
    // A regular file stands where the folder should be, so no log file can be created below that
    // path.
    writeFile(data() + "/blocker", "file, not a folder");
    testing::internal::CaptureStdout();
    LogSetup::initFileLogging(data() + "/blocker", data() + "/app.log");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Log initialization failed: "), std::string::npos);
    EXPECT_NE(spdlog::default_logger(), nullptr);
}

TEST_F(LoggingTest, BannerNamesTheRealQtVersionAndTheDatabase)
{
    startFiles();
    LogSetup::writeBanner("/db/path.db3");
    flush();
    const QByteArray content = readFile(log("app.log"));
    EXPECT_TRUE(content.contains(">>>>>>>>> Plankvane3D is initializing... <<<<<<<<<"));
    EXPECT_TRUE(content.contains("Compiled with Qt Version " QT_VERSION_STR));
    EXPECT_TRUE(content.contains("Plankvane version: \"5.1 v"));
    EXPECT_TRUE(content.contains("Database path: \"/db/path.db3\""));
    EXPECT_TRUE(content.contains("Qt's available database drivers: "));
    EXPECT_TRUE(content.contains("Operation System: "));
}

TEST(MessageHandlerDeathTest, FatalMessageAbortsAfterLogging)
{
    // The handler is called directly, so the abort must come from it and not from qFatal(). The
    // empty pattern accepts whatever the dying child process prints.
    EXPECT_DEATH(plankvaneMessageHandler(QtFatalMsg, QMessageLogContext(), "fatal-line"), "");
}
