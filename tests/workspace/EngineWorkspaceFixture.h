#pragma once

// The workspace window built while the 3D engine runs, so that it has its views, over the
// application database and a model store on it: what the tests of panels and tools in a real
// window share. A fixture opens its own project after this set-up.

#include "EngineFixtures.h"
#include "RecordingLogManager.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "MainView/MainViewProject.h"
#include "Model/CModel.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "SchemaCheck.h"

#include <QCoreApplication>

#include <memory>

class EngineWorkspaceFixture : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        ASSERT_TRUE(session.start(engineFolder.path() + "/ogre.log", std::move(setup)));
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        central = window->findChild<MainViewProject*>();
        ASSERT_NE(central, nullptr);
    }

    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
        session.stop();
    }

    static QString share() { return QCoreApplication::applicationDirPath() + "/../share/plankvane"; }
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    TemporarySettingsStore engineFolder;
    MessageRecord messages;
    render::EngineSession session;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    MainViewProject* central = nullptr;
};
