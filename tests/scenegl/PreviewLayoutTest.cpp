#include "EngineFixtures.h"
#include "../scene/SceneProject.h"

#include "Scene/PreviewLayout.h"
#include "Views/OgreView.h"
#include "Views/ViewServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include <QPointer>
#include <QTest>

#include <algorithm>


namespace {

class Preview : public GLEngineTest, public SceneProject
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        setUp();
        layout = std::make_unique<PreviewLayout>(nullptr);
        layout->resize(300, 200);
        layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(layout.get()));
    }
    void TearDown() override
    {
        layout.reset();
        tearDown();
        GLEngineTest::TearDown();
    }

    render::ViewServicesScope services{nullptr, nullptr};
    std::unique_ptr<PreviewLayout> layout;
};

TEST_F(Preview, ABoardThenAnAssemblyLeavesOnlyTheAssemblyAndTheMainRegistryAlone)
{
    const ItemIdentifier cabinet(assemblyId, eAssemblyItem);
    layout->setPreview(shelf);
    EXPECT_EQ(layout->previewType(), render::OgreEngine::OT_BOARD);
    ASSERT_NE(layout->getPreviewObject(), nullptr);
    EXPECT_EQ(layout->getPerspectiveView()->getViewTarget(), layout->getPreviewObject());

    layout->setPreview(cabinetModel());
    EXPECT_EQ(layout->previewType(), render::OgreEngine::OT_ASSEMBLY);
    EXPECT_EQ(layout->graphicsHolder().getItem<render::Assembly>(cabinet), layout->getPreviewObject());
    EXPECT_EQ(layout->getPerspectiveView()->getViewTarget(), layout->getPreviewObject());
    EXPECT_EQ(layout->getPreviewObject()->getParent(), layout->project());
    EXPECT_EQ(holder.getItem<render::Assembly>(cabinet), nullptr);
    EXPECT_EQ(holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly)), nullptr);
}

TEST_F(Preview, ClearingLeavesNothingAndTwentyPreviewsLeaveOneRoom)
{
    layout->clearPreview();
    EXPECT_EQ(layout->getPreviewObject(), nullptr);
    std::vector<QPointer<render::Project>> rooms;
    for (int i = 0; i < 20; ++i) {
        layout->setPreview(i % 2 ? static_cast<CBoard*>(side) : shelf);
        rooms.emplace_back(layout->project());
    }
    EXPECT_EQ(std::count_if(rooms.begin(), rooms.end(), [](const auto& room) { return !room.isNull(); }), 1);
    layout->clearPreview();
    EXPECT_EQ(layout->getPreviewObject(), nullptr);
    EXPECT_EQ(layout->previewType(), 0);
    EXPECT_EQ(layout->getPerspectiveView()->getViewTarget(), nullptr);
    EXPECT_TRUE(rooms.back().isNull());
}

TEST_F(Preview, TheClosedHookIsCalledOnceByTheDestructor)
{
    PreviewLayout* closed = nullptr;
    int calls = 0;
    PreviewLayout::setClosedHook([&](PreviewLayout* layout) {
        closed = layout;
        ++calls;
    });
    layout->setPreview(shelf);
    const QPointer<render::Project> room(layout->project());
    PreviewLayout* old = layout.get();
    layout.reset();
    PreviewLayout::setClosedHook({});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(closed, old);
    EXPECT_TRUE(room.isNull());
}

} // namespace
