#pragma once

#include "FormFixture.h"

#include "MainView/ContainerPreviewManager.h"

#include <OgreSceneNode.h>

// The main view form with its container ghost, over the fixture's project with the block
// board standing clear of the cabinet's sides, so that it may turn about any corner.
class GhostTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form->setContainerPreviewManager(&preview);
        buildProject();
        block->setCoordinates({200, 200, 200});
        block->setDimensions({100, 50, 20});
    }

    void TearDown() override
    {
        preview.clear();
        FormTest::TearDown();
    }

    render::Assembly* ghost() const
    {
        return registry().getItem<render::Assembly>(ContainerPreviewManager::ghostIdentifier());
    }
    render::Board* shownBlock() const { return registry().getItem<render::Board>(blockIdentifier()); }

    static void expectSame(const Ogre::Vector3& actual, const Ogre::Vector3& expected, const char* what,
                           float tolerance = 1e-3f)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
    }

    // The ghost and the render object stand in the same place, turned alike.
    static void expectCovers(render::Object& ghost, render::Object& item)
    {
        expectSame(ghost.getPosition(), item.getPosition(), "position");
        expectSame(ghost.getOrientation(), item.getOrientation(), "orientation");
        expectSame(ghost.getSceneNode()->_getDerivedPosition(), item.getSceneNode()->_getDerivedPosition(),
                   "world position");
    }

    ContainerPreviewManager preview;
};
