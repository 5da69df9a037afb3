// Boards drawn from the engine's shared buffers look as boards drawn from their own, through the
// changes a user makes, and give their ranges back when they change size or go.
#include "ViewFixture.h"

#include "Engine/SharedMeshBuffers.h"
#include "Engine/SharedSubMesh.h"

#include <OgreRenderObjectListener.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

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

// A board that draws from buffers of its own in the render system, as every board did before
// the shared buffers: the measure the shared ones are held to.
class OwnBuffersBoard : public Board
{
public:
    using Board::Board;

private:
    bool drawnFromSharedBuffers() const override { return false; }
};

// The fixture's board and four neighbours, made of one kind of board, in an assembly of their own.
struct BoardSet
{
    template <class Kind>
    static BoardSet of(render::Project& project, render::Assembly* fixtureAssembly = nullptr,
                       std::unique_ptr<Board>* fixtureBoard = nullptr)
    {
        BoardSet set;
        if (fixtureAssembly) {
            set.assembly = fixtureAssembly;
            set.board = fixtureBoard->get();
        } else {
            set.ownAssembly = std::make_unique<render::Assembly>(&project);
            set.assembly = set.ownAssembly.get();
            set.assembly->set({100, 80, 60});
            set.assembly->update(render::Object::AllPending);
            set.ownBoard = std::make_unique<Kind>(set.assembly);
            set.board = set.ownBoard.get();
            set.board->set({60, 40, 18});
            set.board->setPosition(20, 20, 20);
            set.board->setTemporaryColorMaterial(QColor(255, 0, 0));
        }
        set.make = [](render::Assembly* in) -> std::unique_ptr<Board> { return std::make_unique<Kind>(in); };
        for (int i = 0; i < 4; ++i) {
            set.others.push_back(set.make(set.assembly));
            set.others.back()->set({12.0f + 4.0f * i, 30, 10});
            set.others.back()->setPosition(5.0f + 22.0f * i, 0, 70);
            set.others.back()->setTemporaryColorMaterial(QColor(40 * i, 200, 255 - 50 * i));
        }
        set.update();
        return set;
    }

    void update()
    {
        board->update(render::Object::AllPending);
        for (auto& other : others)
            other->update(render::Object::AllPending);
    }

    std::unique_ptr<render::Assembly> ownAssembly;
    std::unique_ptr<Board> ownBoard;
    render::Assembly* assembly = nullptr;
    Board* board = nullptr;
    std::vector<std::unique_ptr<Board>> others;
    std::function<std::unique_ptr<Board>(render::Assembly*)> make;
};

class SharedBuffers : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        drawnShared = BoardSet::of<Board>(*project, assembly.get(), &board);
        drawnOwn = BoardSet::of<OwnBuffersBoard>(*project);
        showLayout(false, 400, 300);
        perspective = view(3);
        ASSERT_EQ(perspective->viewType(), render::View::VT_PERSPECTIVE);
        front = view(1);
        ASSERT_EQ(front->viewType(), render::View::VT_FRONT);
        shared = engine->sharedMeshBuffers();
        ASSERT_NE(shared, nullptr);
    }

    void TearDown() override
    {
        drawnOwn = {};
        drawnShared.others.clear();
        ViewTest::TearDown();
    }

    QImage frame(render::OgreView* in = nullptr)
    {
        in = in ? in : perspective;
        in->requestUpdate();
        return grab(in);
    }

    // A frame of the set alone in a view, seen as its assembly is seen, and how many of its draws
    // came from the shared buffers. The other set leaves the scene for it, keeping what it hides.
    // The first frame after a new material differs in a few pixels however it is drawn, so the
    // second is the one taken.
    QImage frameOf(BoardSet& set, int& fromShared, render::OgreView* in = nullptr)
    {
        BoardSet& other = &set == &drawnShared ? drawnOwn : drawnShared;
        Ogre::SceneNode* away = other.assembly->getSceneNode();
        Ogre::SceneNode* parent = away->getParentSceneNode();
        parent->removeChild(away);
        layout->setViewMode(set.assembly);
        frame(in);
        SharedDraws draws;
        engine->mSceneManager->addRenderObjectListener(&draws);
        QImage image = frame(in);
        engine->mSceneManager->removeRenderObjectListener(&draws);
        parent->addChild(away);
        fromShared = draws.count;
        return image;
    }

    render::OgreView* perspective = nullptr;
    render::OgreView* front = nullptr;
    render::SharedMeshBuffers* shared = nullptr;
    BoardSet drawnShared;
    BoardSet drawnOwn;
};

struct Change
{
    const char* name;
    std::function<void(BoardSet& set)> make;
};

const std::vector<Change> kChanges = {
    {"as built", [](BoardSet&) {}},
    {"resized", [](BoardSet& set) { set.board->set({70, 45, 18}); }},
    {"selected in yellow", [](BoardSet& set) { set.board->select(true, Ogre::ColourValue(1, 1, 0)); }},
    {"its face highlighted", [](BoardSet& set) { set.board->selectSurface(0, true, Ogre::ColourValue(0, 1, 0)); }},
    {"given two holes",
     [](BoardSet& set) {
         set.board->addHole({15, 0, 15}, 8, 10, true);
         set.board->addHole({45, 0, 25}, 12, 18, true);
     }},
    {"in another colour", [](BoardSet& set) { set.board->setTemporaryColorMaterial(QColor(0, 0, 255)); }},
    {"a neighbour hidden", [](BoardSet& set) { set.others[1]->show(false, true); }},
    {"a neighbour removed and a new one made",
     [](BoardSet& set) {
         set.others[2].reset();
         set.others[2] = set.make(set.assembly);
         set.others[2]->set({40, 20, 8});
         set.others[2]->setPosition(30, 50, 0);
         set.others[2]->setTemporaryColorMaterial(QColor(255, 128, 0));
     }},
    {"resized back", [](BoardSet& set) { set.board->set({60, 40, 18}); }},
    // Past the room the frames so far made: the shared buffers are made anew, larger, under
    // boards already drawn from them.
    {"thirty boards more",
     [](BoardSet& set) {
         for (int i = 0; i < 30; ++i) {
             const auto column = static_cast<float>(i % 6);
             const auto row = static_cast<float>(i / 6);
             set.others.push_back(set.make(set.assembly));
             set.others.back()->set({8, 6, 4});
             set.others.back()->setPosition(4.0f + 16.0f * column, 4.0f + 14.0f * row, 40);
             set.others.back()->setTemporaryColorMaterial(QColor(8 * i, 255 - 8 * i, 128));
         }
     }},
};

// In two views, whose windows draw the shared buffers each through a vertex layout of its own.
TEST_F(SharedBuffers, TheBoardsLookAsBoardsDrawnFromTheirOwnBuffersThroughEachChange)
{
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        for (BoardSet* set : {&drawnShared, &drawnOwn}) {
            change.make(*set);
            set->update();
        }
        for (render::OgreView* in : {perspective, front}) {
            SCOPED_TRACE(in->getViewName());
            int sharedDraws = 0;
            int ownDraws = 0;
            const QImage drawn = frameOf(drawnShared, sharedDraws, in);
            const QImage expected = frameOf(drawnOwn, ownDraws, in);
            EXPECT_GT(sharedDraws, 0);
            EXPECT_EQ(ownDraws, 0);
            EXPECT_EQ(drawn, expected);
        }
    }
}

TEST_F(SharedBuffers, ABoardTakesNoMoreRoomAsItIsDraggedAndGivesItBackWhenItGoes)
{
    int fromShared = 0;
    frameOf(drawnShared, fromShared);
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

    drawnShared.others.clear();
    frame();
    EXPECT_LT(shared->verticesInUse(), vertices);
    EXPECT_LT(shared->indicesInUse(), indices);
}

} // namespace
