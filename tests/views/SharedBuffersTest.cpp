// Boards drawn from the engine's shared buffers look as they would drawn from their own, through
// the changes a user makes, and give their ranges back when they change size or go.
#include "ViewFixture.h"

#include "Engine/SharedMeshBuffers.h"
#include "Engine/SharedSubMesh.h"

#include <OgreRenderObjectListener.h>
#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using render::Board;

// Counts the objects of a frame drawn from the shared buffers.
class SharedDraws : public Ogre::RenderObjectListener
{
public:
    void notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass*, const Ogre::AutoParamDataSource*,
                                  const Ogre::LightList*, bool) override
    {
        if (dynamic_cast<render::SharedSubMesh*>(renderable))
            ++count;
    }
    int count = 0;
};

class SharedBuffers : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            others.push_back(std::make_unique<Board>(assembly.get()));
            others.back()->set({12.0f + 4.0f * i, 30, 10});
            others.back()->setPosition(5.0f + 22.0f * i, 0, 70);
            others.back()->setTemporaryColorMaterial(QColor(40 * i, 200, 255 - 50 * i));
            others.back()->update(render::Object::AllPending);
        }
        showLayout(false, 400, 300);
        layout->setViewMode(assembly.get());
        perspective = view(3);
        ASSERT_EQ(perspective->viewType(), render::View::VT_PERSPECTIVE);
        shared = engine->sharedMeshBuffers();
        ASSERT_NE(shared, nullptr);
    }

    void TearDown() override
    {
        others.clear();
        ViewTest::TearDown();
    }

    QImage frame()
    {
        perspective->requestUpdate();
        return grab(perspective);
    }

    // A frame drawn from the shared buffers, and how many objects came from them.
    QImage sharedFrame(int& drawnShared)
    {
        SharedDraws draws;
        engine->mSceneManager->addRenderObjectListener(&draws);
        QImage image = frame();
        engine->mSceneManager->removeRenderObjectListener(&draws);
        drawnShared = draws.count;
        return image;
    }

    // The same frame with every board drawn from its own buffers.
    QImage ownBuffersFrame()
    {
        Ogre::RenderQueue* queue = engine->mSceneManager->getRenderQueue();
        queue->setRenderableListener(nullptr);
        QImage image = frame();
        queue->setRenderableListener(shared);
        return image;
    }

    render::OgreView* perspective = nullptr;
    render::SharedMeshBuffers* shared = nullptr;
    std::vector<std::unique_ptr<Board>> others;
};

struct Change
{
    const char* name;
    std::function<void(Board& board, std::vector<std::unique_ptr<Board>>& others, render::Assembly& assembly)> make;
};

const std::vector<Change> kChanges = {
    {"as built", [](Board&, auto&, auto&) {}},
    {"resized", [](Board& board, auto&, auto&) { board.set({70, 45, 18}); }},
    {"selected in yellow", [](Board& board, auto&, auto&) { board.select(true, Ogre::ColourValue(1, 1, 0)); }},
    {"its face highlighted",
     [](Board& board, auto&, auto&) { board.selectSurface(0, true, Ogre::ColourValue(0, 1, 0)); }},
    {"given two holes",
     [](Board& board, auto&, auto&) {
         board.addHole({15, 0, 15}, 8, 10, true);
         board.addHole({45, 0, 25}, 12, 18, true);
     }},
    {"in another colour", [](Board& board, auto&, auto&) { board.setTemporaryColorMaterial(QColor(0, 0, 255)); }},
    {"a neighbour hidden", [](Board&, auto& others, auto&) { others[1]->show(false, true); }},
    {"a neighbour removed and a new one made",
     [](Board&, auto& others, render::Assembly& assembly) {
         others[2].reset();
         others[2] = std::make_unique<Board>(&assembly);
         others[2]->set({40, 20, 8});
         others[2]->setPosition(30, 50, 0);
         others[2]->setTemporaryColorMaterial(QColor(255, 128, 0));
     }},
    {"resized back", [](Board& board, auto&, auto&) { board.set({60, 40, 18}); }},
};

TEST_F(SharedBuffers, TheBoardsLookAsDrawnFromTheirOwnBuffersThroughEachChange)
{
    const QImage empty = [this] {
        assembly->show(false, true);
        QImage image = frame();
        assembly->show(true, true);
        return image;
    }();
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        change.make(*board, others, *assembly);
        board->update(render::Object::AllPending);
        for (auto& other : others) {
            if (other)
                other->update(render::Object::AllPending);
        }
        // The first frame after a new material differs in a few pixels however it is drawn.
        frame();
        int drawnShared = 0;
        const QImage drawn = sharedFrame(drawnShared);
        EXPECT_GT(drawnShared, 0);
        EXPECT_NE(drawn, empty);
        EXPECT_EQ(drawn, ownBuffersFrame());
    }
}

TEST_F(SharedBuffers, ABoardTakesNoMoreRoomAsItIsDraggedAndGivesItBackWhenItGoes)
{
    frame();
    const std::size_t vertices = shared->verticesInUse();
    const std::size_t indices = shared->indicesInUse();
    ASSERT_GT(vertices, 0u);
    for (int step = 0; step < 40; ++step) {
        board->set({60.0f + static_cast<float>(step % 7), 40, 18});
        board->update(render::Object::AllPending);
        frame();
    }
    EXPECT_EQ(shared->verticesInUse(), vertices);
    EXPECT_EQ(shared->indicesInUse(), indices);

    board.reset();
    frame();
    EXPECT_LT(shared->verticesInUse(), vertices);
    EXPECT_LT(shared->indicesInUse(), indices);
}

} // namespace
