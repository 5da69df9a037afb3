#pragma once

#include "Engine/EngineSession.h"
#include "Engine/OgreEngine.h"
#include "RecordingLogManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

// A settings store of its own in a temporary folder while the object lives.
class TemporarySettingsStore
{
public:
    TemporarySettingsStore()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("PlankvaneTests"));
        QCoreApplication::setApplicationName(QStringLiteral("EngineTests"));
    }

    QString path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
};

// Why the engine did not start: what it showed the user and the exceptions its log names.
inline std::string engineFailure(const MessageRecord& messages, const QString& logPath)
{
    std::string reason;
    for (const MessageRecord::Message& message : messages.shown)
        reason += "\n  " + message.title + ": " + message.text;
    QFile log(logPath);
    if (log.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& line : log.readAll().split('\n'))
            if (line.contains("Exception") || line.contains("rror"))
                reason += "\n  " + line.trimmed().toStdString();
    return reason.empty() ? std::string(" it said nothing") : reason;
}

// Starts the engine, or throws with its reason. A throw, not a failed assertion: it ends the
// set-up of every fixture built on the caller's as well (a derived SetUp goes on after its
// base's assertion), so each test of a program whose engine cannot start fails naming why, in
// place of the program crashing on a window never made and losing the tests after it.
inline void startEngineOrThrow(render::EngineSession& session, const QString& logPath, render::EngineSetup setup,
                               const MessageRecord& messages)
{
    if (!session.start(logPath, std::move(setup)))
        throw std::runtime_error("the 3D engine did not start:" + engineFailure(messages, logPath));
}

// The engine without a render system: meshes, entities, scene managers and the system
// materials for geometry work; messages are recorded.
class HeadlessEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, logPath(), std::move(setup), messages);
        engine = session.engine();
    }

    QString logPath() const { return store.path() + "/ogre.log"; }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::EngineSession session;
    render::OgreEngine* engine = nullptr;
};

// The engine on GL3+ as the program starts it, with its first window in a hidden widget and
// the shader system up. Runs on xcb under Xvfb.
class GLEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { startEngine(); }

    void startEngine(render::IRendererIdStore* rendererIds = nullptr)
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        setup.rendererIds = rendererIds;
        startEngineOrThrow(session, logPath(), std::move(setup), messages);
        engine = session.engine();
    }

    void stopEngine()
    {
        session.stop();
        engine = nullptr;
    }

    QString logPath() const { return store.path() + "/ogre.log"; }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::EngineSession session;
    render::OgreEngine* engine = nullptr;
};
