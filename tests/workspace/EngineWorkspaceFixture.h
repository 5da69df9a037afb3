#pragma once

// The workspace window built while the 3D engine runs, so that it has its views, over the
// application database and a model store on it: what the tests of panels and tools in a real
// window share. A fixture opens its own project after this set-up.

#include "EngineFixtures.h"
#include "RecordingLogManager.h"
#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CModel.h"
#include "Model/ModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/DatabaseModelStore.h"
#include "SchemaCheck.h"
#include "Views/OgreView.h"
#include "Workspace/NavigationWidget.h"
#include "Workspace/NavigationWidgetController.h"
#include "ui/navigation-widget/NavigationModel.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <vector>

class EngineWorkspaceFixture : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, engineFolder.path() + "/ogre.log", std::move(setup), messages);
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        central = window->findChild<MainViewProject*>();
        ASSERT_NE(central, nullptr);
    }

    void TearDown() override
    {
        closeWindow();
        stopEngine();
    }

    // The two halves of the tear-down, for a fixture that releases something of the engine's
    // between them, as the program does with its view tools.
    void closeWindow()
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
    }
    void stopEngine() { session.stop(); }

    // Stores the project for a new customer "Smith" and opens it in the shown window; its id.
    int openStored(CProject& project)
    {
        const int customer = application.addCustomer("Smith");
        application.database().connect();
        EntityTreePersistence::saveWithChildren(project, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(project.getId(), false);
        QCoreApplication::processEvents();
        return project.getId();
    }
    int openShop()
    {
        std::unique_ptr<CProject> shop(shop::build());
        return openStored(*shop);
    }

    // The project tree's row of the item, opened to it.
    QModelIndex treeRow(const ItemIdentifier& item) const
    {
        const QModelIndex row = window->navigator()->model()->indexForIdentifier(item);
        if (row.isValid())
            window->navigator()->view()->scrollTo(row);
        return row;
    }
    // A click on the item's row of the project tree, as the user picks it there.
    void clickTreeRow(const ItemIdentifier& item)
    {
        const QModelIndex row = treeRow(item);
        ASSERT_TRUE(row.isValid());
        NavigationWidget* tree = window->navigator()->view();
        ASSERT_TRUE(tree->isVisible()) << "the project tree shows";
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
        QCoreApplication::processEvents();
    }

    static QString share() { return QCoreApplication::applicationDirPath() + "/../share/plankvane"; }
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    // The main view form's 3D views the window shows now.
    std::vector<render::OgreView*> shownViews() const
    {
        std::vector<render::OgreView*> views;
        for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
            render::OgreView* view = central->mainViewForm()->layout()->getOgreView(cell);
            if (view && view->isVisible())
                views.push_back(view);
        }
        return views;
    }

    TemporarySettingsStore engineFolder;
    MessageRecord messages;
    render::EngineSession session;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    MainViewProject* central = nullptr;
};
