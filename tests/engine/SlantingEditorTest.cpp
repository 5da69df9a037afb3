// The slanting editor and its panel on a render board in a container, headless: the reset
// rule, the container and size checks with their messages, the roll-back of refused slants,
// angles turned into offsets, the angle field names, and the panel's option and Apply rules.

#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Door.h"
#include "Drawer.h"
#include "Hardware.h"
#include "MeshTriangle.h"
#include "OgreSlantingEditor.h"
#include "Project.h"
#include "SlantingGUI/SlantingWidget.h"
#include "SlantingGUI/Ui_SlantingWidgetUI.h"
#include "Utils/EditLimits.h"
#include "Widgets/AngleFieldMaker.h"
#include "Widgets/FractionSpinBoxRW.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QtTest/QtTest>

#include <cmath>
#include <memory>

namespace {

using render::Board;

// Turns degrees into radians for the expected tangents; M_PI is an extension that <cmath> does not
// promise.
constexpr double kPi = 3.14159265358979323846;

// A board 100 wide, 50 long and 20 thick at (10, 10, 10) in a 300 x 300 x 300 container.
class SlantingEditorTest : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        // The program gives the library the slant's angles from its table of limits; its own
        // field stays, since no maker is installed.
        Widgets::installAngleFieldMaker({{}, {}, {EditLimits::kSlantAngle.lowest, EditLimits::kSlantAngle.highest}});
        // Roomy on purpose of the checks: a board of 100 x 50 x 20 at (10, 10, 10) fits with space
        // to spare, so tests that want a refusal shrink a container or ask for a large offset.
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        assembly->set(Ogre::Vector3(300, 300, 300));
    }

    void TearDown() override
    {
        // The panel is reached through the editor, so it is deleted while the editor still lives.
        // A test may have ended its editor itself, hence the check. After that the board goes
        // before its container and the container before the assembly.
        if (editor)
            delete editor->slantingWidget();
        editor.reset();
        board.reset();
        container.reset();
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    // Builds the board completely before an editor is put on it. panel() and ui() may be used only
    // after this call, since the panel is made by initSlantingWidget() at its end.
    void makeBoard(render::Assembly* parent, Board::BoardOrientation orientation = Board::ThicknessAlongZ,
                   const Ogre::Vector3& size = Ogre::Vector3(100, 50, 20))
    {
        board = std::make_unique<Board>(parent);
        board->set(size, orientation, true);
        board->setPosition(10, 10, 10);
        board->update(render::Object::AllPending);
        editor = std::make_unique<OgreSlantingEditor>(board.get());
        // Collects the slants that were announced; a refused one must leave no trace in this list.
        // The editor is its own context object, so the connection ends with it.
        QObject::connect(editor.get(), &OgreSlantingEditor::slantingChanged, editor.get(),
                         [this](const render::SlantingActionData& step) { emitted.push_back(step); });
        editor->initSlantingWidget();
    }

    // Goes through the editor each time instead of keeping a pointer, as the panel is made and
    // deleted along with it.
    SlantingWidget& panel() const { return *editor->slantingWidget(); }
    const Ui_SlantingWidgetUI& ui() const { return panel().ui(); }

    // Typed into a field and committed, as the user does.
    static void type(QDoubleSpinBox* field, const QString& text)
    {
        // The old value is selected first so that the keys replace it instead of being added to
        // it; Return then commits the text as a value.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The container made the size of the board's slanted box plus extra on the x axis of the
    // box's frame.
    void fitContainerTo(float extra)
    {
        // Measures the board as it is slanted now, so the slant has to be in place before the
        // call. A negative `extra` makes the container that much too small.
        const Ogre::AxisAlignedBox box = board->getBoundingBox(true);
        // The container's size is given with height and depth exchanged.
        assembly->set(Ogre::Vector3(box.getMaximum().x + extra, 300, 300));
    }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    // Set only by tests that want a door, drawer or hardware around the board; otherwise it stays
    // empty and the assembly is the container.
    std::unique_ptr<render::Assembly> container;
    std::unique_ptr<Board> board;
    std::unique_ptr<OgreSlantingEditor> editor;
    std::vector<render::SlantingActionData> emitted;
};

// ---------------------------------------------------------------- the reset rule

struct ResetRow
{
    // `slanted` tells whether the board already has a slant on edge 1. The edge and the two
    // offsets are what is asked for next.
    const char* name;
    bool slanted;
    int edge;
    float vertical;
    float horizontal;
    bool expected;
};

class ResetRule : public SlantingEditorTest, public ::testing::WithParamInterface<ResetRow>
{
};

TEST_P(ResetRule, TakesBackOnlyASlantOnAnotherEdgeWhenOffsetsAreGiven)
{
    makeBoard(assembly.get());
    if (GetParam().slanted)
        board->slant(1, false, false, false, 5.0f, 0.0f, 0.0f);
    // Asks only; nothing is slanted by this call. The first slant was put on the board directly,
    // so the answer must come from the board's state and not from what the editor did before.
    EXPECT_EQ(editor->isBoardResetNeeded(GetParam().edge, GetParam().vertical, GetParam().horizontal, 0.0f),
              GetParam().expected);
}

// Edges are compared by their remainder by four: 5 % 4 is 1, the slanted edge, so no reset is
// needed. A different edge alone is not enough either; one of the offsets must be other than zero.
INSTANTIATE_TEST_SUITE_P(
    Edges, ResetRule,
    ::testing::Values(ResetRow{"UnslantedBoard", false, 2, 5.0f, 0.0f, false},
                      ResetRow{"SameEdge", true, 1, 5.0f, 0.0f, false},
                      ResetRow{"SameEdgeOneTurnOn", true, 5, 5.0f, 0.0f, false},
                      // A remainder keeps the dividend's sign: -3 is not edge 1.
                      ResetRow{"NegativeEdgeIsAnotherEdge", true, -3, 5.0f, 0.0f, true},
                      ResetRow{"OtherEdgeWithoutOffsets", true, 2, 0.0f, 0.0f, false},
                      ResetRow{"OtherEdgeVertical", true, 2, 5.0f, 0.0f, true},
                      ResetRow{"OtherEdgeHorizontal", true, 3, 0.0f, 4.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- checks and roll-back

TEST_F(SlantingEditorTest, ASlantedBoxPokingUpToATenthOfAThousandthPastItsContainerPasses)
{
    // A slant has to be in place first, because the check lets an unslanted board through without
    // measuring it.
    makeBoard(assembly.get());
    ASSERT_TRUE(editor->slant(1, false, false, false, 10.0f, 0.0f, 0.0f));
    // The two calls close in on the tolerance from both sides: 0.00095 too small still passes,
    // 0.0011 too small does not.
    fitContainerTo(-0.00095f);
    EXPECT_TRUE(editor->isBoardInsideAssembly());
    fitContainerTo(-0.0011f);
    EXPECT_FALSE(editor->isBoardInsideAssembly());
}

TEST_F(SlantingEditorTest, AnUnslantedBoardPassesTheContainerCheckWithoutMeasuring)
{
    makeBoard(assembly.get());
    // A container of 1 could never hold a board 100 wide, so a result of true shows that the sizes
    // were not compared.
    assembly->set(Ogre::Vector3(1, 1, 1));
    EXPECT_TRUE(editor->isBoardInsideAssembly());
}

// The name does double duty: it is part of the test's name and selects the container that
// makeContainer() builds.
struct ContainerRow
{
    const char* name;
    const char* message;
};

class ContainerKind : public SlantingEditorTest, public ::testing::WithParamInterface<ContainerRow>
{
protected:
    // Returns the container to put the board in. Door, drawer and hardware are owned by
    // `container`; for a name other than those three the assembly itself is returned and
    // `container` stays empty.
    render::Assembly* makeContainer()
    {
        const std::string kind = GetParam().name;
        if (kind == "Door")
            container = std::make_unique<render::Door>(assembly.get());
        else if (kind == "Drawer")
            container = std::make_unique<render::Drawer>(assembly.get());
        else if (kind == "Hardware")
            container = std::make_unique<render::Hardware>(assembly.get());
        else
            return assembly.get();
        container->set(Ogre::Vector3(120, 120, 120));
        return container.get();
    }
};

TEST_P(ContainerKind, ASlantPastTheContainerIsTakenBackWithItsMessage)
{
    render::Assembly* parent = makeContainer();
    // Needed for the assembly, which makeContainer() returns at its size of 300; the other kinds
    // already have this size.
    parent->set(Ogre::Vector3(120, 120, 120));
    makeBoard(parent);
    const Ogre::Vector3 size = board->getDimensions();
    const render::SlantingActionData before = board->getSlantingActionData();

    // The board reaches from 10 to 110 in a container of 120, which leaves 10 free, far less than
    // the offset of 80.
    EXPECT_FALSE(editor->slant(1, false, false, false, 0.0f, 80.0f, 0.0f));

    // A slant is announced only when it is accepted, so a receiver never has to take back one that
    // failed these checks.
    EXPECT_TRUE(emitted.empty());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().title, "Warning");
    EXPECT_EQ(messages.shown.back().text, GetParam().message);
    EXPECT_FALSE(board->isSlanted(true));
    // Compared exactly: after the roll-back the size must be the very one from before, not merely
    // close to it.
    EXPECT_EQ(board->getDimensions(), size);
    EXPECT_EQ(editor->getSlantingActionData().parametersAfter.horizontal, before.parametersAfter.horizontal);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContainerKind,
                         ::testing::Values(ContainerRow{"Assembly", "Board goes outside the assembly."},
                                           ContainerRow{"Door", "Board goes outside the door."},
                                           ContainerRow{"Drawer", "Board goes outside the drawer."},
                                           ContainerRow{"Hardware", "Board goes outside the hardware."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlantingEditorTest, ABoardLeftWithoutSizeIsRefused)
{
    // The width is zero, not negative. That is enough for the refusal, and the message is the
    // same.
    makeBoard(assembly.get(), Board::ThicknessAlongZ, Ogre::Vector3(0, 50, 20));
    EXPECT_FALSE(editor->slant(0, false, false, false, 5.0f, 0.0f, 0.0f));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, "Cannot create boards with negative dimensions.");
    EXPECT_FALSE(board->isSlanted(true));
}

TEST_F(SlantingEditorTest, AFailedSlantKeepsTheRecordOfTheSlantBefore)
{
    makeBoard(assembly.get());
    ASSERT_TRUE(editor->slant(1, false, false, false, 10.0f, 0.0f, 0.0f));
    const Ogre::Vector3 slantedSize = board->getDimensions();
    const render::SlantingActionData kept = editor->getSlantingActionData();

    // An offset of 900 cannot fit into a container of 300. The roll-back must return to the first
    // slant, not to the unslanted board.
    EXPECT_FALSE(editor->slant(1, false, false, false, 10.0f, 900.0f, 0.0f));

    // The record must still describe the slant that is in force, because the parameters and size
    // kept in it belong together.
    EXPECT_EQ(editor->getSlantingActionData().parametersAfter.vertical, kept.parametersAfter.vertical);
    EXPECT_EQ(editor->getSlantingActionData().parametersAfter.horizontal, kept.parametersAfter.horizontal);
    EXPECT_EQ(editor->getSlantingActionData().dimensionsAfter, kept.dimensionsAfter);
    // The slant before is in force again on the board.
    EXPECT_FLOAT_EQ(board->slantParameters().vertical, 10.0f);
    EXPECT_EQ(board->getDimensions(), slantedSize);
}

TEST_F(SlantingEditorTest, ASlantTheReceiverRefusesIsTakenBackWithTheReceiversMessage)
{
    makeBoard(assembly.get());
    const Ogre::Vector3 size = board->getDimensions();
    // The listener runs inside slant(), after the editor's own checks have passed, since an offset
    // of 10 fits the container. Calling refuseSlant() from there makes slant() undo its work and
    // return false.
    editor->setSlantingChangedListener(
        [this](const render::SlantingActionData&) { editor->refuseSlant("Board goes outside the project."); });

    EXPECT_FALSE(editor->slant(1, false, false, false, 10.0f, 0.0f, 0.0f));

    EXPECT_FALSE(board->isSlanted(true));
    EXPECT_EQ(board->getDimensions(), size);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, "Board goes outside the project.");
}

TEST_F(SlantingEditorTest, WithoutMaterialSizesTheMaterialCheckPasses)
{
    makeBoard(assembly.get());
    // No sizes have been given yet, so there is nothing to compare the board with and the check
    // passes.
    EXPECT_TRUE(editor->isMaterialBoardValid());
    OgreSlantingEditor::MaterialVerificationProperties small;
    // Smaller on every axis than the board of 100 x 50 x 20, so it cannot be cut from this in any
    // position.
    small.sizes = {1.0f, 10.0f, 10.0f};
    editor->setMaterialVerificationProperties(small);
    EXPECT_FALSE(editor->isMaterialBoardValid());
}

TEST_F(SlantingEditorTest, TheAngleTrianglesOfAnUnslantedEdgeHaveNoArea)
{
    makeBoard(assembly.get());
    // The control points and angle triangles are there only after an update, so this comes before
    // they are read.
    editor->update(true, nullptr);
    ASSERT_NE(editor->horizontalAnglePlane(), nullptr);
    const Ogre::AxisAlignedBox box = editor->horizontalAnglePlane()->getMesh()->getBounds();
    const Ogre::Vector3 extent = box.getSize();
    // A triangle collapsed to a line has a box that is flat in two axes.
    int flat = 0;
    for (int axis = 0; axis < 3; ++axis)
        flat += extent[axis] < 1e-3f ? 1 : 0;
    // At least two, since a triangle shrunk to a single point would be flat in all three axes and
    // has no area either.
    EXPECT_GE(flat, 2);
    EXPECT_EQ(editor->controlPoints().size(), 4u);
}

TEST_F(SlantingEditorTest, TheModeCanBeEnteredAgainAfterItsEditorWent)
{
    makeBoard(assembly.get());
    editor->update(true, nullptr);
    // The same order as in TearDown, panel first. The board stays, so the second editor starts on
    // an object that has already been through the mode once.
    delete editor->slantingWidget();
    editor.reset();
    auto again = std::make_unique<OgreSlantingEditor>(board.get());
    again->initSlantingWidget();
    again->update(true, nullptr);
    EXPECT_EQ(again->controlPoints().size(), 4u);
    EXPECT_NE(again->horizontalAnglePlane(), nullptr);
    // This editor is a local that TearDown does not know, and `editor` is empty by now, so its
    // panel has to be deleted here.
    delete again->slantingWidget();
}

// ---------------------------------------------------------------- presses

TEST_F(SlantingEditorTest, APressCapturesTheSideOfTheControlPointItHitsAndNothingElse)
{
    makeBoard(assembly.get());
    // Side 0 is captured from the start. The press below therefore aims at point 2, as point 0
    // would change nothing.
    ASSERT_EQ(editor->capturedPoint(), 0);
    const Ogre::Vector3 point = editor->controlPointNodes()[2]->_getDerivedPosition();
    const Ogre::Vector3 eye = point + Ogre::Vector3(0, 500, 0);
    const Ogre::Ray down(eye, (point - eye).normalisedCopy());
    // No frame is drawn here to bring the scene's boxes up to date.
    engine->mSceneManager->getRootSceneNode()->_update(true, false);

    // From the same eye but pointing up, away from the board: nothing is hit, and the captured
    // side must stay as it was.
    EXPECT_FALSE(editor->mousePress(Ogre::Ray(eye, Ogre::Vector3::UNIT_Y), nullptr));
    EXPECT_EQ(editor->capturedPoint(), 0);
    EXPECT_TRUE(editor->mousePress(down, nullptr));
    EXPECT_EQ(editor->capturedPoint(), 2);
    // The captured side's point again changes nothing.
    EXPECT_FALSE(editor->mousePress(down, nullptr));
    // Capturing a side only chooses where the next slant goes; the board itself is not slanted by
    // a press.
    EXPECT_TRUE(emitted.empty());
}

// ---------------------------------------------------------------- the panel

TEST_F(SlantingEditorTest, AnglesBecomeTheTangentTimesTheExtentAcrossTheEdge)
{
    makeBoard(assembly.get());
    // First the editor gets the side, then the panel is told. The panel takes the side from the
    // editor, so the other order would leave it with the old one.
    editor->setCapturedPoint(1);
    panel().onPointSelected();
    type(ui().mSpinBoxVerAngle, QStringLiteral("30"));
    type(ui().mSpinBoxHorAngle, QStringLiteral("-20"));
    // The horizontal offset is the first argument and the vertical one the second, though the
    // fields were filled the other way round.
    float horizontal = 0.0f, vertical = 0.0f;
    panel().getOffsetsFromAngles(horizontal, vertical);
    // Edge 1's neighbour runs across the board's width.
    EXPECT_NEAR(vertical, std::tan(30.0 * kPi / 180.0) * 100.0, 1e-3);
    // In numbers, tan 30° x 100 is 57.735 for the vertical offset and tan -20° x 100 is -36.397
    // here: the sign of the angle carries over.
    EXPECT_NEAR(horizontal, std::tan(-20.0 * kPi / 180.0) * 100.0, 1e-3);
}

TEST_F(SlantingEditorTest, ApplyGivesOneSlantAndThePanelReadsItsAnglesBack)
{
    makeBoard(assembly.get());
    editor->setCapturedPoint(1);
    panel().onPointSelected();
    type(ui().mSpinBoxVerAngle, QStringLiteral("30"));
    // Checked before the click, because a disabled button would swallow it without an error.
    EXPECT_TRUE(ui().mBtnApply->isEnabled());
    QTest::mouseClick(ui().mBtnApply, Qt::LeftButton);

    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].parametersAfter.side, 1);
    EXPECT_NEAR(emitted[0].parametersAfter.vertical, std::tan(30.0 * kPi / 180.0) * 100.0, 1e-3);
    // Once applied, the fields agree with the board again, so there is nothing left to apply.
    EXPECT_FALSE(ui().mBtnApply->isEnabled());
    // The field is filled from the offset and not left as typed: the arc tangent of 57.735 / 100
    // is 30 again. Rounding on the way there and back is why the tolerance is wider than for the
    // offset.
    EXPECT_NEAR(ui().mSpinBoxVerAngle->value(), 30.0, 1e-2);
    EXPECT_DOUBLE_EQ(ui().mSpinBoxHorAngle->value(), 0.0);

    // Nothing changed since: Apply does nothing.
    panel().onApplyClicked();
    EXPECT_EQ(emitted.size(), 1u);
}

TEST_F(SlantingEditorTest, OffsetsBelowATenThousandthAreAppliedAsNone)
{
    // At a width of 0.004 an angle of 1° gives 0.01746 x 0.004, about 0.00007, which is below the
    // limit of 0.0001.
    makeBoard(assembly.get(), Board::ThicknessAlongZ, Ogre::Vector3(0.004f, 50, 20));
    editor->setCapturedPoint(1);
    panel().onPointSelected();
    type(ui().mSpinBoxVerAngle, QStringLiteral("1"));
    panel().onApplyClicked();
    ASSERT_EQ(emitted.size(), 1u);
    // Exactly zero, not nearly so. The step is still announced, as the typed angle counted as a
    // change.
    EXPECT_EQ(emitted[0].parametersAfter.vertical, 0.0f);
}

TEST_F(SlantingEditorTest, AnglesAreShownAsDecimalDegrees)
{
    makeBoard(assembly.get());
    const auto* field = qobject_cast<const Widgets::FractionSpinBoxRW*>(ui().mSpinBoxVerAngle);
    ASSERT_NE(field, nullptr) << "the library's own field while the program installs none";
    EXPECT_FALSE(field->isImperial());
    EXPECT_EQ(ui().mSpinBoxVerAngle->decimals(), 3);
    // The range stops short of 90°, where the tangent that makes the offset has no bound; at 89°
    // it is already about 57 times the width.
    EXPECT_DOUBLE_EQ(ui().mSpinBoxVerAngle->minimum(), -89.0);
    EXPECT_DOUBLE_EQ(ui().mSpinBoxVerAngle->maximum(), 89.0);
}

TEST_F(SlantingEditorTest, ArcZeroesAndDisablesTheHorizontalAngleAndBothTrims)
{
    makeBoard(assembly.get());
    editor->setCapturedPoint(1);
    panel().onPointSelected();
    // The angle and the trim are set first, so that the zeroing and the disabling by the arc
    // option have something to act on.
    type(ui().mSpinBoxHorAngle, QStringLiteral("10"));
    ui().mCheckBoxTrimEdges->setChecked(true);
    EXPECT_TRUE(ui().mCheckBoxTrimSelEdgeOpDir->isEnabled());
    ui().mCheckBoxArcSlanting->setChecked(true);
    EXPECT_DOUBLE_EQ(ui().mSpinBoxHorAngle->value(), 0.0);
    EXPECT_FALSE(ui().mSpinBoxHorAngle->isEnabled());
    EXPECT_FALSE(ui().mCheckBoxTrimEdges->isEnabled());
    // This option hangs on the one above it: with trim edges disabled it must be disabled as well.
    EXPECT_FALSE(ui().mCheckBoxTrimSelEdgeOpDir->isEnabled());
    // The options reach the editor as soon as they are ticked, without Apply.
    EXPECT_TRUE(editor->arcSlanting());
}

TEST_F(SlantingEditorTest, TrimOppositeIsEnabledOnlyWhileTrimEdgesIsCheckedAndEnabled)
{
    makeBoard(assembly.get());
    editor->setCapturedPoint(1);
    panel().onPointSelected();
    // Trim edges starts out unchecked, so the dependent option is disabled before anything is
    // clicked.
    EXPECT_FALSE(ui().mCheckBoxTrimSelEdgeOpDir->isEnabled());
    ui().mCheckBoxTrimEdges->setChecked(true);
    EXPECT_TRUE(ui().mCheckBoxTrimSelEdgeOpDir->isEnabled());
    EXPECT_TRUE(editor->trimEdges());
    ui().mCheckBoxTrimEdges->setChecked(false);
    EXPECT_FALSE(ui().mCheckBoxTrimSelEdgeOpDir->isEnabled());
}

TEST_F(SlantingEditorTest, ResetOnAnUnslantedBoardOnlyZeroesTheFields)
{
    makeBoard(assembly.get());
    editor->setCapturedPoint(1);
    panel().onPointSelected();
    // Typed but not applied, so the board has no slant to take back and the reset concerns the
    // field alone.
    type(ui().mSpinBoxVerAngle, QStringLiteral("12"));
    QTest::mouseClick(ui().mBtnReset, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(ui().mSpinBoxVerAngle->value(), 0.0);
    EXPECT_TRUE(emitted.empty());
}

TEST_F(SlantingEditorTest, ApplyOnAnotherEdgeOfASlantedBoardAsksFirstAndCancelKeepsTheBoard)
{
    makeBoard(assembly.get());
    editor->setCapturedPoint(1);
    panel().onPointSelected();
    type(ui().mSpinBoxVerAngle, QStringLiteral("20"));
    // Nothing is asked this time, since an unslanted board never needs a reset. The question comes
    // with the second Apply, which is for another edge and has an offset.
    panel().onApplyClicked();
    ASSERT_EQ(emitted.size(), 1u);
    const Ogre::Vector3 slanted = board->getDimensions();

    editor->setCapturedPoint(2);
    panel().onPointSelected();
    type(ui().mSpinBoxVerAngle, QStringLiteral("10"));
    // The prepared answer to the next question, here a cancel. It has to be in place before Apply,
    // which asks while it runs.
    messages.answers = {false};
    panel().onApplyClicked();

    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].title, "Warning");
    EXPECT_EQ(messages.asked[0].text, "Board was already slanted.\nSlanting other edge will reset the board and "
                                      "will apply slanting on the selected edge");
    // Still the one slant from the first Apply: a cancel neither resets the board nor applies the
    // new edge.
    EXPECT_EQ(emitted.size(), 1u);
    EXPECT_EQ(board->slantParameters().side, 1);
    EXPECT_EQ(board->getDimensions(), slanted);
}

struct LabelRow
{
    const char* name;
    Board::BoardOrientation orientation;
    int edge;
    const char* horizontal;
    const char* vertical;
};

class AngleLabels : public SlantingEditorTest, public ::testing::WithParamInterface<LabelRow>
{
};

TEST_P(AngleLabels, NameTheFieldsByOrientationAndEdge)
{
    makeBoard(assembly.get(), GetParam().orientation, Ogre::Vector3(100, 50, 20));
    // An edge of -1 stands for no captured edge, and both labels are then empty.
    editor->setCapturedPoint(GetParam().edge);
    panel().updateLabels();
    EXPECT_EQ(ui().mLabelHorAngle->text(), GetParam().horizontal);
    EXPECT_EQ(ui().mLabelVerAngle->text(), GetParam().vertical);
}

// In the rows with an edge, the vertical label depends on the orientation alone, while the
// horizontal one changes with the edge too: edges 0 and 2 of a flat board share Left-Right, edge 1
// has Front-Back.
INSTANTIATE_TEST_SUITE_P(
    Table, AngleLabels,
    ::testing::Values(
        LabelRow{"Flat0", Board::ThicknessAlongZ, 0, "Left-Right Slant", "Bottom-Top Slant"},
        LabelRow{"Flat1", Board::ThicknessAlongZ, 1, "Front-Back Slant", "Bottom-Top Slant"},
        LabelRow{"Flat2", Board::ThicknessAlongZ, 2, "Left-Right Slant", "Bottom-Top Slant"},
        LabelRow{"Side0", Board::ThicknessAlongX, 0, "Bottom-Top Slant", "Left-Right Slant"},
        LabelRow{"Side3", Board::ThicknessAlongX, 3, "Front-Back Slant", "Left-Right Slant"},
        LabelRow{"Back0", Board::ThicknessAlongY, 0, "Left-Right Slant", "Front-Back Slant"},
        LabelRow{"Back1", Board::ThicknessAlongY, 1, "Bottom-Top Slant", "Front-Back Slant"},
        LabelRow{"NoEdge", Board::ThicknessAlongZ, -1, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
