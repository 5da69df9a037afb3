#include "EngineFixtures.h"

#include "Engine/DefaultLogManager.h"
#include "Engine/SpdLogListener.h"
#include "Shell/LogSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

namespace {

using render::LogManager;
using render::OgreEngine;

using EngineMessages = HeadlessEngineTest;

TEST_F(EngineMessages, ShowAndLogReachTheSinkWithTheirTypes)
{
    engine->showMessage("t0", "information");
    engine->showWarningMessage("t1", "warning");
    engine->showErrorMessage("t2", "error");
    engine->logMessage("l0");
    engine->logWarningMessage("l1");
    engine->logErrorMessage("l2");
    ASSERT_EQ(messages.shown.size(), 3u);
    ASSERT_EQ(messages.logged.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messages.shown[i].type, static_cast<LogManager::LogType>(i));
        EXPECT_EQ(messages.shown[i].title, "t" + std::to_string(i));
        EXPECT_EQ(messages.logged[i].type, static_cast<LogManager::LogType>(i));
        EXPECT_EQ(messages.logged[i].text, "l" + std::to_string(i));
    }
}

TEST_F(EngineMessages, WithoutASinkNothingIsShown)
{
    engine->setLogManager(nullptr);
    engine->showErrorMessage("title", "text");
    engine->logErrorMessage("text");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(messages.logged.empty());
}

// Closes the modal box that the default sink opens and notes its icon and texts.
QMessageBox::Icon iconShownFor(LogManager::LogType type, QString* title = nullptr)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        icon = box->icon();
        if (title)
            *title = box->windowTitle();
        box->accept();
    });
    render::DefaultLogManager("DefaultLogManager").showMessage(type, "Bücher", "text");
    return icon;
}

TEST(DefaultMessageSink, ShowsAModalBoxWithTheIconOfTheType)
{
    QString title;
    EXPECT_EQ(iconShownFor(LogManager::LT_ERROR, &title), QMessageBox::Critical);
    EXPECT_EQ(title, QString::fromUtf8("Bücher"));
    EXPECT_EQ(iconShownFor(LogManager::LT_WARNING), QMessageBox::Warning);
    EXPECT_EQ(iconShownFor(LogManager::LT_INFORMATION), QMessageBox::Information);
    EXPECT_EQ(iconShownFor(static_cast<LogManager::LogType>(5)), QMessageBox::Information);
}

// An "ogre" logger that writes into a string while the object lives.
class OgreLoggerCapture
{
public:
    OgreLoggerCapture()
    {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(mText);
        sink->set_pattern("%l|%v");
        spdlog::drop("ogre");
        spdlog::register_logger(std::make_shared<spdlog::logger>("ogre", sink));
    }
    ~OgreLoggerCapture() { spdlog::drop("ogre"); }
    std::string text() const { return mText.str(); }

private:
    std::ostringstream mText;
};

TEST(EngineLogListener, SendsEachLevelToTheOgreLoggerAndSkipsTheEngineFile)
{
    OgreLoggerCapture capture;
    render::SpdLogListener listener;
    const std::pair<Ogre::LogMessageLevel, const char*> rows[] = {
        {Ogre::LML_TRIVIAL, "info|trivial\n"},
        {Ogre::LML_NORMAL, "info|normal\n"},
        {Ogre::LML_WARNING, "warning|warning\n"},
        {Ogre::LML_CRITICAL, "critical|critical\n"}};
    std::string expected;
    for (const auto& [level, line] : rows) {
        bool skip = false;
        const std::string text = std::string(line).substr(std::string(line).find('|') + 1);
        listener.messageLogged(text.substr(0, text.size() - 1), level, false, "ogre.log", skip);
        EXPECT_TRUE(skip);
        expected += line;
    }
    EXPECT_EQ(capture.text(), expected);

    bool skip = true;
    listener.messageLogged("other", static_cast<Ogre::LogMessageLevel>(7), false, "ogre.log", skip);
    EXPECT_FALSE(skip);
}

TEST(EngineLogFile, HoldsTheEngineLinesOnlyAsTheOgreLoggerWroteThem)
{
    TemporarySettingsStore store;
    const QString logs = store.path() + "/logs";
    QDir().mkpath(logs);
    LogSetup::initConsoleLogging();
    LogSetup::initFileLogging(logs, store.path() + "/legacy.log");
    spdlog::get("ogre")->info("before the engine");
    {
        MessageRecord messages;
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        ASSERT_NE(OgreEngine::createInstance(logs + "/ogre.log", std::move(setup)), nullptr);
        OgreEngine::destroyInstance();
    }
    spdlog::get("ogre")->flush();
    QFile file(logs + "/ogre.log");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The engine opening the file itself would have emptied it.
    EXPECT_TRUE(text.contains("before the engine"));
    EXPECT_TRUE(text.contains("Creating resource group General"));
    EXPECT_TRUE(text.contains("OGRE Shutdown"));
    // The engine's own file lines start with a bare time stamp.
    EXPECT_FALSE(text.contains(QRegularExpression("(^|\\n)\\d\\d:\\d\\d:\\d\\d: ")));
    spdlog::drop("ogre");
    spdlog::drop("app");
}

} // namespace
