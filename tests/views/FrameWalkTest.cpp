// What a frame of a view walks: handles and outlines that are not shown are not visited at all,
// and a hidden handle still answers where it stands. The views share the boards: each frame
// shows the boards in its own view's look, after any change, though a frame of a scene where
// nothing changed leaves the walk that sets the look out.
#include "ViewFixture.h"

#include "Engine/OgreEngine.h"
#include "MeshSphere.h"

#include <OgreEntity.h>
#include <OgreMovableObject.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using render::Board;
using render::OgreView;

// Counts how often the frames consider an entity for their camera.
class VisitCounter : public Ogre::MovableObject::Listener
{
public:
    bool objectRendering(const Ogre::MovableObject*, const Ogre::Camera*) override
    {
        ++visits;
        return true;
    }
    int visits = 0;
};

// Counts how often the frames consider an entity while it is shown.
class ShownCounter : public Ogre::MovableObject::Listener
{
public:
    bool objectRendering(const Ogre::MovableObject* object, const Ogre::Camera*) override
    {
        if (object->getVisible())
            ++shown;
        return true;
    }
    int shown = 0;
};

class FrameWalk : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 400, 300);
        layout->setViewMode(assembly.get());
        perspective = view(3);
        ASSERT_EQ(perspective->viewType(), render::View::VT_PERSPECTIVE);
    }

    // Visits of the entity in one frame of the perspective view.
    int visitsInAFrame(Ogre::Entity* entity) { return visitsInAFrameOf(perspective, entity); }

    static int visitsInAFrameOf(OgreView* view, Ogre::Entity* entity)
    {
        VisitCounter counter;
        entity->setListener(&counter);
        view->requestUpdate();
        view->update();
        entity->setListener(nullptr);
        return counter.visits;
    }

    // Whether the frame of the view draws the board's faces, and its wireframe.
    struct Look
    {
        bool faces;
        bool lines;
    };
    static Look lookInAFrameOf(OgreView* view, const Board& shown)
    {
        ShownCounter faces;
        ShownCounter lines;
        const std::vector<std::pair<Ogre::Entity*, ShownCounter*>> counted{
            {shown.entity(Board::DetailedMesh), &faces},
            {shown.entity(Board::PlainMesh), &faces},
            {shown.entity(Board::WireframeMesh), &lines}};
        for (const auto& [entity, counter] : counted) {
            if (entity)
                entity->setListener(counter);
        }
        view->requestUpdate();
        view->update();
        for (const auto& [entity, counter] : counted) {
            if (entity)
                entity->setListener(nullptr);
        }
        return {faces.shown > 0, lines.shown > 0};
    }

    void wireframe(OgreView* view, bool on)
    {
        if (view->wireframe() != on)
            view->toggleWireframe();
    }

    OgreView* perspective = nullptr;
};

TEST_F(FrameWalk, VisitsHandlesOnlyWhileTheyAreShown)
{
    struct Case
    {
        const char* name;
        std::function<Ogre::Entity*()> entity;
        std::function<void(bool)> show;
    };
    const std::vector<Case> cases{
        {"corner point", [this] { return board->cornerPoints().front()->getEntity(); },
         [this](bool on) { board->showCornerPoints(on); }},
        {"resize point", [this] { return board->resizePoints().front()->getEntity(); },
         [this](bool on) { board->showResizePoints(on); }},
        {"origin point", [this] { return board->originPoint()->getEntity(); },
         [this](bool on) { board->setOriginPointVisible(on); }},
        {"wireframe", [this] { return board->entity(Board::WireframeMesh); },
         [this](bool on) {
             if (perspective->wireframe() != on)
                 perspective->toggleWireframe();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A handle is made when first shown, the wireframe by the first frame of a wireframe view.
        c.show(true);
        perspective->requestUpdate();
        perspective->update();
        ASSERT_NE(c.entity(), nullptr);
        c.show(false);
        EXPECT_EQ(visitsInAFrame(c.entity()), 0);
        c.show(true);
        EXPECT_GT(visitsInAFrame(c.entity()), 0);
        c.show(false);
        EXPECT_EQ(visitsInAFrame(c.entity()), 0);
    }
}

TEST_F(FrameWalk, AHiddenHandleStillAnswersItsPlaceInTheWorld)
{
    board->setPosition(30, 10, 25);
    board->update(render::Object::AllPending);
    board->showCornerPoints(true);
    board->showResizePoints(true);
    perspective->update();
    const Ogre::Vector3 corner = board->getCornerPointPosition(4);
    const Ogre::Vector3 resize = board->getResizePointPosition(1);
    board->showCornerPoints(false);
    board->showResizePoints(false);
    board->setPosition(40, 10, 25);
    board->update(render::Object::AllPending);
    const Ogre::Vector3 moved(10, 0, 0);
    EXPECT_LT(board->getCornerPointPosition(4).distance(corner + moved), 1e-3f);
    EXPECT_LT(board->getResizePointPosition(1).distance(resize + moved), 1e-3f);
}

TEST_F(FrameWalk, EachViewDrawsTheSharedBoardsInItsOwnLookFrameAfterFrame)
{
    OgreView* front = view(1);
    wireframe(perspective, true);
    wireframe(front, false);
    // The first frame of a wireframe view makes the boards' wireframes.
    perspective->requestUpdate();
    perspective->update();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const Look inPerspective = lookInAFrameOf(perspective, *board);
        EXPECT_TRUE(inPerspective.lines);
        EXPECT_FALSE(inPerspective.faces);
        const Look inFront = lookInAFrameOf(front, *board);
        EXPECT_TRUE(inFront.faces);
        EXPECT_FALSE(inFront.lines);
    }
}

// After a change between frames of one view, the frames show it, whether the view's look is the
// wireframe or the faces. A board makes its wireframe in the first frame that wants it, so the
// look is taken in the second; a walk left out wrongly would leave out both.
TEST_F(FrameWalk, AChangeBetweenTwoFramesOfOneViewShowsInTheSecond)
{
    std::unique_ptr<Board> made;
    struct Case
    {
        const char* name;
        bool wireframe;
        std::function<void()> change;
        std::function<const Board&()> board;
        Look expected;
    };
    const std::vector<Case> cases{
        {"a board made", true,
         [&] {
             made = std::make_unique<Board>(assembly.get());
             made->set({30, 20, 18});
             made->update(render::Object::AllPending);
         },
         [&]() -> const Board& { return *made; }, {false, true}},
        {"a board hidden", false, [&] { board->setHidden(true); }, [&]() -> const Board& { return *board; },
         {false, false}},
        {"the board shown again", false, [&] { board->setHidden(false); }, [&]() -> const Board& { return *board; },
         {true, false}},
        {"the details hidden", false, [&] { board->showDetails(false); }, [&]() -> const Board& { return *board; },
         {true, false}},
        {"everything hidden, as a picture is drawn", false,
         [&] {
             perspective->hideAll();
             assembly->show(true, false);
         },
         [&]() -> const Board& { return *board; }, {true, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        wireframe(perspective, each.wireframe);
        perspective->requestUpdate();
        perspective->update();
        each.change();
        perspective->requestUpdate();
        perspective->update();
        const Look look = lookInAFrameOf(perspective, each.board());
        EXPECT_EQ(look.faces, each.expected.faces);
        EXPECT_EQ(look.lines, each.expected.lines);
    }
}

// Frames of a scene where nothing changes change nothing any object shows, so that the walks
// setting each view's look are left out of them.
TEST_F(FrameWalk, FramesOfAStillSceneChangeNothingTheObjectsShow)
{
    for (OgreView* each : {perspective, view(1)}) {
        each->requestUpdate();
        each->update();
    }
    const std::uint64_t before = render::OgreEngine::instance()->looksChanged();
    for (int frame = 0; frame < 3; ++frame) {
        perspective->requestUpdate();
        perspective->update();
    }
    EXPECT_EQ(render::OgreEngine::instance()->looksChanged(), before);
}

} // namespace
