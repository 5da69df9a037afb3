// Which point or edge of the render objects under the pointer a dimension line can hang on:
// tolerances in screen pixels, ties, end-on edges, hole edges by the side seen, the direction
// modes, the owner's kinds, and the tape's hovered target.
#include "ViewFixture.h"

#include "DimensioningUtils.h"
#include "Door.h"
#include "Views/MeasurementHelpers.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

namespace {

using render::DimensionItem;
using render::OgreView;
using render::View;
namespace DimensioningUtils = render::DimensioningUtils;
using Points = std::vector<Ogre::Vector3>;

// The board of the fixture (60 x 40 x 18 at (20, 20, 20) in an assembly at the origin) seen in
// the Front and the perspective view of a layout of four.
class DimensionTargets : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 800, 600);
        layout->setViewMode(assembly.get());
        front = view(1);
        top = view(2);
        // The third view is turned to Top for these tests, and the checks below stop the setup if
        // a view is not of the type its name promises.
        top->setView(View::VT_TOP, false);
        perspective = view(3);
        ASSERT_EQ(front->viewType(), View::VT_FRONT);
        ASSERT_EQ(top->viewType(), View::VT_TOP);
        ASSERT_EQ(perspective->viewType(), View::VT_PERSPECTIVE);
        grab(front);
    }

    // World units of one screen pixel of the view.
    static float pixel(OgreView* view)
    {
        return view->getCamera()->getOrthoWindowWidth() / float(view->getViewport()->getActualWidth());
    }

    // The camera ray through a render-frame point of the scene.
    static Ogre::Ray rayThrough(OgreView* view, const Ogre::Vector3& world)
    {
        const Ogre::Camera* camera = view->getCamera();
        // The product divides by w, so this holds for the perspective view as well. It gives -1 to
        // 1 on both axes with y up, while the camera takes 0 to 1 from the top left: the centre
        // becomes (0.5, 0.5) and the top edge y = 0.
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        return camera->getCameraToViewportRay((ndc.x + 1) / 2, (1 - ndc.y) / 2);
    }

    // A board corner of the item frame (its own outline numbering) in the render frame.
    Ogre::Vector3 corner(int vertex) const
    {
        // Vertices are relative to the board, so its position is added before the change of frame.
        // Vertex i + 4 stands above vertex i, as in the upright edges 3-7 and 1-5.
        return render::toRenderFrame(board->getPosition()
                                     + DimensioningUtils::getVertexCoodinate3DFrom2DBoard(board.get(), vertex));
    }

    OgreView* front = nullptr;
    OgreView* top = nullptr;
    OgreView* perspective = nullptr;
};

TEST_F(DimensionTargets, PointsAreTakenWithinEightPixelsAndEdgesWithinFour)
{
    const float p = pixel(front);
    ASSERT_GT(p, 0.0f);
    EXPECT_FLOAT_EQ(DimensioningUtils::getNearPointTolerance(front), 8 * p);
    // The perspective view gets no factor of eight, only the bare quotient of window width and
    // viewport width.
    EXPECT_FLOAT_EQ(DimensioningUtils::getNearPointTolerance(perspective), pixel(perspective));

    const float tolerance = DimensioningUtils::getNearPointTolerance(front);
    const Ogre::Vector3 at(5, 5, 5);
    EXPECT_EQ(DimensioningUtils::findVertex3(front, at, {at + Ogre::Vector3(tolerance, 0, 0)}), 0)
        << "exactly at the tolerance";
    EXPECT_EQ(DimensioningUtils::findVertex3(front, at, {at + Ogre::Vector3(tolerance * 1.01f, 0, 0)}), -1);
    // The first two candidates are both 2 pixels away, and the later one wins. The first is offset
    // along the depth of the Front view, which still counts in full: if it were ignored, candidate
    // 0 would be at distance 0 and win.
    EXPECT_EQ(DimensioningUtils::findVertex3(
                  front, at,
                  {at + Ogre::Vector3(0, 2 * p, 0), at - Ogre::Vector3(2 * p, 0, 0), at + Ogre::Vector3(0, 0, 5 * p)}),
              1)
        << "of two equally near the later";
    // With no candidates the answer is -1 too.
    EXPECT_EQ(DimensioningUtils::findVertex3(front, at, {}), -1);

    // The square lies in the x-z plane and so faces the Front view. The closing edge is listed as
    // 0-3, and the result names its ends in that same order.
    const Points square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    const DimensioningUtils::EdgeList ring{{0, 1}, {1, 2}, {2, 3}, {0, 3}};
    EXPECT_EQ(DimensioningUtils::findEdge(front, {5, 0, 3.9f * p}, square, ring), std::make_pair(0, 1));
    EXPECT_EQ(DimensioningUtils::findEdge(front, {5, 0, 4.1f * p}, square, ring), std::make_pair(-1, -1));
    // The distance to the endless line would be 3 pixels and within reach, but to the end point
    // (10, 0, 0) it is 3 * sqrt(2), about 4.24 pixels, which is too far.
    EXPECT_EQ(DimensioningUtils::findEdge(front, {10 + 3 * p, 0, 3 * p}, square, {{0, 1}}), std::make_pair(-1, -1))
        << "beyond the end the distance is to the end point";
    // Edges 0-1 and 0-3 are both at distance 0 here, so the order of the list decides.
    EXPECT_EQ(DimensioningUtils::findEdge(front, {0, 0, 0}, square, ring), std::make_pair(0, 3))
        << "at a shared corner the later edge";
}

TEST_F(DimensionTargets, AnEdgeSeenEndOnIsNotVisibleAndTheModesAskForADirection)
{
    struct Case
    {
        OgreView* view;
        Ogre::Vector3 a, b;
        bool visible;
    };
    // In the item frame y is the depth and z the height. The Front view looks along y and the Top
    // view along z, so an edge along that axis shrinks to a point. One unit of height on 30 of
    // depth is enough to be visible, and in the perspective view even an edge without length
    // passes.
    for (const Case& c : {Case{front, {0, 0, 0}, {0, 30, 0}, false}, Case{front, {0, 0, 0}, {0, 30, 1}, true},
                          Case{top, {0, 0, 0}, {0, 0, 30}, false}, Case{top, {0, 0, 0}, {0, 30, 0}, true},
                          Case{perspective, {0, 0, 0}, {0, 0, 0}, true}})
        EXPECT_EQ(DimensioningUtils::isVisible(c.view, c.a, c.b), c.visible) << c.view->viewType() << c.b;

    struct Direction
    {
        OgreView* view;
        render::InternalSelectionMode mode;
        Ogre::Vector3 d;
        bool accepted;
    };
    const Ogre::Vector3 across(10, 0, 0), up(0, 0, 10), deep(0, 10, 0);
    // Vertical means up on the screen, so it is z in the Front view but y in the Top view, where z
    // is end-on. The last row has an x share of 0.0005, which is too small to count as a
    // horizontal extent.
    for (const Direction& c :
         {Direction{front, render::ISM_SIZE, across, true}, Direction{front, render::ISM_SIZE, up, true},
          Direction{front, render::ISM_HORIZONTAL_SIZE, across, true},
          Direction{front, render::ISM_HORIZONTAL_SIZE, up, false},
          Direction{front, render::ISM_VERTICAL_SIZE, up, true},
          Direction{front, render::ISM_VERTICAL_SIZE, across, false},
          Direction{top, render::ISM_VERTICAL_SIZE, deep, true}, Direction{top, render::ISM_VERTICAL_SIZE, up, false},
          Direction{front, render::ISM_HORIZONTAL_SIZE, Ogre::Vector3(0.0005f, 0, 5), false}}) {
        DimensionItem item;
        // Starting away from the origin makes sure that the difference of the two points is
        // judged, not their positions.
        item.points = {Ogre::Vector3(1, 2, 3), Ogre::Vector3(1, 2, 3) + c.d};
        EXPECT_EQ(DimensioningUtils::checkDirection(c.view, c.mode, item), c.accepted)
            << c.view->viewType() << " mode " << c.mode << " " << c.d;
    }
}

TEST_F(DimensionTargets, SurfaceHolesAreSearchedWhereTheViewLooksAtTheFace)
{
    using render::Board;
    struct Case
    {
        Board::BoardOrientation orientation;
        OgreView* view;
        bool surface;
    };
    // The face is square to the thickness, so the Top view sees it with the thickness along z and
    // the Front view with it along y. The perspective view searches the surface holes even with
    // the thickness along x.
    for (const Case& c :
         {Case{Board::ThicknessAlongZ, top, true}, Case{Board::ThicknessAlongZ, front, false},
          Case{Board::ThicknessAlongY, front, true}, Case{Board::ThicknessAlongY, top, false},
          Case{Board::ThicknessAlongX, front, false}, Case{Board::ThicknessAlongX, perspective, true}}) {
        // The same board is turned for each case, so the rows do not depend on each other.
        board->setOrientation(c.orientation, false);
        EXPECT_EQ(DimensioningUtils::searchSurfaceHoles(c.view, board.get()), c.surface)
            << c.orientation << " in " << c.view->viewType();
    }
}

// A flat board 100 x 50, 20 thick (thickness up), its outline (0, 0), (100, 0), (100, 50), (0, 50).
class FlatBoardTargets : public DimensionTargets
{
protected:
    void SetUp() override
    {
        // The base setup comes first, as it makes the views whose pixel size is read below.
        DimensionTargets::SetUp();
        board->set({100, 50, 20}, render::Board::ThicknessAlongZ, true);
        // At the origin the board's own coordinates and those of the item frame are equal, so the
        // tests can write points directly.
        board->setPosition(0, 0, 0);
        board->update(render::Object::AllPending);
        p = pixel(front);
    }

    // Units in one pixel of the Front view.
    float p = 0;
};

TEST_F(FlatBoardTargets, AnEndOnEdgeGivesWayToTheHoleEdgesAndNotToTheNextOutlineEdge)
{
    // Near corner 3 (0, 50, 0): edge 0-3 runs along the depth, end-on in the Front view, and
    // nearer than the upright edge 3-7.
    const Ogre::Vector3 nearCorner(0, 50 - 0.3f * p, 0.1f * p);
    DimensionItem item;
    // The nearest outline edge is chosen first and tested for visibility afterwards, so the
    // upright edge does not step in when the nearest one is refused.
    EXPECT_FALSE(DimensioningUtils::getEdge(front, board.get(), nearCorner, item));

    // Edge 3 runs from (0, 50) back to (0, 0); a pocket in it starting 25 along has its first
    // wall upright at depth 25.
    const int id = board->addEdgeHole(3, 0, 0, {25, 0}, {6, 3, 8}, true, true);
    // Half a pixel above outline edge 0-3, which is end-on and drops out, and exactly on the wall,
    // which is upright and visible.
    const Ogre::Vector3 onWall(0, 25, 0.5f * p);
    ASSERT_TRUE(DimensioningUtils::getEdge(front, board.get(), onWall, item));
    EXPECT_EQ(item.ends[0].vertexIndex, 0);
    EXPECT_EQ(item.ends[1].vertexIndex, 3);
    for (const DimensionItem::End& end : item.ends) {
        EXPECT_EQ(end.kind, DimensionItem::EK_NON_ROUND_HOLE);
        EXPECT_EQ(end.edgeIndex, 3);
        // Each end points at the board's own hole and not at a copy, so both ends name the same
        // object.
        EXPECT_EQ(end.hole, board->getEdgeHole(3, id));
    }
    EXPECT_TRUE(item.points[0].positionEquals({0, 25, 0}, 1e-3f)) << item.points[0];
    EXPECT_TRUE(item.points[1].positionEquals({0, 25, 8}, 1e-3f)) << item.points[1];

    DimensionItem fromTop;
    // The board's thickness is along z, so the Top view looks at its face, and the pocket in the
    // edge is not searched there.
    EXPECT_FALSE(DimensioningUtils::getHoleEdge(top, board.get(), Ogre::Vector3(0, 25, 0), fromTop))
        << "seen face-on only surface holes count";
}

TEST_F(FlatBoardTargets, ARoundHoleIsPickedNearEitherEndAndGivesItsFirstCentre)
{
    const int id = board->addHole({40, 30, 2}, 8, 10, true);
    // The hole starts at z = 2 and is 10 deep, so its other centre is at z = 12. The two places
    // are 2 units from the first centre and 3 from the second, yet both give the first.
    for (const Ogre::Vector3& near : {Ogre::Vector3(42, 30, 2), Ogre::Vector3(40, 33, 12)}) {
        DimensionItem item;
        ASSERT_TRUE(DimensioningUtils::getPoint(front, board.get(), near, item, 1)) << near;
        EXPECT_EQ(item.ends[1].kind, DimensionItem::EK_ROUND_HOLE);
        // A round hole has no corner to name, and this one is not on an edge, so both indices are
        // -1 and the hole pointer alone identifies the target.
        EXPECT_EQ(item.ends[1].vertexIndex, -1);
        EXPECT_EQ(item.ends[1].edgeIndex, -1);
        EXPECT_EQ(item.ends[1].hole, board->getHole(id));
        EXPECT_TRUE(item.points[1].positionEquals({40, 30, 2})) << item.points[1];
        // The last argument, 1, chooses the end to fill, so end 0 keeps its initial kind.
        EXPECT_EQ(item.ends[0].kind, DimensionItem::EK_VERTEX) << "the other end untouched";
    }
    DimensionItem item;
    // 5 units from either centre, which is out of reach: the axis between them is no target.
    EXPECT_FALSE(DimensioningUtils::getPoint(front, board.get(), {40, 30, 7}, item, 0)) << "half way down the axis";
    // The flag alone takes the hole out of the search, although it is still on the board and at
    // the same place.
    board->getHole(id)->mValid = false;
    EXPECT_FALSE(DimensioningUtils::getPoint(front, board.get(), {40, 30, 2}, item, 0)) << "a hole not shown";
}

TEST_F(FlatBoardTargets, AnOutlineVertexWinsOverAHoleCornerAndTheSlantedBoxCornersCount)
{
    // A box with one corner on the board's corner 0, so (0, 0, 0) is a vertex and a hole corner at
    // once, while (10, 10, 5) is a hole corner only.
    board->addHole(0, {0, 0, 0}, {10, 10, 5}, 0, false, true, true);
    DimensionItem item;
    ASSERT_TRUE(DimensioningUtils::getPoint(front, board.get(), {0, 0, 0}, item, 0));
    EXPECT_EQ(item.ends[0].kind, DimensionItem::EK_VERTEX);
    ASSERT_TRUE(DimensioningUtils::getPoint(front, board.get(), {10, 10, 5}, item, 0));
    EXPECT_EQ(item.ends[0].kind, DimensionItem::EK_NON_ROUND_HOLE);
    // Corner 6 is the one diagonally opposite corner 0 of the box.
    EXPECT_EQ(item.ends[0].vertexIndex, 6);

    board->slant(0, false, false, false, 10.0f, 0.0f, 0.0f);
    Points outline;
    DimensioningUtils::ConvertContourToGlobalCoordinates(board.get(), outline);
    // After the slant the list holds 16 points: indices 0 to 7 are the two rings, and 8 to 15 the
    // box corners.
    ASSERT_EQ(outline.size(), 16u);
    // A box corner not on either ring.
    int lonely = -1;
    // Looks for the first box corner at least 20 pixels from every ring point. Points are taken
    // within eight pixels, so no ring vertex can then win in its place.
    for (int i = 8; i < 16 && lonely == -1; ++i)
        if (std::none_of(outline.begin(), outline.begin() + 8,
                         [&](const Ogre::Vector3& v) { return v.distance(outline[std::size_t(i)]) < 20 * p; }))
            lonely = i;
    ASSERT_NE(lonely, -1);
    ASSERT_TRUE(DimensioningUtils::getPoint(front, board.get(), outline[std::size_t(lonely)], item, 0));
    EXPECT_GE(item.ends[0].vertexIndex, lonely) << "the box corner or a later one at the same place";
    EXPECT_EQ(item.points[0], outline[std::size_t(lonely)]);
}

TEST_F(DimensionTargets, APickedPointOrEdgeIsPlacedAtTheObjectAndCounted)
{
    const Ogre::Vector3 position = board->getPosition();
    DimensionItem item;
    // Set to values other than zero so that the reset by a successful pick can be seen.
    item.length = 5;
    item.offsetDistance = 7;
    // One end is picked already, so the next point goes into end 1 and brings the count to 2.
    unsigned picked = 1;
    render::DimensionHoveringData hover;
    const Ogre::Vector3 vertex6 = DimensioningUtils::getVertexCoodinate3DFrom2DBoard(board.get(), 6);
    // The pointer position is in the render frame, while the points stored in the item are in the
    // item frame, with the object's position added.
    ASSERT_TRUE(DimensioningUtils::detectSubObject(front, board.get(), render::ISM_DISTANCE, false, item, picked,
                                                   render::toRenderFrame(position + vertex6), hover));
    EXPECT_EQ(picked, 2u);
    EXPECT_EQ(item.ends[1].object, board.get());
    EXPECT_EQ(item.ends[1].vertexIndex, 6);
    EXPECT_TRUE(item.points[1].positionEquals(position + vertex6, 1e-3f));
    EXPECT_EQ(item.length, 0.0f);
    EXPECT_EQ(item.offsetDistance, 0.0f);
    EXPECT_TRUE(hover.isValid && hover.isPoint && !hover.isSegment);

    // The owner's own kind is measured in its own frame: no position taken off.
    item = DimensionItem();
    picked = 0;
    // The board stands at (20, 20, 20), so without taking its position off the same pointer is 20
    // units beyond vertex 6 on each axis and hits nothing.
    EXPECT_FALSE(DimensioningUtils::detectSubObject(front, board.get(), render::ISM_DISTANCE, true, item, picked,
                                                    render::toRenderFrame(position + vertex6), hover));
    EXPECT_FALSE(hover.isValid);
    EXPECT_EQ(picked, 0u);

    // The upright edge 1-5 of the board, refused where a horizontal size is asked for.
    const Ogre::Vector3 a = DimensioningUtils::getVertexCoodinate3DFrom2DBoard(board.get(), 1);
    const Ogre::Vector3 b = DimensioningUtils::getVertexCoodinate3DFrom2DBoard(board.get(), 5);
    const Ogre::Vector3 middle = render::toRenderFrame(position + (a + b) / 2);
    EXPECT_FALSE(DimensioningUtils::detectSubObject(front, board.get(), render::ISM_HORIZONTAL_SIZE, false, item,
                                                    picked, middle, hover));
    ASSERT_TRUE(DimensioningUtils::detectSubObject(front, board.get(), render::ISM_VERTICAL_SIZE, false, item, picked,
                                                   middle, hover));
    // An edge supplies both ends at once, so the count goes from 0 straight to 2.
    EXPECT_EQ(picked, 2u);
    EXPECT_TRUE(hover.isValid && hover.isSegment);
    EXPECT_EQ(item.ends[0].object, board.get());
    EXPECT_EQ(item.ends[1].object, board.get());
    EXPECT_TRUE(item.points[0].positionEquals(position + a, 1e-3f));
    EXPECT_TRUE(item.points[1].positionEquals(position + b, 1e-3f));
}

TEST_F(DimensionTargets, TheOwnersChildrenComeFirstAndADoorsBoardIsNotOfferedInAnAssembly)
{
    using render::OgreEngine;
    // The door and its leaf are locals: the leaf is declared later and so destroyed first, before
    // the parent it points to.
    render::Door door(assembly.get());
    door.set({60, 40, 2});
    door.setPosition(20, 0, 20);
    door.update(render::Object::AllPending);
    render::Board leaf(&door);
    leaf.set({60, 2, 40});
    // The door stands at y = 0 and the leaf is 2 thick in depth, so it is in front of the board,
    // which begins at y = 20.
    leaf.setPosition(0, 0, 0);
    leaf.update(render::Object::AllPending);
    grab(front);

    // Through the middle of the board's front face, which the door's leaf stands before.
    const Ogre::Vector3 face = corner(0).midPoint(corner(5));
    const Ogre::Ray ray = rayThrough(front, face);
    const std::vector<DimensioningUtils::DetectedItem> hits =
        DimensioningUtils::detectObjects(ray, OgreEngine::OT_ASSEMBLY, false, 100);
    ASSERT_FALSE(hits.empty());
    // The leaf is nearer to the camera, but it is skipped and the search goes on to the board
    // behind it. The assembly, being of the owner's kind, comes later.
    EXPECT_EQ(hits.front().object, board.get());
    EXPECT_FALSE(hits.front().isOwnerKind);
    for (const DimensioningUtils::DetectedItem& hit : hits) {
        EXPECT_NE(hit.object, &leaf) << "a board of a door";
        if (hit.object->getType() == OgreEngine::OT_ASSEMBLY)
            EXPECT_TRUE(hit.isOwnerKind);
    }
    const std::vector<DimensioningUtils::DetectedItem> inDoor =
        DimensioningUtils::detectObjects(ray, OgreEngine::OT_DOOR, false, 100);
    EXPECT_TRUE(std::any_of(inDoor.begin(), inDoor.end(), [&](const DimensioningUtils::DetectedItem& h) {
        return h.object == &leaf;
    })) << "the door's own drawing offers it";

    // One hit a pass: the leaf in front is refused, and the pass does not look behind it.
    const DimensioningUtils::DetectedItem first = DimensioningUtils::detectObject(ray, OgreEngine::OT_ASSEMBLY, false);
    // Stopping at the refused leaf leaves the pass over the children empty, so the pass over the
    // owner's kind answers with the assembly. detectObjects() reaches the board on the same ray.
    EXPECT_EQ(first.object, assembly.get());
    EXPECT_TRUE(first.isOwnerKind);
    EXPECT_TRUE(DimensioningUtils::detectObjects(ray, OgreEngine::ObjectType(64), false, 100).empty());
    for (const DimensioningUtils::DetectedItem& hit :
         DimensioningUtils::detectObjects(ray, OgreEngine::OT_PROJECT, false, 100))
        EXPECT_NE(hit.object->getType(), OgreEngine::OT_BOARD) << "a project's drawing offers its assemblies";
    const std::vector<DimensioningUtils::DetectedItem> boards =
        DimensioningUtils::detectObjects(ray, OgreEngine::OT_BOARD, false, 100);
    ASSERT_FALSE(boards.empty());
    EXPECT_TRUE(std::all_of(boards.begin(), boards.end(), [](const DimensioningUtils::DetectedItem& h) {
        return h.isOwnerKind && h.object->getType() == OgreEngine::OT_BOARD;
    })) << "a board's drawing offers boards of its kind in both passes";
    // One hit from the pass over the children and one from the pass over the owner's kind make 2,
    // although the maximum is 1.
    EXPECT_EQ(DimensioningUtils::detectObjects(ray, OgreEngine::OT_BOARD, false, 1).size(), 2u)
        << "the maximum counts per pass";
    // Starts far outside the scene and points away from it, so nothing can be hit.
    const Ogre::Ray past(Ogre::Vector3(5000, 5000, 5000), Ogre::Vector3::UNIT_Y);
    EXPECT_EQ(DimensioningUtils::detectObject(past, OgreEngine::OT_ASSEMBLY, false).object, nullptr);
}

TEST_F(DimensionTargets, TheTapesHoverPrefersAPointAndElseTakesAnEdge)
{
    using render::OgreEngine;
    namespace Helpers = render::MeasurementHelpers;
    render::DimensionHoveringData hover;
    Ogre::Vector3 hit;
    const float p = pixel(front);
    // Two pixels beside the board's front top corner 4 (the near side of the board).
    const Ogre::Vector3 nearCorner = corner(4) + Ogre::Vector3(2 * p, -2 * p, 0);
    ASSERT_TRUE(Helpers::getDimensioningHoveringData(front, rayThrough(front, nearCorner), OgreEngine::OT_ASSEMBLY,
                                                     hover, hit));
    EXPECT_TRUE(hover.isValid && hover.isPoint && !hover.isSegment);
    // A hovered point is stored as a segment without length.
    EXPECT_EQ(hover.first, hover.second);
    // The Front view drops the depth, so the corner at the back of the top face covers the same
    // pixel and is an equally good answer.
    EXPECT_TRUE(hover.first.positionEquals(corner(4), 1e-3f) || hover.first.positionEquals(corner(7), 1e-3f))
        << hover.first << " is a corner seen at that pixel";

    // Half way along the top edge, far from every corner: the edge's line.
    const Ogre::Vector3 onEdge = corner(4).midPoint(corner(5)) + Ogre::Vector3(0, -p, 0);
    ASSERT_TRUE(
        Helpers::getDimensioningHoveringData(front, rayThrough(front, onEdge), OgreEngine::OT_ASSEMBLY, hover, hit));
    EXPECT_TRUE(hover.isValid && hover.isSegment && !hover.isPoint);
    // The absolute value leaves open at which end the edge starts.
    EXPECT_NEAR(std::abs(hover.second.x - hover.first.x), 60.0f, 1e-3f) << "the board's width";
    EXPECT_NEAR(hover.first.y, corner(4).y, 1e-3f);
    Ogre::Vector3 snapped;
    ASSERT_TRUE(Helpers::snapPointToDimension(nullptr, hover, hit, snapped));
    EXPECT_NEAR(snapped.y, corner(4).y, 1e-3f) << "onto the edge's line";

    // Set to a known value to show that a miss clears only the valid flag. Callers must check that
    // flag before they read the points, which may be from an earlier hover.
    hover.first = Ogre::Vector3(1, 2, 3);
    const Ogre::Ray nowhere(Ogre::Vector3(5000, 5000, 5000), Ogre::Vector3::UNIT_Y);
    EXPECT_FALSE(Helpers::getDimensioningHoveringData(front, nowhere, OgreEngine::OT_ASSEMBLY, hover, hit));
    EXPECT_FALSE(hover.isValid);
    EXPECT_EQ(hover.first, Ogre::Vector3(1, 2, 3)) << "the rest as it was";
}

} // namespace
