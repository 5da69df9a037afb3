// The corner popup's rotate request travels from the main view form through the central widget
// to the workspace window, which refuses it or opens the rotation set-up of the dock.

#include "EngineFixtures.h"
#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "Forms/ItemFormController.h"
#include "MainView/MainViewProject.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "MainView/OgreForm.h"

namespace {

// The window built while the 3D engine runs, so that it has its central widget of views.
class WindowWithViews : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, store.path() + "/ogre.log", std::move(setup), messages);
        WorkspaceFixture::SetUp();
        central = window->findChild<MainViewProject*>();
        ASSERT_NE(central, nullptr);
    }

    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        session.stop();
    }

    void select(eHierarchyLevelType level, const ItemIdentifier& item)
    {
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(shop::build());
        controller->accessModel()->setCurrentLevel(level);
        controller->accessModel()->setCurrentItemIdentifier(item);
    }

    AbstractDockablePanelForm* rotationPanel() const
    {
        return window->itemFormController()->getForm(ItemFormController::eRotationForm);
    }

    void requestFromTheForm(int corner) { emit central->mainViewForm()->rotateAroundCornerRequest(corner); }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::EngineSession session;
    MainViewProject* central = nullptr;
};

TEST_F(WindowWithViews, AnAssemblyCornerOpensTheRotationSetup)
{
    select(eProjectLevel, shop::kWall);
    requestFromTheForm(3);
    EXPECT_TRUE(prompt->warnings.empty());
    AbstractDockablePanelForm* panel = rotationPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(window.get())) << "the dock shows its rotation panel";
}

TEST_F(WindowWithViews, ACornerAtABoardLevelIsRefused)
{
    select(eBoardInAssemblyLevel, shop::kSide);
    requestFromTheForm(3);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().text, "No rotation available on board level.");
    AbstractDockablePanelForm* panel = rotationPanel();
    EXPECT_TRUE(panel == nullptr || !panel->isVisibleTo(window.get()));
}

} // namespace
