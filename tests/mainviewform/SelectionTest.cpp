/*
 * Drives the form with mouse events sent to its window and checks what reaches the model: the
 * selection, the level, the current edge or surface and the command counter. SetUp() loads a
 * cabinet with two boards; a test then enters a level with goTo(), because the level sets the pick
 * mask, and clicks at points that at() works out from the perspective view's size. The counter is
 * read after goTo(), since the level change is a command too. The last tests leave the mouse out
 * and check the pick masks and the item types of render objects directly.
 */
#include "FormFixture.h"

#include "Model/CSurface.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"

#include "OuterContour.h"

#include <OgreCamera.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>

#include <QWindow>

namespace {

// A second cabinet filled by two boards side by side, so that a click anywhere on it hits
// one of them.
class Selection : public FormTest
{
protected:
    // buildProject() has to come first, as the second cabinet is looked up by its id, and load()
    // last, so that the form shows the boards added here.
    void SetUp() override
    {
        FormTest::SetUp();
        buildProject();
        CAssembly* second = project->getAssemblyByID(secondId);
        // The two boards are 150 wide in y and stand 150 apart, so they touch without a gap. The
        // ids returned are kept for left() and right().
        leftId = second->insertBoard(boxBoard("Left", {300, 150, 300}, {0, 0, 0}), -1);
        rightId = second->insertBoard(boxBoard("Right", {300, 150, 300}, {0, 150, 0}), -1);
        load();
    }

    // The level change goes through the controller like a user's command. A failed assert leaves
    // this helper alone: the test runs on, already marked as failed.
    void goTo(eHierarchyLevelType level, const ItemIdentifier& container)
    {
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(level, container, false), nullptr));
        // Runs the event loop for a moment, so that repaints and queued work from the level change
        // are done before a click follows.
        QTest::qWait(50);
    }

    // Takes fractions of the perspective view's width and height and gives a point in the form's
    // coordinates, as click() needs. In a view of 800 by 600, at(0.5, 0.5) is (400, 300) in the
    // view, and mapTo() then adds the view's offset within the form.
    QPoint at(double fx, double fy) const
    {
        render::OgreView* view = perspective();
        return view->mapTo(form.get(), QPoint(static_cast<int>(view->width() * fx), static_cast<int>(view->height() * fy)));
    }

    // The event goes to the native window and not to the view, so Qt itself finds the widget under
    // the point, as with a user's click.
    void click(QPoint p, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, modifiers, p);
    }

    // Built anew on each call from the ids that SetUp() stores, so these are meaningful only after
    // the boards are in.
    ItemIdentifier left() const { return ItemIdentifier(secondId, leftId, eBoardInAssembly); }
    ItemIdentifier right() const { return ItemIdentifier(secondId, rightId, eBoardInAssembly); }

    int leftId = -1;
    int rightId = -1;
};

TEST_F(Selection, APickSelectsThroughOneCommandAndEmptySpaceEmptiesTheSelection)
{
    goTo(eAssemblyLevel, ItemIdentifier(secondId, eAssemblyItem));
    // A precondition for the click: the mask must already be the one of the assembly level, or the
    // pick would look for other kinds of items.
    ASSERT_EQ(render::SelectionManager::instance()->getSelectionFilter(), 60);
    const int before = controller->commandCounter();
    click(at(0.5, 0.5));
    EXPECT_EQ(controller->commandCounter(), before + 1);
    const std::vector<ItemIdentifier> picked = model()->getCurrentSelection();
    ASSERT_EQ(picked.size(), 1u);
    // The click lands where the two boards meet, so either one is a correct hit.
    EXPECT_TRUE(picked[0] == left() || picked[0] == right());

    // The lower left corner of the view, away from the cabinet in the middle, so the click meets
    // nothing.
    click(at(0.02, 0.98));
    EXPECT_TRUE(model()->getCurrentSelection().empty());
}

// What the user works on is part of the history: a pick is one undo step of its own, and the
// step before it is undone by the next press.
TEST_F(Selection, APickIsOneUndoStepThatBringsBackTheEarlierSelection)
{
    goTo(eAssemblyLevel, ItemIdentifier(secondId, eAssemblyItem));
    click(at(0.5, 0.5));
    const std::vector<ItemIdentifier> first = model()->getCurrentSelection();
    ASSERT_EQ(first.size(), 1u);
    // The board that the centre click does not hit. Selecting it by command makes sure that the
    // next click at the same point really changes the selection.
    const ItemIdentifier other = first[0] == left() ? right() : left();
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(other, false), nullptr));
    const int before = controller->commandCounter();

    click(at(0.5, 0.5));
    ASSERT_EQ(controller->commandCounter(), before + 1);
    // One undo must restore the other board and the counter, and must stop there: the level
    // entered by goTo() stays.
    controller->Undo();
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{other});
    EXPECT_EQ(controller->commandCounter(), before);
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
}

TEST_F(Selection, ShiftAddsTheSecondBoardToTheSelection)
{
    goTo(eAssemblyLevel, ItemIdentifier(secondId, eAssemblyItem));
    // Left and right thirds of the cabinet: one board each, whichever way the camera looks.
    click(at(0.5, 0.5));
    ASSERT_EQ(model()->getCurrentSelection().size(), 1u);
    const ItemIdentifier first = model()->getCurrentSelection()[0];
    bool added = false;
    // Where the boards' border lies on screen depends on the camera, so several points are tried.
    // A shift click on the second board gives two items and ends the loop; one on the first board
    // removes it and leaves none.
    for (double fx : {0.3, 0.7, 0.4, 0.6}) {
        click(at(fx, 0.5), Qt::ShiftModifier);
        const std::vector<ItemIdentifier> now = model()->getCurrentSelection();
        if (now.size() == 2) {
            added = true;
            // The two comparisons must differ: exactly one entry is the first board, so the other
            // is a new one and not a duplicate.
            EXPECT_TRUE((now[0] == first) != (now[1] == first));
            break;
        }
        if (now.size() != 1) {
            // A shift click on the first board again takes it away; pick it anew.
            click(at(0.5, 0.5));
        }
    }
    EXPECT_TRUE(added);
}

TEST_F(Selection, AClickOnTheCurrentBoardMakesItsFaceCurrentInOneCommand)
{
    goTo(eBoardInAssemblyLevel, left());
    // On the board level the mask differs from the 60 of the assembly level, so the same click now
    // picks a part of the board.
    ASSERT_EQ(render::SelectionManager::instance()->getSelectionFilter(), 192);
    CBoard* leftBoard = project->getAssemblyByID(secondId)->getBoardByID(leftId);
    int id = -1;
    // The click may hit an edge or a surface, depending on the camera, so both current ids are
    // noted and a change in either one counts.
    const int edgeBefore = leftBoard->edges().getCurrentId();
    const int surfaceBefore = leftBoard->surfaces().getCurrentId();
    const int before = controller->commandCounter();
    click(at(0.5, 0.5));
    EXPECT_EQ(controller->commandCounter(), before + 1);
    const bool faceChanged =
        leftBoard->edges().getCurrentId() != edgeBefore || leftBoard->surfaces().getCurrentId() != surfaceBefore;
    EXPECT_TRUE(faceChanged);
    (void)id;
}

// A click on a side of the current board makes that edge current: the render edge's index is
// the model edge's.
TEST_F(Selection, AClickOnASideOfTheCurrentBoardMakesThatEdgeCurrentInOneCommand)
{
    goTo(eBoardInAssemblyLevel, left());
    CBoard* leftBoard = project->getAssemblyByID(secondId)->getBoardByID(leftId);
    render::Board* shownBoard = registry().getItem<render::Board>(left());
    ASSERT_NE(shownBoard, nullptr);
    render::OgreView* view = perspective();
    view->update();
    const Ogre::Camera* camera = view->getCamera();
    // The mesh bounds and the outline are in the board's own space; this matrix takes them to
    // world space, where the camera's position is.
    const Ogre::Matrix4 toWorld = shownBoard->getSceneNode()->_getFullTransform();
    const Ogre::Vector3 localCentre = shownBoard->mesh(render::Board::DetailedMesh)->getBounds().getCenter();
    const Ogre::Vector3 centre = toWorld * localCentre;
    // The outline lies in the board's x and z, its thickness along y: the side facing the camera
    // most, at its middle.
    const render::OuterContour& outline = shownBoard->outline();
    const int edges = static_cast<int>(outline.controlPoints.size());
    int facing = -1;
    // The least cosine accepted between a side's outward direction and the direction to the
    // camera. 0.2 is about 78 degrees; a side seen flatter than that would be too thin on screen
    // to click reliably.
    float best = 0.2f;
    Ogre::Vector3 side;
    for (int i = 0; i < edges; ++i) {
        // The modulo closes the outline: with four points, side 3 runs from point 3 back to point
        // 0. The outline's second coordinate becomes z in the next line.
        const Ogre::Vector2 mid = (outline.controlPoints[i]->location + outline.controlPoints[(i + 1) % edges]->location) / 2;
        const Ogre::Vector3 middle = toWorld * Ogre::Vector3(mid.x, localCentre.y, mid.y);
        // The direction from the board's centre to the side's middle serves as the outward
        // direction. The product is 1 for a side seen head on, 0 for one seen edge on and negative
        // for one facing away.
        const float toCamera = (middle - centre).normalisedCopy().dotProduct(
            (camera->getDerivedPosition() - middle).normalisedCopy());
        if (toCamera > best) {
            best = toCamera;
            facing = i;
            side = middle;
        }
    }
    ASSERT_GE(facing, 0) << "no side faces the camera";
    // Multiplying a vector by the projection matrix also divides by w, so x and y come out between
    // -1 and 1 for a visible point.
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * side);
    // y is flipped because it points up here and down in the widget. In a view of 800 by 600, (0,
    // 0.5) becomes pixel (400, 150).
    const QPoint pixel(static_cast<int>((ndc.x + 1) / 2 * view->width()), static_cast<int>((1 - ndc.y) / 2 * view->height()));
    const int before = controller->commandCounter();

    click(view->mapTo(form.get(), pixel));

    EXPECT_EQ(controller->commandCounter(), before + 1);
    // The index found on the render outline is used unchanged on the model board, which is the
    // match under test.
    const CEdge* clicked = leftBoard->getEdgeByIndex(facing);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(leftBoard->edges().getCurrentId(), clicked->modelId()) << "edge " << facing;
}

// A real double click on two boards side by side: the ray meets both, so the user chooses.
TEST_F(Selection, ADoubleClickThroughSeveralBoardsOffersThemAndFocusesOnTheChosenOne)
{
    goTo(eAssemblyLevel, ItemIdentifier(secondId, eAssemblyItem));
    // The answer must be in place before the double click, because the question comes up while the
    // click is handled. 0 takes the first item offered.
    prompt->answers = {0};
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at(0.5, 0.5));
    ASSERT_EQ(prompt->choices.size(), 1u);
    EXPECT_EQ(prompt->choices[0].title, "Pick item to focus on");
    EXPECT_EQ(prompt->choices[0].text, "Available objects are listed below.");
    const std::vector<ItemIdentifier> selection = model()->getCurrentSelection();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_TRUE(selection[0] == left() || selection[0] == right());
    // Focusing does more than select: it also moves the model down to the level of the chosen
    // board.
    EXPECT_EQ(model()->getCurrentLevel(), eBoardInAssemblyLevel);
}

TEST_F(Selection, EachLevelSetsItsPickMask)
{
    // The rows run one after another on the same form, so each mask is also checked as a change
    // from the level before it.
    const struct
    {
        eHierarchyLevelType level;
        ItemIdentifier container;
        int mask;
    } rows[] = {
        {eAssemblyLevel, cabinet(), 60},
        {eDoorLevel, door(), 48},
        {eDrawerLevel, drawer(), 48},
        {eProjectLevel, ItemIdentifier(eProjectItem, {}), 2},
    };
    for (const auto& row : rows) {
        goTo(row.level, row.container);
        EXPECT_EQ(render::SelectionManager::instance()->getSelectionFilter(), row.mask) << "level " << row.level;
    }
}

TEST_F(Selection, WhileAProjectLoadsALevelChangeLeavesTheMaskAlone)
{
    // A value that none of the levels tested here sets, so any write to the mask would show.
    render::SelectionManager::instance()->setSelectionFilter(1023);
    // The reset puts the form into its loading state. The level change that follows arrives in a
    // batch of its own and must be ignored for the mask.
    controller->emitModelChanged({CActionInfo(eModelReset)});
    controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    EXPECT_EQ(render::SelectionManager::instance()->getSelectionFilter(), 1023);
}

TEST_F(Selection, TheItemTypeOfARenderObjectFollowsItsContainers)
{
    // The class of a render object is not enough to tell its type: a cabinet and a door are both
    // render::Assembly, and a cabinet's board and a door's panel are both render::Board. What
    // contains them makes the difference.
    EXPECT_EQ(OgreForm::getElementTypeFromViewObject(registry().getItem<render::Board>(left())), eBoardInAssembly);
    EXPECT_EQ(OgreForm::getElementTypeFromViewObject(registry().getItem<render::Assembly>(door())), eDoorInAssembly);
    EXPECT_EQ(OgreForm::getElementTypeFromViewObject(registry().getItem<render::Assembly>(cabinet())), eAssemblyItem);
    // The project has no item type of its own and gives -1.
    EXPECT_EQ(OgreForm::getElementTypeFromViewObject(form->renderProject()), -1);
    int panelId = -1;
    // Called for its output parameter: it fills in the id of the door's first board, which the
    // identifier below needs along with the cabinet and door ids.
    project->getAssemblyByID(cabinetId)->getDoorByID(doorId)->getBoardByNumber(0, panelId);
    const ItemIdentifier panel(cabinetId, doorId, panelId, eBoardInDoor);
    EXPECT_EQ(OgreForm::getElementTypeFromViewObject(registry().getItem<render::Board>(panel)), eBoardInDoor);
}

} // namespace
