#include "EngineFixtures.h"
#include "../scene/SceneProject.h"

#include "Scene/PreviewLayout.h"
#include "Views/OgreView.h"
#include "Views/ViewServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include <QTest>

#include <set>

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

    // The render projects that have entities in the preview scene.
    std::set<render::Object*> rooms() const
    {
        std::set<render::Object*> found;
        Ogre::SceneManager* scene = engine->getPreviewSceneManager();
        for (const auto& entry : scene->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME)) {
            render::Object* object = render::Object::fromEntity(static_cast<const Ogre::Entity*>(entry.second));
            if (object && object->getType() == render::OgreEngine::OT_PROJECT)
                found.insert(object);
        }
        return found;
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
    for (int i = 0; i < 20; ++i)
        layout->setPreview(i % 2 ? static_cast<CBoard*>(side) : shelf);
    EXPECT_EQ(rooms().size(), 1u);
    layout->clearPreview();
    EXPECT_EQ(layout->getPreviewObject(), nullptr);
    EXPECT_EQ(layout->previewType(), 0);
    EXPECT_EQ(layout->getPerspectiveView()->getViewTarget(), nullptr);
    EXPECT_TRUE(rooms().empty());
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
    PreviewLayout* old = layout.get();
    layout.reset();
    PreviewLayout::setClosedHook({});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(closed, old);
    EXPECT_TRUE(rooms().empty());
}

} // namespace
