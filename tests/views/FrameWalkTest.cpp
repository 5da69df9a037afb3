// What a frame of a view walks: handles and outlines that are not shown are not visited at all,
// and a hidden handle still answers where it stands.
#include "ViewFixture.h"

#include "MeshSphere.h"

#include <OgreEntity.h>
#include <OgreMovableObject.h>

#include <functional>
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
    int visitsInAFrame(Ogre::Entity* entity)
    {
        VisitCounter counter;
        entity->setListener(&counter);
        perspective->requestUpdate();
        perspective->update();
        entity->setListener(nullptr);
        return counter.visits;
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

} // namespace
