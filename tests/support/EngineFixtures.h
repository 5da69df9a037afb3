#pragma once

#include "Engine/OgreEngine.h"
#include "RecordingLogManager.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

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
        engine = render::OgreEngine::createInstance(store.path() + "/ogre.log", std::move(setup));
        ASSERT_NE(engine, nullptr);
    }

    void TearDown() override
    {
        if (render::OgreEngine::instance())
            render::OgreEngine::destroyInstance();
    }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::OgreEngine* engine = nullptr;
};

// The engine on GL3+ as the program starts it: a hidden widget holds the first render window
// ("DummyWindow"), then the shader system comes up. Runs on xcb under Xvfb.
class GLEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { startEngine(); }

    void TearDown() override { stopEngine(); }

    void startEngine(render::IRendererIdStore* rendererIds = nullptr)
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        setup.rendererIds = rendererIds;
        engine = render::OgreEngine::createInstance(store.path() + "/ogre.log", std::move(setup));
        ASSERT_NE(engine, nullptr);
        dummyWidget = std::make_unique<QWidget>();
        dummyWidget->resize(16, 16);
        dummyWindow = engine->createRenderWindow("DummyWindow", dummyWidget.get());
        ASSERT_NE(dummyWindow, nullptr);
        ASSERT_TRUE(engine->initializeRTSS());
    }

    void stopEngine()
    {
        if (!render::OgreEngine::instance())
            return;
        if (dummyWindow)
            engine->mRoot->destroyRenderTarget(dummyWindow);
        dummyWindow = nullptr;
        render::OgreEngine::destroyInstance();
        engine = nullptr;
        dummyWidget.reset();
    }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::OgreEngine* engine = nullptr;
    std::unique_ptr<QWidget> dummyWidget;
    Ogre::RenderWindow* dummyWindow = nullptr;
};
