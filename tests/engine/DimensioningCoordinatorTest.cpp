// The dimension tool of a view, with a plain view and a scripted scene: picks, placing, the
// signals to the owner and the stored lines the owner feeds back.
#include "Views/DimensionViewAxes.h"
#include "Views/DimensioningCoordinator.h"
#include "Views/IDimensionLinesLayer.h"

#include <OgreRenderTargetListener.h>

#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using render::DimensionItem;
using render::DimensioningCoordinator;
using render::View;

// A view of a type, without a window.
class PlainView : public View
{
public:
    // The base gets null for its first two arguments, so a test can build a view with nothing but
    // a type.
    explicit PlainView(ViewType type) : View(nullptr, nullptr, type)
    {
        mViewType = type;
        mViewMode = VM_ASSEMBLY;
    }
    void update() override {}
    // Just switches the type. Tests use it to turn one view into another, and the scripted
    // targets, which hold a reference to the view, see the new type at once.
    void setView(ViewType type, bool) override { mViewType = type; }
    void render(QPixmap&) override {}
    void render(QPixmap&, render::Object*) override {}
    void setFractionalInfo(bool) override {}
    void pauseRendering(bool) override {}
    // Lets a test forget redraws asked for during its setup, so that needsRedraw() answers for the
    // calls that follow.
    void clearRedraw() { mRedraw = false; }
};

// The scene as the tool searches it: one object under every ray. In the point modes the
// point picked is where the ray starts, on the plane of the view through the origin; in the
// edge modes it is the scripted edge.
class ScriptedTargets : public render::IDimensionTargets
{
public:
    // Keeps a reference, so the view must outlive these targets; the fixture declares its view
    // before the tool that owns them.
    explicit ScriptedTargets(const View& view) : mView(view) {}

    std::vector<render::DimensioningUtils::DetectedItem> detectObjects(const Ogre::Ray& ray,
                                                                       render::OgreEngine::ObjectType, bool,
                                                                       int) override
    {
        // Recorded before the check for an empty scene, so a search that finds nothing is still
        // counted.
        rays.push_back(ray);
        if (empty)
            return {};
        // Gives the ray's origin as the point hit. That is how a pointer position chosen in a test
        // reaches detectSubObject and ends up in an item.
        return {{object, ray.getOrigin(), true}};
    }
    bool detectSubObject(render::OgreView*, render::Object* hit, render::InternalSelectionMode mode, bool,
                         DimensionItem& item, unsigned& picked, const Ogre::Vector3& point,
                         render::DimensionHoveringData& hover) override
    {
        hover.isValid = !empty;
        if (empty)
            return false;
        // Relies on the order of the modes: ISM_DISTANCE and those after it pick single points,
        // those before it pick a whole edge.
        if (mode >= render::ISM_DISTANCE) {
            Ogre::Vector3 p = render::toItemFrame(point);
            // The test rays start 5000 away along the depth axis. Zeroing that component puts the
            // point on the view's plane, so (10, 20) in the front view becomes (10, 0, 20). A view
            // type without axes keeps its depth.
            if (const auto axes = render::dimensionViewAxes(mView.viewType()))
                p[axes->depth] = 0;
            item.points[picked] = p;
            item.ends[picked].object = hit;
            item.ends[picked].vertexIndex = static_cast<int>(picked);
            // Counts the ends found so far. One press fills one end here, so the tool needs a
            // second press to complete the item.
            ++picked;
            hover.isSegment = false;
            hover.isPoint = true;
            return true;
        }
        item.points = edge;
        item.ends[0].object = item.ends[1].object = hit;
        // An edge supplies both ends at once, which is why a single press completes an item in the
        // size modes.
        picked += 2;
        hover.isSegment = true;
        return true;
    }

    // Stays null in these tests, so the ends of picked items refer to no object.
    render::Object* object = nullptr;
    std::array<Ogre::Vector3, 2> edge{Ogre::Vector3(0, 0, 0), Ogre::Vector3(600, 0, 0)};
    // When set, both searches report a miss, and detectSubObject also marks the hover invalid.
    bool empty = false;
    std::vector<Ogre::Ray> rays;

private:
    const View& mView;
};

// The overlay layer: the label under the pointer is scripted, the bound lists are kept.
class ScriptedLayer : public Ogre::RenderTargetListener, public render::IDimensionLinesLayer
{
public:
    // Keeps bare pointers to the tool's own list and hover data, so tests can compare addresses
    // and see whether the layer is bound to the right tool.
    void setDimLines(std::vector<DimensionItem>* i, render::DimensionHoveringData* h) override
    {
        items = i;
        hovering = h;
    }
    // Ignores the point: the scripted index is the answer wherever the pointer is, and -1 means no
    // label.
    int getDimAtPoint(const Ogre::Vector3&) const override { return label; }

    std::vector<DimensionItem>* items = nullptr;
    render::DimensionHoveringData* hovering = nullptr;
    int label = -1;
};

// What the tool told its owner, in words.
struct Sent
{
    std::string signal;
    int view;
    // Is -1 for signals that carry no line id, such as an insert, where the owner has yet to give
    // one.
    int lineId;
    // Filled for inserts and updates; the delete and save signals leave it and the orientation at
    // 0.
    double offset;
    int orientation;
};

// A front view's tool in its drawing, with the owner answering every insert by storing the
// line under the next id, inside the signal, as the main view form does.
class CoordinatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto scripted = std::make_unique<ScriptedTargets>(view);
        // Taken before the move, which leaves the unique pointer empty. The tool owns the targets
        // from then on, so this pointer is good for as long as the tool lives.
        targets = scripted.get();
        tool = std::make_unique<DimensioningCoordinator>(&view, std::move(scripted));
        // An arbitrary view number that the signals must carry back, checked as 3 in the tests of
        // placing and saving.
        tool->setSelfNum(3);
        tool->setOgreViewTitle(&layer);
        render::DimensioningNotifier& n = tool->notifier();
        QObject::connect(&n, &render::DimensioningNotifier::notifyInsertDimension, &n,
                         [this](int v, const DimensionItem& item) {
                             // Recorded before the owner's answer, so the entry holds what the
                             // tool announced and not what the answer made of it.
                             sent.push_back({"insert", v, -1, item.offsetDistance, item.orientation});
                             // The answer re-enters the tool while it is still emitting. It must
                             // bind the new id to the item just placed instead of adding a second
                             // line.
                             if (confirmInserts)
                                 tool->insertDimension(nextLineId++, item, 0, 1, item.offsetDistance, item.orientation,
                                                       false);
                         });
        QObject::connect(&n, &render::DimensioningNotifier::notifyUpdateDimension, &n,
                         [this](int v, int id, double offset, DimensionItem::LineOrientation o) {
                             sent.push_back({"update", v, id, offset, o});
                             // The model's answer comes back while the tool announces.
                             tool->updateDimension(id, offset + 1000, o);
                         });
        QObject::connect(&n, &render::DimensioningNotifier::notifyDeleteDimLine, &n,
                         [this](int v, int id) { sent.push_back({"delete line", v, id, 0, 0}); });
        QObject::connect(&n, &render::DimensioningNotifier::notifySaveDimension, &n,
                         [this](int v, bool as) { sent.push_back({as ? "save as" : "save", v, -1, 0, 0}); });
        tool->enableDimensioningMode(true);
    }

    // The ray through the view point (horizontal, vertical) of the view type, toward the scene;
    // the perspective view looks as the front view does.
    static Ogre::Ray rayAt(View::ViewType type, float h, float v)
    {
        // The axes are used without a check below, so the perspective type, which has none of its
        // own, borrows those of the front view.
        const auto axes = render::dimensionViewAxes(type == View::VT_PERSPECTIVE ? View::VT_FRONT : type);
        Ogre::Vector3 origin = Ogre::Vector3::ZERO;
        Ogre::Vector3 direction = Ogre::Vector3::ZERO;
        origin[axes->horizontal] = h;
        origin[axes->vertical] = v;
        // Starts far out along the depth axis and looks toward lower depth. Positions are built in
        // the item frame and converted at the end, as the tool takes its rays in the render frame.
        origin[axes->depth] = 5000;
        direction[axes->depth] = -1;
        return Ogre::Ray(render::toRenderFrame(origin), render::toRenderFrame(direction));
    }
    // Reads the view's type at the moment of the call, so a test that switches the view must do so
    // before it builds its rays.
    Ogre::Ray at(float h, float v) const { return rayAt(view.viewType(), h, v); }

    // One edge measured and left where the pointer put it.
    void placeEdge(const Ogre::Vector3& a, const Ogre::Vector3& b, float h, float v,
                   render::InternalSelectionMode mode = render::ISM_SIZE)
    {
        // The edge is scripted before the press, because the press at (0, 0) picks it wherever the
        // pointer is. The move then sets offset and orientation, and the release announces the
        // item.
        targets->edge = {a, b};
        tool->setDimensioningMode(mode);
        ASSERT_TRUE(tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO));
        tool->notifyMouseMove(at(h, v));
        tool->notifyMouseRelease();
    }

    // A stored line of the drawing, as the owner inserts it on opening.
    void insertStored(int lineId, const Ogre::Vector3& a, const Ogre::Vector3& b, double offset,
                      DimensionItem::LineOrientation orientation)
    {
        DimensionItem item;
        // Only the points are filled in: the ends name no object, so the tool has nothing but
        // these points to go by.
        item.points = {a, b};
        tool->insertDimension(lineId, item, 0, 1, offset, orientation, false);
    }

    // Takes the line at the index for editing, as a press on its label does.
    void pickLabel(int index)
    {
        // The label is found for this one press and then hidden again; otherwise later presses in
        // the same test would choose the line once more.
        layer.label = index;
        ASSERT_TRUE(tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO));
        layer.label = -1;
    }

    // Declared before the tool, and so destroyed after it: the tool and its targets hold on to the
    // view, and the tool is given the layer's address.
    PlainView view{View::VT_FRONT};
    ScriptedLayer layer;
    ScriptedTargets* targets = nullptr;
    std::unique_ptr<DimensioningCoordinator> tool;
    std::vector<Sent> sent;
    // Set to false to play an owner that stores nothing, which leaves a placed item without an id.
    bool confirmInserts = true;
    int nextLineId = 40;
};

// ---- The orientation rule ----

struct OrientationRow
{
    // Becomes the test's name suffix, so it must be unique within the suite and hold letters,
    // digits or underscores only.
    const char* name;
    render::InternalSelectionMode mode;
    Ogre::Vector3 a;
    Ogre::Vector3 b;
    // Pointer position in the view's horizontal and vertical axes, x and z of the item frame for
    // the front view.
    float h;
    float v;
    DimensionItem::LineOrientation orientation;
    float offset;
};

class OrientationRule : public CoordinatorTest, public ::testing::WithParamInterface<OrientationRow>
{
};

TEST_P(OrientationRule, FollowsThePointer)
{
    const OrientationRow& row = GetParam();
    targets->edge = {row.a, row.b};
    tool->setDimensioningMode(row.mode);
    ASSERT_TRUE(tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO));
    ASSERT_TRUE(tool->notifyMouseMove(at(row.h, row.v)));
    // The item is still being placed, as no release has come, so these values are the live ones
    // that follow the pointer.
    const DimensionItem& item = tool->getItems().back();
    EXPECT_EQ(item.orientation, row.orientation);
    // Offsets are signed and count from the middle of the segment. For (0, 0) to (60, 40) the
    // middle is (30, 20): a pointer at (80, 70) gives 70 - 20 = 50 horizontally and 80 - 30 = 50
    // vertically. For the aligned row, (10, 50) lies 40 / sqrt(2) = 28.2843 from the diagonal.
    EXPECT_NEAR(item.offsetDistance, row.offset, 0.01);
    EXPECT_TRUE(tool->getHoveringData().isValid);
}

// Front view: horizontal x, vertical z of the item frame.
INSTANTIATE_TEST_SUITE_P(
    Coordinator, OrientationRule,
    ::testing::Values(
        OrientationRow{"EndsOneAboveTheOtherGiveAVerticalLine", render::ISM_HORIZONTAL_SIZE, {100, 0, 0}, {100, 0, 50},
                       130, 20, DimensionItem::LO_VERTICAL, 30},
        OrientationRow{"EndsLevelGiveAHorizontalLine", render::ISM_VERTICAL_SIZE, {0, 0, 10}, {60, 0, 10}, 20, 25,
                       DimensionItem::LO_HORIZONTAL, 15},
        OrientationRow{"ADiagonalInHorizontalSizeIsHorizontal", render::ISM_HORIZONTAL_SIZE, {0, 0, 0}, {60, 0, 40},
                       80, 70, DimensionItem::LO_HORIZONTAL, 50},
        OrientationRow{"ADiagonalInVerticalSizeIsVertical", render::ISM_VERTICAL_SIZE, {0, 0, 0}, {60, 0, 40}, 80, 70,
                       DimensionItem::LO_VERTICAL, 50},
        OrientationRow{"BesideTheSegmentIsAlignedBySignedDistance", render::ISM_SIZE, {0, 0, 0}, {60, 0, 60}, 10, 50,
                       DimensionItem::LO_ALIGNED, 28.2843f},
        OrientationRow{"AboveTheBoxIsHorizontal", render::ISM_SIZE, {0, 0, 0}, {60, 0, 40}, 70, 200,
                       DimensionItem::LO_HORIZONTAL, 180},
        OrientationRow{"RightOfTheBoxIsVertical", render::ISM_SIZE, {0, 0, 0}, {60, 0, 40}, 200, 30,
                       DimensionItem::LO_VERTICAL, 170}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Shift alignment ----

struct ShiftRow
{
    const char* name;
    View::ViewType type;
    render::InternalSelectionMode mode;
    // First point and the pointer of the second press, (horizontal, vertical) of the view.
    Ogre::Vector2 first;
    // Where the mouse really is; the tool may search along another ray, and that ray is what the
    // test checks.
    Ogre::Vector2 pointer;
    // Where the second press looks, in the same axes.
    Ogre::Vector2 sought;
};

class ShiftAlignment : public CoordinatorTest, public ::testing::WithParamInterface<ShiftRow>
{
};

TEST_P(ShiftAlignment, SeeksTheSecondPointLevelWithTheFirst)
{
    const ShiftRow& row = GetParam();
    // Comes first because the rays below are built for the view's current type.
    view.setView(row.type, false);
    tool->setDimensioningMode(row.mode);
    ASSERT_TRUE(tool->notifyMouseClick(at(row.first.x, row.first.y), Ogre::Vector2::ZERO));
    // Shift goes down after the first press, since the second point is aligned with a point that
    // is already picked.
    tool->notifyKeyPress(Qt::Key_Shift);
    // Drops the ray of the first press, so that the second one must be the sole entry.
    targets->rays.clear();
    ASSERT_TRUE(tool->notifyMouseClick(at(row.pointer.x, row.pointer.y), Ogre::Vector2::ZERO));
    ASSERT_EQ(targets->rays.size(), 1u);
    const Ogre::Ray expected = at(row.sought.x, row.sought.y);
    EXPECT_EQ(targets->rays[0].getOrigin(), expected.getOrigin());
    EXPECT_EQ(targets->rays[0].getDirection(), expected.getDirection());
}

// The larger of the two distances from the first point decides. From (10, 20) to (50, 25) is 40
// sideways against 5 up, so the height 20 is kept; to (12, 80) is 2 against 60, so the side 10 is
// kept. The signs matter: from 30 to -30 is 60 apart, where comparing magnitudes would give 0.
INSTANTIATE_TEST_SUITE_P(
    Coordinator, ShiftAlignment,
    ::testing::Values(
        ShiftRow{"FrontMostlySidewaysKeepsTheHeight", View::VT_FRONT, render::ISM_DISTANCE, {10, 20}, {50, 25}, {50, 20}},
        ShiftRow{"FrontMostlyUpKeepsTheSide", View::VT_FRONT, render::ISM_DISTANCE, {10, 20}, {12, 80}, {10, 80}},
        ShiftRow{"BackMostlySideways", View::VT_BACK, render::ISM_DISTANCE, {10, 20}, {-50, 25}, {-50, 20}},
        ShiftRow{"TopMostlySideways", View::VT_TOP, render::ISM_DISTANCE, {10, 20}, {50, 25}, {50, 20}},
        ShiftRow{"BottomMostlyUp", View::VT_BOTTOM, render::ISM_DISTANCE, {10, 20}, {12, 80}, {10, 80}},
        ShiftRow{"LeftMostlySideways", View::VT_LEFT, render::ISM_DISTANCE, {10, 20}, {50, 25}, {50, 20}},
        ShiftRow{"RightMostlyUp", View::VT_RIGHT, render::ISM_DISTANCE, {10, 20}, {12, 80}, {10, 80}},
        // Mirror images across the axis are far apart, not level.
        ShiftRow{"APointerMirroredAcrossTheAxisIsFarSideways", View::VT_FRONT, render::ISM_DISTANCE, {30, 0},
                 {-30, 10}, {-30, 0}},
        ShiftRow{"ProjectionsOnlyIsNeverAligned", View::VT_FRONT, render::ISM_HV_DISTANCE, {10, 20}, {50, 25},
                 {50, 25}},
        ShiftRow{"ThePerspectiveViewIsNeverAligned", View::VT_PERSPECTIVE, render::ISM_DISTANCE, {10, 20}, {50, 25},
                 {50, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoordinatorTest, ShiftReleasedLeavesTheRayAsItIs)
{
    tool->setDimensioningMode(render::ISM_DISTANCE);
    tool->notifyMouseClick(at(10, 20), Ogre::Vector2::ZERO);
    tool->notifyKeyPress(Qt::Key_Shift);
    // The release ends the alignment at once, although the first point is still waiting: the
    // search goes through (50, 25) and not (50, 20).
    tool->notifyKeyRelease(Qt::Key_Shift);
    targets->rays.clear();
    tool->notifyMouseClick(at(50, 25), Ogre::Vector2::ZERO);
    EXPECT_EQ(targets->rays.at(0).getOrigin(), at(50, 25).getOrigin());
}

// ---- States ----

struct ModeRow
{
    render::InternalSelectionMode mode;
    DimensioningCoordinator::State state;
};

class ModeStart : public CoordinatorTest, public ::testing::WithParamInterface<ModeRow>
{
};

TEST_P(ModeStart, StartsInTheModesState)
{
    // Leaves a half-finished distance behind, so the switch of mode below has a picked point to
    // drop.
    tool->setDimensioningMode(render::ISM_DISTANCE);
    tool->notifyMouseClick(at(10, 20), Ogre::Vector2::ZERO);
    tool->setDimensioningMode(GetParam().mode);
    EXPECT_EQ(tool->getDimensioningMode(), GetParam().mode);
    EXPECT_EQ(tool->getState(), GetParam().state);
    // The picked first point was dropped: two presses make the next distance.
    if (GetParam().mode >= render::ISM_DISTANCE) {
        // If the old point had survived the switch, this press would complete an item and the
        // state would be kPlacing.
        tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO);
        EXPECT_EQ(tool->getState(), DimensioningCoordinator::kPicking);
    }
}

INSTANTIATE_TEST_SUITE_P(Coordinator, ModeStart,
                         ::testing::Values(ModeRow{render::ISM_SELECT, DimensioningCoordinator::kChoosing},
                                           ModeRow{render::ISM_DELETE_LINE, DimensioningCoordinator::kChoosing},
                                           ModeRow{render::ISM_SIZE, DimensioningCoordinator::kPicking},
                                           ModeRow{render::ISM_HORIZONTAL_SIZE, DimensioningCoordinator::kPicking},
                                           ModeRow{render::ISM_VERTICAL_SIZE, DimensioningCoordinator::kPicking},
                                           ModeRow{render::ISM_DISTANCE, DimensioningCoordinator::kPicking},
                                           ModeRow{render::ISM_HV_DISTANCE, DimensioningCoordinator::kPicking}));

TEST_F(CoordinatorTest, AModeOutsideTheToolBarsIsRefused)
{
    tool->setDimensioningMode(render::ISM_SIZE);
    // Values outside the accepted modes are ignored whole: neither the mode nor the state moves
    // from what ISM_SIZE set.
    tool->setDimensioningMode(static_cast<render::InternalSelectionMode>(7));
    tool->setDimensioningMode(static_cast<render::InternalSelectionMode>(-1));
    EXPECT_EQ(tool->getDimensioningMode(), render::ISM_SIZE);
    EXPECT_EQ(tool->getState(), DimensioningCoordinator::kPicking);
}

TEST_F(CoordinatorTest, EnablingTwiceChangesNothing)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    tool->setDimensioningMode(render::ISM_SIZE);
    // Enabling a tool that was off empties its list, as the copying test shows. A second call must
    // not do so, nor fall back to the select mode.
    tool->enableDimensioningMode(true);
    EXPECT_EQ(tool->getDimensioningMode(), render::ISM_SIZE);
    EXPECT_EQ(tool->getItems().size(), 1u);
    EXPECT_EQ(tool->lineIdOf(0), 7);
}

TEST_F(CoordinatorTest, SwitchedOffItDropsItsLinesAndTheHover)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    // Chooses the line first, so that switching off has a current index and a started edit to
    // reset, and not just a list to empty.
    pickLabel(0);
    tool->enableDimensioningMode(false);
    EXPECT_FALSE(tool->isEnabled());
    EXPECT_TRUE(tool->getItems().empty());
    EXPECT_EQ(tool->lineIdOf(0), -1);
    EXPECT_EQ(tool->getCurrentIndex(), -1);
    EXPECT_FALSE(tool->getHoveringData().isValid);
    EXPECT_EQ(tool->getDimensioningMode(), render::ISM_SELECT);
    // A stored line changed or deleted elsewhere now finds nothing.
    tool->updateDimension(7, 5, DimensionItem::LO_VERTICAL);
    // The owner may still report changes to a line the tool no longer holds; both calls must pass
    // without bringing it back.
    tool->deleteDimension(7);
    EXPECT_TRUE(tool->getItems().empty());
}

TEST_F(CoordinatorTest, AnEdgeCompletesAnItemInOnePress)
{
    tool->setDimensioningMode(render::ISM_SIZE);
    EXPECT_TRUE(tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO));
    ASSERT_EQ(tool->getItems().size(), 1u);
    const DimensionItem& item = tool->getItems()[0];
    EXPECT_TRUE(item.selected);
    EXPECT_FLOAT_EQ(item.length, 600);
    // The offset stays zero until the pointer moves; the press itself places nothing.
    EXPECT_EQ(item.offsetDistance, 0);
    EXPECT_EQ(tool->getCurrentIndex(), 0);
    EXPECT_EQ(tool->getState(), DimensioningCoordinator::kPlacing);
    // While it is placed, a press picks nothing.
    EXPECT_FALSE(tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO));
    // The refused press must leave the list alone, or a second click during placing would start
    // another item.
    EXPECT_EQ(tool->getItems().size(), 1u);
}

TEST_F(CoordinatorTest, ADistanceNeedsTwoPoints)
{
    tool->setDimensioningMode(render::ISM_DISTANCE);
    // The first press counts as handled although no item exists yet; the picked point is kept
    // aside until the second one arrives.
    EXPECT_TRUE(tool->notifyMouseClick(at(10, 20), Ogre::Vector2::ZERO));
    EXPECT_TRUE(tool->getItems().empty());
    EXPECT_EQ(tool->getState(), DimensioningCoordinator::kPicking);
    EXPECT_TRUE(tool->notifyMouseClick(at(70, 20), Ogre::Vector2::ZERO));
    ASSERT_EQ(tool->getItems().size(), 1u);
    // View coordinates (h, v) turn into (h, 0, v) in the item frame of the front view.
    EXPECT_EQ(tool->getItems()[0].points[0], Ogre::Vector3(10, 0, 20));
    EXPECT_EQ(tool->getItems()[0].points[1], Ogre::Vector3(70, 0, 20));
}

TEST_F(CoordinatorTest, APressOnNothingChangesNothing)
{
    tool->setDimensioningMode(render::ISM_DISTANCE);
    tool->notifyMouseClick(at(10, 20), Ogre::Vector2::ZERO);
    targets->empty = true;
    EXPECT_FALSE(tool->notifyMouseClick(at(70, 20), Ogre::Vector2::ZERO));
    targets->empty = false;
    // The first point is still picked.
    EXPECT_TRUE(tool->notifyMouseClick(at(70, 20), Ogre::Vector2::ZERO));
    // Proves that the miss kept the first point: had it been lost, the last press would have been
    // a first one again and the list would be empty.
    EXPECT_EQ(tool->getItems().size(), 1u);
}

TEST_F(CoordinatorTest, APressBesideEveryLabelChoosesNone)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    // No label is scripted, so the press is not handled, and the tool goes on waiting in the
    // choosing state.
    EXPECT_FALSE(tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO));
    EXPECT_EQ(tool->getState(), DimensioningCoordinator::kChoosing);
    EXPECT_FALSE(tool->getItems()[0].selected);
}

TEST_F(CoordinatorTest, ReadOnlyPressesDoNothingButHoveringWorks)
{
    tool->setReadOnlyMode(true);
    tool->setDimensioningMode(render::ISM_SIZE);
    // A read-only press is reported as handled even though it creates nothing, so the return value
    // does not tell whether an item was made.
    EXPECT_TRUE(tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO));
    EXPECT_TRUE(tool->getItems().empty());
    EXPECT_TRUE(tool->notifyMouseMove(at(0, 0)));
    EXPECT_TRUE(tool->getHoveringData().isSegment);
    // Hover data is kept in the render frame while items use the item frame, hence the conversion
    // of the expected end.
    EXPECT_EQ(tool->getHoveringData().second, render::toRenderFrame(Ogre::Vector3(600, 0, 0)));
}

TEST_F(CoordinatorTest, HoveringAPointGivesOnePoint)
{
    tool->setDimensioningMode(render::ISM_HV_DISTANCE);
    ASSERT_TRUE(tool->notifyMouseMove(at(10, 20)));
    const render::DimensionHoveringData& hover = tool->getHoveringData();
    EXPECT_TRUE(hover.isPoint);
    EXPECT_FALSE(hover.isSegment);
    // A point fills both hover ends with the same place, so whoever draws the hover can read both
    // without checking the kind first.
    EXPECT_EQ(hover.first, hover.second);
    EXPECT_EQ(hover.first, render::toRenderFrame(Ogre::Vector3(10, 0, 20)));
}

TEST_F(CoordinatorTest, ThePlacedItemIsAnnouncedAndConfirmedWithoutACopy)
{
    // The edge lies at height 0 and the pointer at (300, 45) is above its middle, which gives a
    // horizontal line with an offset of 45.
    placeEdge({0, 0, 0}, {600, 0, 0}, 300, 45);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].signal, "insert");
    EXPECT_EQ(sent[0].view, 3);
    EXPECT_NEAR(sent[0].offset, 45, 0.01);
    EXPECT_EQ(sent[0].orientation, DimensionItem::LO_HORIZONTAL);
    ASSERT_EQ(tool->getItems().size(), 1u) << "the owner's insert binds the id and adds nothing";
    // 40 is the first id the fixture's owner gives out, bound during the insert signal.
    EXPECT_EQ(tool->lineIdOf(0), 40);
    EXPECT_FALSE(tool->getItems()[0].selected);
    // Back to picking, since the size mode is still on and the next edge can be measured straight
    // away.
    EXPECT_EQ(tool->getState(), DimensioningCoordinator::kPicking);
}

TEST_F(CoordinatorTest, AnItemTheOwnerRefusesStaysWithoutAnId)
{
    confirmInserts = false;
    placeEdge({0, 0, 0}, {600, 0, 0}, 300, 45);
    ASSERT_EQ(tool->getItems().size(), 1u);
    EXPECT_EQ(tool->lineIdOf(0), -1);
    // Its edits and its delete tell nothing.
    tool->setDimensioningMode(render::ISM_SELECT);
    pickLabel(0);
    tool->notifyMouseRelease();
    tool->notifyKeyRelease(Qt::Key_Delete);
    // The one entry is the insert from placing. Without an id there is nothing by which the owner
    // could know the line, so neither the edit nor the delete is sent.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(CoordinatorTest, AnItemOfLengthZeroIsAnnouncedWithOffsetZero)
{
    tool->setDimensioningMode(render::ISM_DISTANCE);
    tool->notifyMouseClick(at(10, 20), Ogre::Vector2::ZERO);
    // Both presses hit the same place, so the segment has no direction from which an offset could
    // be measured. The move is then refused, yet the release still announces the item with the
    // values it started with.
    tool->notifyMouseClick(at(10, 20), Ogre::Vector2::ZERO);
    ASSERT_EQ(tool->getItems().size(), 1u);
    EXPECT_FALSE(tool->notifyMouseMove(at(90, 90)));
    EXPECT_TRUE(tool->notifyMouseRelease());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].offset, 0);
    EXPECT_EQ(sent[0].orientation, DimensionItem::LO_HORIZONTAL);
}

TEST_F(CoordinatorTest, InThePerspectiveViewAnItemCannotBePlaced)
{
    view.setView(View::VT_PERSPECTIVE, false);
    tool->setDimensioningMode(render::ISM_SIZE);
    tool->notifyMouseClick(at(0, 0), Ogre::Vector2::ZERO);
    // The perspective view has no pair of axes to measure along, so the move changes nothing and
    // the release sends the untouched offset 0.
    EXPECT_FALSE(tool->notifyMouseMove(at(300, 45)));
    tool->notifyMouseRelease();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].offset, 0);
}

TEST_F(CoordinatorTest, AnEditedLineIsAnnouncedOnceAndKeptAsPlaced)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    pickLabel(0);
    EXPECT_TRUE(tool->getItems()[0].selected);
    // The line lies at height 0, so a pointer at -35 gives an offset of -35; being below the line
    // makes it negative.
    ASSERT_TRUE(tool->notifyMouseMove(at(50, -35)));
    EXPECT_TRUE(tool->notifyMouseRelease());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].signal, "update");
    EXPECT_EQ(sent[0].lineId, 7);
    EXPECT_NEAR(sent[0].offset, -35, 0.01);
    // The model's echo inside the signal does not overwrite the edit.
    EXPECT_NEAR(tool->getItems()[0].offsetDistance, -35, 0.01);
    EXPECT_FALSE(tool->getItems()[0].selected);
    EXPECT_EQ(tool->getState(), DimensioningCoordinator::kChoosing);
    // The index outlives the edit although the line is no longer selected; the Delete key relies
    // on it to know which line is meant.
    EXPECT_EQ(tool->getCurrentIndex(), 0);
}

TEST_F(CoordinatorTest, DeleteAfterAnEditAnnouncesTheLinesDeletion)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    pickLabel(0);
    tool->notifyMouseRelease();
    // Removes the update sent by the release, leaving the list to the delete alone.
    sent.clear();
    // Returns false even though it announces the deletion, so the result must not be read as a
    // failure.
    EXPECT_FALSE(tool->notifyKeyRelease(Qt::Key_Delete));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].signal, "delete line");
    EXPECT_EQ(sent[0].lineId, 7);
    EXPECT_EQ(tool->getCurrentIndex(), -1);
    // Only the model's confirmation takes the line out.
    EXPECT_EQ(tool->getItems().size(), 1u);
    // Deletion takes two steps: the tool asks, and the line goes when the owner calls back with
    // its id. Until then it stays in the list and is drawn.
    tool->deleteDimension(7);
    EXPECT_TRUE(tool->getItems().empty());
}

TEST_F(CoordinatorTest, DeleteBeforeAnyLineWasChosenDeletesNothing)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    // A stored line alone is not enough: nothing has been chosen, so there is no current index for
    // the key to act on.
    tool->notifyKeyRelease(Qt::Key_Delete);
    EXPECT_TRUE(sent.empty());
}

TEST_F(CoordinatorTest, DeleteModeAnnouncesTheChosenLine)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    tool->setDimensioningMode(render::ISM_DELETE_LINE);
    pickLabel(0);
    EXPECT_FALSE(tool->notifyMouseMove(at(50, 90))) << "nothing follows the pointer";
    // In this mode the release sends the deletion; the press only chose the line.
    EXPECT_TRUE(tool->notifyMouseRelease());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].signal, "delete line");
    EXPECT_EQ(sent[0].lineId, 7);
    // The index is cleared on announcing, so a Delete key pressed afterwards has no line to ask
    // for again.
    EXPECT_EQ(tool->getCurrentIndex(), -1);
    EXPECT_EQ(tool->getState(), DimensioningCoordinator::kChoosing);
    EXPECT_EQ(tool->getItems().size(), 1u);
}

// ---- Stored lines ----

TEST_F(CoordinatorTest, DeletingALineMovesTheLaterOnesDown)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 10, DimensionItem::LO_HORIZONTAL);
    insertStored(8, {0, 0, 0}, {200, 0, 0}, 20, DimensionItem::LO_HORIZONTAL);
    insertStored(9, {0, 0, 0}, {300, 0, 0}, 30, DimensionItem::LO_HORIZONTAL);
    // Taking out the middle line moves id 9 from index 2 to index 1. The ids must move along with
    // the items, or later calls would reach the wrong line.
    tool->deleteDimension(8);
    ASSERT_EQ(tool->getItems().size(), 2u);
    EXPECT_EQ(tool->lineIdOf(0), 7);
    EXPECT_EQ(tool->lineIdOf(1), 9);
    // Looks the line up by id after the shift. The length of 300 checked below confirms that index
    // 1 is the third line inserted and not the deleted one.
    tool->updateDimension(9, -50, DimensionItem::LO_VERTICAL);
    EXPECT_FLOAT_EQ(tool->getItems()[1].offsetDistance, -50);
    EXPECT_EQ(tool->getItems()[1].orientation, DimensionItem::LO_VERTICAL);
    EXPECT_FLOAT_EQ(tool->getItems()[0].offsetDistance, 10);
    EXPECT_FLOAT_EQ(tool->getItems()[1].length, 300);
}

TEST_F(CoordinatorTest, UnknownLineIdsChangeNothingButDeleteRedraws)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 10, DimensionItem::LO_HORIZONTAL);
    // Clears the flag left from the setup, so what is read below comes from the two calls with the
    // unknown id.
    view.clearRedraw();
    tool->updateDimension(99, 5, DimensionItem::LO_VERTICAL);
    EXPECT_FALSE(view.needsRedraw());
    tool->deleteDimension(99);
    // Deleting asks for a redraw even when no line matches, whereas an update of an unknown id
    // leaves the view as it was.
    EXPECT_TRUE(view.needsRedraw());
    ASSERT_EQ(tool->getItems().size(), 1u);
    EXPECT_FLOAT_EQ(tool->getItems()[0].offsetDistance, 10);
}

TEST_F(CoordinatorTest, AStoredEndWithoutObjectKeepsItsPoint)
{
    // The ends have no object from which a position could be worked out again, so the stored
    // points must come through unchanged.
    insertStored(7, {5, 0, 6}, {105, 0, 6}, 10, DimensionItem::LO_HORIZONTAL);
    EXPECT_EQ(tool->getItems()[0].points[0], Ogre::Vector3(5, 0, 6));
    // The vertex numbers come from the 0 and 1 that insertStored passes along, not from the item,
    // which leaves them unset.
    EXPECT_EQ(tool->getItems()[0].ends[1].vertexIndex, 1);
}

// ---- Box, saving and copying ----

TEST_F(CoordinatorTest, NoLinesGiveANullBox)
{
    // A null box, not one of size zero at the origin, so that joining it with other bounds adds
    // nothing.
    EXPECT_TRUE(tool->getAABB().isNull());
}

TEST_F(CoordinatorTest, ANegativeOffsetGrowsOnlyTheLowBound)
{
    // The ends lie at height 10 and the line is drawn at 10 - 30 = -20. The box takes in both, so
    // the low bound drops to -20 while the high one stays at 10.
    insertStored(7, {0, 0, 10}, {100, 0, 10}, -30, DimensionItem::LO_HORIZONTAL);
    const Ogre::AxisAlignedBox box = tool->getAABB();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(0, 0, -20));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(100, 0, 10));
}

TEST_F(CoordinatorTest, AnAlignedLineGrowsTheBoxAlongItsNormal)
{
    // The normal of this diagonal points up and to the left, so an offset of 10 moves each end by
    // 10 / sqrt(2) = 7.071 to lower x and higher z: 0 becomes -7.071 and 100 becomes 107.071.
    insertStored(7, {0, 0, 0}, {100, 0, 100}, 10, DimensionItem::LO_ALIGNED);
    const Ogre::AxisAlignedBox box = tool->getAABB();
    EXPECT_NEAR(box.getMinimum().x, -7.071, 0.001);
    EXPECT_NEAR(box.getMaximum().z, 107.071, 0.001);
}

TEST_F(CoordinatorTest, SavingAsksTheOwnerWithTheViewNumber)
{
    // Both calls only raise signals; the view number tells the owner which drawing is meant.
    tool->saveDimension();
    tool->saveDimensionAs();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].signal, "save");
    EXPECT_EQ(sent[1].signal, "save as");
    EXPECT_EQ(sent[1].view, 3);
}

TEST_F(CoordinatorTest, CopiedLinesAreDrawnWithoutTheirIds)
{
    insertStored(7, {0, 0, 0}, {100, 0, 0}, 10, DimensionItem::LO_HORIZONTAL);
    PlainView other(View::VT_IMAGE);
    // This tool is left switched off: copying lines into it for a picture works without enabling
    // it.
    DimensioningCoordinator picture(&other, std::make_unique<ScriptedTargets>(other));
    ScriptedLayer pictureLayer;
    picture.setOgreViewTitle(&pictureLayer);
    picture.copyElements(tool.get());
    ASSERT_EQ(picture.getItems().size(), 1u);
    EXPECT_FLOAT_EQ(picture.getItems()[0].length, 100);
    // The copies carry no line id, so nothing done to them could be announced as a change to the
    // stored line.
    EXPECT_EQ(picture.lineIdOf(0), -1);
    EXPECT_EQ(pictureLayer.items, &picture.getItems());
    // Copying itself changes nothing.
    tool->copyElements(tool.get());
    // A tool copied onto itself must be left alone: an ordinary copy would drop its ids, as seen
    // above, and might empty the list it is reading from.
    EXPECT_EQ(tool->getItems().size(), 1u);
    EXPECT_EQ(tool->lineIdOf(0), 7);
    // Opened later, the picture's tool holds the drawing's lines only.
    picture.enableDimensioningMode(true);
    EXPECT_TRUE(picture.getItems().empty());
}

TEST_F(CoordinatorTest, TheLayerIsBoundToTheLinesAndTheHover)
{
    // Compares addresses, not contents: the layer draws straight from the tool's own list, so
    // later changes need no new binding.
    EXPECT_EQ(layer.items, &tool->getItems());
    EXPECT_EQ(layer.hovering, &tool->getHoveringData());
    EXPECT_EQ(tool->getType(), View::VT_FRONT);
}

} // namespace
