// A board's handles are made when first shown: a board nobody selected has none, a selected one
// has them where its box is, and a geometry update moves those made without making more.

#include "RenderBoardFixture.h"

#include "MeshSphere.h"
#include "SelectionManager.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

using render::SelectionManager;

// Starts with a shown, fully updated board that is not selected, under an assembly at the origin.
// Tests bring out the handles by selecting the board or by showing its corner points.
class BoardHandles : public RenderBoard
{
protected:
    void SetUp() override
    {
        RenderBoard::SetUp();
        manager = SelectionManager::instance();
        ASSERT_NE(manager, nullptr);
        assembly->setPosition(0, 0, 0);
        assembly->update(render::Object::AllPending);
        flatBoard();
        build();
        board->show(true, true);
    }

    void TearDown() override
    {
        // The manager comes from instance() and is not made by this fixture, while a selection
        // holds a plain pointer to the board. The board is therefore deselected before the base
        // fixture tears down.
        manager->select(selection(), false);
        RenderBoard::TearDown();
    }

    SelectionManager::Selection selection() const { return {-1, board.get(), SelectionManager::ST_BOARD}; }

    // The board's handle entities in the scene: its spheres and arrows, named after its id.
    int handleEntities() const
    {
        const std::string id = "_" + std::to_string(board->getId());
        int count = 0;
        for (const auto& entry : engine->mSceneManager->getMovableObjects("Entity")) {
            const std::string& name = entry.first;
            const bool handle = name.find("Sphere_") != std::string::npos || name.find("Arrow_") != std::string::npos;
            // The name must end in the id with its underscore: for board 7, "Sphere_7" counts and
            // "Sphere_17" does not. The length is checked first because the subtraction is
            // unsigned and would wrap round on a shorter name.
            if (handle && name.size() > id.size() && name.compare(name.size() - id.size(), id.size(), id) == 0)
                ++count;
        }
        return count;
    }

    // The smallest and largest corner of the corner points, in the world.
    Ogre::AxisAlignedBox cornerPointBox() const
    {
        // No frame is rendered here, so the nodes' world positions are brought up to date by hand
        // before they are read.
        engine->mSceneManager->getRootSceneNode()->_update(true, false);
        // The box starts out null and takes the first merged point as both its corners. It stays
        // null when there are no corner points, so callers must have them shown first.
        Ogre::AxisAlignedBox box;
        for (std::size_t i = 0; i < board->cornerPointCount(); ++i)
            box.merge(board->getCornerPointPosition(static_cast<int>(i)));
        return box;
    }

    // Compares just the two extreme corners, so the order of the corner points does not matter.
    void expectCornersOnTheBoardsBox()
    {
        board->getSceneNode()->_update(true, false);
        const Ogre::AxisAlignedBox corners = cornerPointBox();
        const Ogre::AxisAlignedBox& world = board->getWorldBoundingBox();
        EXPECT_TRUE(corners.getMinimum().positionEquals(world.getMinimum(), 1e-3f))
            << corners.getMinimum() << " against " << world.getMinimum();
        EXPECT_TRUE(corners.getMaximum().positionEquals(world.getMaximum(), 1e-3f))
            << corners.getMaximum() << " against " << world.getMaximum();
    }

    SelectionManager* manager = nullptr;
};

TEST_F(BoardHandles, AShownBoardNobodySelectedHasNoHandleEntity)
{
    // A new size and a rebuild show that a geometry update makes no handles either.
    board->set({300, 50, 20}, render::Board::ThicknessAlongZ, true);
    build();
    EXPECT_EQ(board->originPoint(), nullptr);
    EXPECT_TRUE(board->coordinateSystemArrows().empty());
    EXPECT_EQ(board->cornerPointCount(), 0u);
    EXPECT_TRUE(board->resizePoints().empty());
    EXPECT_TRUE(board->rotationArrows().empty());
    // Asks the scene as well as the board, so an entity the board does not report would still be
    // found.
    EXPECT_EQ(handleEntities(), 0);
}

TEST_F(BoardHandles, ACornerNotShownYetAnswersWhereItsHandleComes)
{
    // Away from the origin, an answer that left out the board's place would differ from the
    // handle's.
    board->setPosition(30, 10, 25);
    build();
    engine->mSceneManager->getRootSceneNode()->_update(true, false);
    std::vector<Ogre::Vector3> before;
    for (int k = 0; k < 8; ++k)
        before.push_back(board->getCornerPointPosition(k));
    board->showCornerPoints(true);
    // Showing the corner points makes them, and their world positions need another pass over the
    // scene before they can be compared.
    engine->mSceneManager->getRootSceneNode()->_update(true, false);
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(board->getCornerPointPosition(k).positionEquals(before[k], 1e-3f))
            << k << ": " << before[k] << " against " << board->getCornerPointPosition(k);
}

TEST_F(BoardHandles, ASelectedBoardShowsItsHandlesOnItsBox)
{
    // The switch belongs to the manager, not the board, so it is turned off again at the end. It
    // is set before selecting, and the three arrows are expected right after.
    manager->setShowCoordinateSystem(true);
    manager->select(selection(), true);
    ASSERT_EQ(board->cornerPointCount(), 8u);
    ASSERT_EQ(board->resizePoints().size(), 6u);
    ASSERT_EQ(board->coordinateSystemArrows().size(), 3u);
    EXPECT_TRUE(board->cornerPoints().front()->getEntity()->isVisible());
    EXPECT_TRUE(board->resizePoints().front()->getEntity()->isVisible());
    expectCornersOnTheBoardsBox();
    engine->mSceneManager->getRootSceneNode()->_update(true, false);
    // The resize point is asked for by direction; the one towards +X must lie on the side of the
    // box with the largest x.
    EXPECT_NEAR(board->getResizePointPosition(Ogre::Vector3::UNIT_X).x, board->getWorldBoundingBox().getMaximum().x,
                1e-3f);
    manager->setShowCoordinateSystem(false);
}

TEST_F(BoardHandles, AGeometryUpdateMovesTheHandlesMadeAndMakesNoMore)
{
    manager->select(selection(), true);
    // The count is taken from the scene, not written as a number, so the test does not depend on
    // which kinds of handle a selection shows.
    const int made = handleEntities();
    ASSERT_GT(made, 0);
    board->set({300, 80, 20}, render::Board::ThicknessAlongZ, true);
    build();
    EXPECT_EQ(handleEntities(), made);
    expectCornersOnTheBoardsBox();

    manager->select(selection(), false);
    EXPECT_FALSE(board->cornerPoints().front()->getEntity()->isVisible()) << "hidden, kept for the next time";
    // The size changes while the handles are hidden. They must stay hidden through the update, yet
    // stand on the 120 by 80 box once the board is selected again.
    board->set({120, 80, 20}, render::Board::ThicknessAlongZ, true);
    build();
    EXPECT_EQ(handleEntities(), made);
    EXPECT_FALSE(board->cornerPoints().front()->getEntity()->isVisible());
    manager->select(selection(), true);
    expectCornersOnTheBoardsBox();
}

} // namespace
