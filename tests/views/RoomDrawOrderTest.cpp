// The order the engine draws the room's walls and floor in among the boards. A board against a
// wall or the floor has a face in that surface's plane, where the later drawn of the two shows;
// left to itself the engine orders their opaque passes by where they lie in memory, which
// differs from run to run. An opaque wall draws before every board, a see-through one after
// them, among the see-through faces.

#include "ViewFixture.h"

#include "Engine/SharedSubMesh.h"

#include <OgreEntity.h>
#include <OgrePass.h>
#include <OgreRenderObjectListener.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include <QPixmap>

#include <algorithm>
#include <vector>

namespace {

enum class Drawn { OpaqueRoom, SeeThroughRoom, Board };

class RoomPasses : public Ogre::RenderObjectListener
{
public:
    RoomPasses(std::vector<Ogre::SubEntity*> walls, const render::Object& board)
        : mWalls(std::move(walls))
        , mBoard(board)
    {
    }

    void notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass* pass, const Ogre::AutoParamDataSource*,
                                  const Ogre::LightList*, bool) override
    {
        Ogre::SubEntity* sub = dynamic_cast<Ogre::SubEntity*>(renderable);
        if (auto* shared = dynamic_cast<render::SharedSubMesh*>(renderable))
            sub = shared->source();
        if (!sub)
            return;
        if (std::find(mWalls.begin(), mWalls.end(), sub) != mWalls.end()) {
            // The first pass decides where a wall's pixels come from; the next only tints them.
            if (pass->getIndex() == 0)
                drawn.push_back(pass->isTransparent() ? Drawn::SeeThroughRoom : Drawn::OpaqueRoom);
        } else if (render::Object::fromEntity(sub->getParent()) == &mBoard) {
            drawn.push_back(Drawn::Board);
        }
    }

    std::vector<Drawn> drawn;

private:
    std::vector<Ogre::SubEntity*> mWalls;
    const render::Object& mBoard;
};

class RoomDrawOrder : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 600, 400);
        project->set({400, 300, 250});
        project->showWalls(true);
    }

    std::vector<Drawn> drawn(render::OgreView* shown)
    {
        RoomPasses passes(project->getWallsSubEntities(), *board);
        Ogre::SceneManager* scene = shown->sceneManager();
        scene->addRenderObjectListener(&passes);
        QPixmap pixmap;
        shown->render(pixmap);
        scene->removeRenderObjectListener(&passes);
        return passes.drawn;
    }
};

TEST_F(RoomDrawOrder, OpaqueWallsBeforeTheBoardsAndSeeThroughOnesAfterThem)
{
    for (const bool seeThrough : {false, true}) {
        SCOPED_TRACE(seeThrough ? "see-through walls" : "opaque walls");
        project->transparentWalls(seeThrough);
        project->update(render::Object::AllPending);
        layout->setViewMode(project.get());
        render::OgreView* shown = view(3);
        shown->rotateTo(Ogre::Vector3(1, -1, 1).normalisedCopy());
        shown->fitToObject();
        const std::vector<Drawn> order = drawn(shown);
        const auto among = [](auto from, auto to, Drawn kind) { return std::find(from, to, kind) != to; };
        const auto firstBoard = std::find(order.begin(), order.end(), Drawn::Board);
        ASSERT_NE(firstBoard, order.end()) << "the board is drawn";
        const auto lastBoard = std::find(order.rbegin(), order.rend(), Drawn::Board).base();
        EXPECT_TRUE(among(order.begin(), order.end(), Drawn::OpaqueRoom)) << "the floor is drawn";
        EXPECT_FALSE(among(firstBoard, order.end(), Drawn::OpaqueRoom)) << "an opaque wall or the floor drawn after a board";
        EXPECT_FALSE(among(order.begin(), lastBoard, Drawn::SeeThroughRoom)) << "a see-through wall drawn before a board";
        if (seeThrough) {
            EXPECT_TRUE(among(lastBoard, order.end(), Drawn::SeeThroughRoom)) << "a see-through wall is drawn";
        }
    }
}

} // namespace
