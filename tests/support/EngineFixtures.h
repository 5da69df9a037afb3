#pragma once

#include "Engine/EngineSession.h"
#include "Engine/OgreEngine.h"
#include "RecordingLogManager.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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
        ASSERT_TRUE(session.start(logPath(), std::move(setup)));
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
        ASSERT_TRUE(session.start(logPath(), std::move(setup)));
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
