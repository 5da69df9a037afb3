// Dimension drawings in the main views: new drawings and their lines, close without saving,
// save, save as, the view-type switch, two views apart, the hidden-boards texts and the
// drawing previews.

#include "DrawingsFixture.h"
#include "KeptPicture.h"

#include "MainView/DimensionPreviewRenderer.h"
#include "MainView/ViewUtils.h"
#include "Overlay/OgreDimensionOverlayElement.h"

#include "Model/CDimensionLine.h"
#include "commands/ActionDetails.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"

#include <QSignalSpy>

namespace {

using render::DimensionItem;

// This empty class gives the plain tests a suite name of their own. GoogleTest requires one
// fixture class per suite name, so the tests that need a different set-up or parameters use other
// classes derived from DrawingsTest.
class Drawings : public DrawingsTest
{
};

// Two records are compared throughout: the lines stored in the model's drawing (linesOf) and the
// lines held by the view's dimension tool (tool(1).lines). Closing without a save has to empty the
// tool and remove the drawing itself, because the drawing too was inserted after the last saved
// state.
TEST_F(Drawings, ANewDrawingWithTwoLinesClosedUnsavedLeavesNothingInOneUndoStep)
{
    const int before = controller->commandCounter();
    form->onInsertDimDrawing(1);
    ASSERT_EQ(drawings().dimensionDrawings().size(), 1);
    // openIn gives the id of the drawing open in a view, or -1 when there is none, as the checks
    // after the close show.
    const int id = openIn(1);
    ASSERT_NE(drawing(id), nullptr);
    EXPECT_TRUE(perspective()->isDimensioningMode());
    // isVisibleTo(form) tells whether the tool bar would show if the form did, so the check does
    // not depend on the form being on screen.
    EXPECT_TRUE(toolbar(1).isVisibleTo(form.get()));
    // IsDimensionEntered gives false while the view has a drawing open and true again after the
    // close, so it reads the opposite way to isDimensioningMode.
    EXPECT_FALSE(IsDimensionEntered(model(), 1));
    EXPECT_EQ(tool(1).parentType, render::OgreEngine::OT_PROJECT);

    // The second argument of drawLine becomes the line's carry-over, which other tests read back
    // to tell one line from another.
    drawLine(1, 20);
    drawLine(1, 30);
    EXPECT_EQ(linesOf(id), 2);
    EXPECT_EQ(tool(1).lines.size(), 2u);

    toolbar(1).close();
    EXPECT_EQ(drawings().dimensionDrawings().size(), 0);
    EXPECT_EQ(openIn(1), -1);
    EXPECT_FALSE(perspective()->isDimensioningMode());
    EXPECT_FALSE(toolbar(1).isVisibleTo(form.get()));
    EXPECT_TRUE(tool(1).lines.empty());
    EXPECT_TRUE(IsDimensionEntered(model(), 1));
    EXPECT_EQ(form->openDimensionModes(), 0);

    // The four commands and the one that took them back: undoing that one brings all back.
    EXPECT_EQ(controller->commandCounter(), before + 5);
    controller->Undo(false);
    ASSERT_EQ(drawings().dimensionDrawings().size(), 1);
    EXPECT_EQ(linesOf(openIn(1)), 2);
}

// The saved line has carry-over 20 and the later one 40. Closing goes back to the state at the
// save, so one line is left and its value of 20 proves that it is the saved one.
TEST_F(Drawings, ClosingAfterASaveUndoesOnlyTheLaterLineAndLeavesTheMode)
{
    const int id = storedDrawing("Front", 1);
    form->onOpenDimMode(1, id, false);
    ASSERT_EQ(openIn(1), id);
    drawLine(1, 20);
    // The second argument of notifySaveDimension separates the two kinds of save: false is a plain
    // save, true a save as. A plain save takes the present state as the one a later close returns
    // to.
    emit tool(1).notifications.notifySaveDimension(1, false);
    drawLine(1, 40);
    ASSERT_EQ(linesOf(id), 2);

    toolbar(1).close();
    ASSERT_EQ(linesOf(id), 1);
    // getDimensionLineByNumber takes a position and writes the id of the line found there into its
    // second argument, hence the variable although this test does not read it.
    int lineId = -1;
    EXPECT_DOUBLE_EQ(drawing(id)->getDimensionLineByNumber(0, lineId)->getCarryOver(), 20);
    EXPECT_EQ(drawing(id)->getName(), "Front");
    EXPECT_EQ(openIn(1), -1);
    EXPECT_FALSE(perspective()->isDimensioningMode());
    // Saving a named drawing asks for nothing.
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(Drawings, ClosingOneViewLeavesTheOtherViewsDrawingAndMode)
{
    // The two views used from here on are numbered 1 and 4, not 1 and 2.
    form->setViewNum(2);
    form->onInsertDimDrawing(1);
    form->onInsertDimDrawing(4);
    const int first = openIn(1);
    const int second = openIn(4);
    // One line in the first drawing and two in the second give the drawings different counts, so a
    // mix-up between the views would show in the checks.
    drawLine(1);
    drawLine(4, 10);
    drawLine(4, 50);
    ASSERT_EQ(form->openDimensionModes(), 2);

    toolbar(1).close();
    EXPECT_EQ(drawing(first), nullptr);
    ASSERT_NE(drawing(second), nullptr);
    EXPECT_EQ(openIn(4), second);
    EXPECT_EQ(linesOf(second), 2);
    EXPECT_EQ(tool(4).lines.size(), 2u);
    EXPECT_TRUE(form->layout()->getOgreView(4)->isDimensioningMode());
    EXPECT_TRUE(toolbar(4).isVisibleTo(form.get()));
    // This mode belongs to the layout as a whole, so closing one view's drawing must not end it
    // while another view still has one open.
    EXPECT_TRUE(form->layout()->isShopDrawingMode());
    EXPECT_EQ(form->openDimensionModes(), 1);
}

TEST_F(Drawings, NoToRealyQuitAsksForTheNameAgainAndTheNameIsOneUndoStep)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    drawLine(1);
    // The replies are used in turn: nullopt is a name dialog that was cancelled, the second entry
    // a name that was typed. The accented letters are written as UTF-8 bytes, and the escapes end
    // where they should because the l and v after them are not hexadecimal digits.
    dialogs.names = {std::nullopt, QString::fromUtf8("Front \xC3\xA9l\xC3\xA9vation")};
    // Answers are the index of the button: 0 is Yes and 1 is No. No here means not quitting, so
    // the sequence is name dialog cancelled, question, No, name dialog again, name accepted.
    questions->answers = {1};
    // The counter is read after the drawing and its line exist, so the difference below covers the
    // save alone. The cancelled first dialog adds nothing to it.
    const int before = controller->commandCounter();
    emit tool(1).notifications.notifySaveDimension(1, false);

    ASSERT_EQ(questions->questions.size(), 1);
    EXPECT_EQ(questions->questions[0], "Dimensions saving information: The dimensions has not been saved.\n"
                                       "Realy quit? [Yes/No default 1]");
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].baseName, "");
    EXPECT_EQ(dialogs.requests[0].button, "Save");
    EXPECT_EQ(drawing(id)->getName(), "Front \xC3\xA9l\xC3\xA9vation");
    EXPECT_EQ(controller->commandCounter(), before + 1);
    EXPECT_FALSE(drawing(id)->getPreviewImage().isNull());

    // The save moved the baseline: closing keeps the drawing and its line.
    toolbar(1).close();
    ASSERT_NE(drawing(id), nullptr);
    EXPECT_EQ(linesOf(id), 1);
}

// Yes gives up the save: there is no second name dialog, no name and no command. The state to
// return to is still the one before the drawing was inserted, so the close removes the drawing
// along with its line.
TEST_F(Drawings, YesToRealyQuitLeavesTheDrawingUnnamedAndItsBaselineWhereItWas)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    drawLine(1);
    questions->answers = {0};
    const int before = controller->commandCounter();
    emit tool(1).notifications.notifySaveDimension(1, false);

    EXPECT_EQ(questions->questions.size(), 1);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(drawing(id)->getName(), "");
    EXPECT_EQ(controller->commandCounter(), before);

    toolbar(1).close();
    EXPECT_EQ(drawings().dimensionDrawings().size(), 0);
}

// The original is saved with the line at 20, then gets a second at 40. Save as splits the two
// states: the original goes back to its one saved line, while the copy takes both lines and
// replaces it as the drawing open in the view.
TEST_F(Drawings, SaveAsReturnsTheOriginalToItsSavedStateAndOpensTheCopyWithEveryLine)
{
    const int id = storedDrawing("Front", 1);
    form->onOpenDimMode(1, id, false);
    drawLine(1, 20);
    emit tool(1).notifications.notifySaveDimension(1, false);
    drawLine(1, 40);
    dialogs.names = {QString("Front copy")};
    emit tool(1).notifications.notifySaveDimension(1, true);

    // One request over both saves shows that the plain save of the already named drawing asked for
    // no name, and that the single dialog came from the save as.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].button, "Save As");
    EXPECT_EQ(linesOf(id), 1);
    const int copy = openIn(1);
    ASSERT_NE(copy, id);
    ASSERT_NE(drawing(copy), nullptr);
    EXPECT_EQ(drawing(copy)->getName(), "Front copy");
    EXPECT_EQ(linesOf(copy), 2);
    EXPECT_EQ(tool(1).lines.size(), 2u);
    EXPECT_TRUE(perspective()->isDimensioningMode());
    EXPECT_FALSE(drawing(copy)->getPreviewImage().isNull());

    // The copy counts as saved: closing keeps it whole.
    toolbar(1).close();
    EXPECT_EQ(linesOf(copy), 2);
    EXPECT_EQ(openIn(1), -1);
}

struct SwitchRow
{
    const char* name;
    // The message box button that the tool bar gives back when it is asked whether to save.
    int answer;
    // True when the answer stops the switch, so the view keeps its perspective type and its
    // drawing with the one line.
    bool keepsType;
};

class ViewTypeSwitch : public DrawingsTest, public ::testing::WithParamInterface<SwitchRow>
{
};

// Changing the type of a view with unsaved lines first asks about saving. Cancel must leave the
// type, the drawing and the tool untouched, while No drops the drawing and starts an empty one for
// the new type. Either way the view stays in dimension mode with one drawing open.
TEST_P(ViewTypeSwitch, FollowsTheAnswerToTheSaveQuestion)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    drawLine(1);
    // The answer has to be in place before setView, because the question is put and acted on
    // within that call.
    toolbar(1).saveAnswer = GetParam().answer;
    perspective()->setView(render::View::VT_TOP, true);

    if (GetParam().keepsType) {
        EXPECT_EQ(perspective()->viewType(), render::View::VT_PERSPECTIVE);
        EXPECT_EQ(openIn(1), id);
        EXPECT_EQ(linesOf(id), 1);
        EXPECT_EQ(tool(1).lines.size(), 1u);
    } else {
        // The unsaved drawing went; a new one of the view's new type is open.
        EXPECT_EQ(perspective()->viewType(), render::View::VT_TOP);
        EXPECT_EQ(drawing(id), nullptr);
        // This check guards the lines below, which use the pointer directly: openIn could give -1,
        // for which there is no drawing.
        ASSERT_NE(drawing(openIn(1)), nullptr);
        EXPECT_EQ(drawing(openIn(1))->getViewType(), render::View::VT_TOP);
        EXPECT_EQ(linesOf(openIn(1)), 0);
    }
    EXPECT_TRUE(perspective()->isDimensioningMode());
    EXPECT_EQ(form->openDimensionModes(), 1);
}

// The last argument takes each test's suffix from the row's name, so a failure is reported with
// Cancel or No instead of an index. GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Answers, ViewTypeSwitch,
                         ::testing::Values(SwitchRow{"Cancel", QMessageBox::Cancel, true},
                                           SwitchRow{"No", QMessageBox::No, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The same call is made twice. With no drawings it shows a message and leaves the view closed;
// once a drawing exists and is chosen, the true argument reaches both the tool bar, as show mode,
// and the tool, as read only.
TEST_F(Drawings, AReadOnlyOpenPutsTheToolBarInShowModeAndAnEmptyListOpensNothing)
{
    form->onSelectDimDrawing(1, true);
    EXPECT_EQ(questions->shown, QStringList{"Dimension drawings: List of drawings is empty"});
    EXPECT_EQ(openIn(1), -1);

    const int id = storedDrawing("Front", 1);
    dialogs.listed = 1;
    dialogs.chosen = id;
    form->onSelectDimDrawing(1, true);
    EXPECT_EQ(openIn(1), id);
    EXPECT_TRUE(toolbar(1).showMode);
    EXPECT_TRUE(tool(1).readOnly);
}

// The line is put straight into the model while no view shows the drawing, so what the tool holds
// afterwards can only come from opening it. The start is an edge of the block and the end a vertex
// of the cabinet, which covers two kinds of end in one line.
TEST_F(Drawings, StoredLinesReachTheToolWithTheirEndsWhenTheDrawingOpens)
{
    const int id = storedDrawing("Front", 1);
    auto* line = new CDimensionLine;
    FaceIdentifier edge;
    ASSERT_TRUE(registry().getFace(registry().getItem<render::Object>(blockIdentifier()), 1, eEdge, edge));
    line->setStartPoint(edge, 3);
    line->setEndPoint(cabinet(), 6);
    line->setCarryOver(15);
    // Orientation is stored as a number, and 2 comes back as LO_VERTICAL below.
    line->setPreferredOrientation(2);
    const int lineId = drawing(id)->insertDimensionLine(line, -1);
    // A line whose end names nothing shown stays out of the tool.
    auto* gone = new CDimensionLine;
    // No board has the id 999, so this start cannot be resolved to an object in the view. The line
    // stays in the model but must not reach the tool, which is why one line is expected there and
    // not two.
    gone->setStartPoint(ItemIdentifier(cabinetId, 999, eBoardInAssembly), 0);
    gone->setEndPoint(cabinet(), 0);
    drawing(id)->insertDimensionLine(gone, -1);

    form->onOpenDimMode(1, id, false);
    ASSERT_EQ(tool(1).lines.size(), 1u);
    const FakeDimensioning::Line& shown = tool(1).lines.at(lineId);
    EXPECT_EQ(shown.item.ends[0].kind, DimensionItem::EK_EDGE);
    EXPECT_EQ(shown.item.ends[0].edgeIndex, 1);
    EXPECT_EQ(shown.item.ends[0].object, registry().getItem<render::Object>(blockIdentifier()));
    EXPECT_EQ(shown.item.ends[1].kind, DimensionItem::EK_VERTEX);
    EXPECT_EQ(shown.startVertex, 3);
    EXPECT_EQ(shown.endVertex, 6);
    EXPECT_DOUBLE_EQ(shown.offset, 15);
    EXPECT_EQ(shown.orientation, DimensionItem::LO_VERTICAL);
    EXPECT_FALSE(shown.parentIsBoard);
}

// The tool only sends requests. Each one changes the model, and the change then comes back to the
// tool, so both sides are checked after each step: the offset of 75 and the orientation have to
// match in each.
TEST_F(Drawings, MovingAndDeletingALineReachTheToolAndUndoBringsItBack)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    drawLine(1, 20);
    // The tool keys its lines by the model's line id, so the key of the single line drawn can be
    // used with getDimensionLineByID. After the undo the line must come back under this same id.
    const int lineId = tool(1).lines.begin()->first;

    emit tool(1).notifications.notifyUpdateDimension(1, lineId, 75.0, DimensionItem::LO_HORIZONTAL);
    EXPECT_DOUBLE_EQ(drawing(id)->getDimensionLineByID(lineId)->getCarryOver(), 75);
    EXPECT_EQ(drawing(id)->getDimensionLineByID(lineId)->getPreferredOrientation(), 1);
    EXPECT_DOUBLE_EQ(tool(1).lines.at(lineId).offset, 75);
    EXPECT_EQ(tool(1).lines.at(lineId).orientation, DimensionItem::LO_HORIZONTAL);

    emit tool(1).notifications.notifyDeleteDimLine(1, lineId);
    EXPECT_EQ(linesOf(id), 0);
    EXPECT_TRUE(tool(1).lines.empty());
    controller->Undo(false);
    EXPECT_EQ(linesOf(id), 1);
    EXPECT_EQ(tool(1).lines.count(lineId), 1u);
}

struct OrientationRow
{
    const char* name;
    DimensionItem::LineOrientation drawn;
    // The number kept in the model: 0 for aligned, 1 for horizontal and 2 for vertical. Changing
    // these values would turn the lines of drawings already stored.
    int stored;
    DimensionItem::LineOrientation shown;
};

class LineOrientation : public DrawingsTest, public ::testing::WithParamInterface<OrientationRow>
{
};

// Covers both directions of the conversion: the drawn orientation becomes the stored number on
// insertion, and that number becomes an orientation again when the line is handed to the tool.
TEST_P(LineOrientation, IsStoredAndReadBack)
{
    form->onInsertDimDrawing(1);
    const int id = openIn(1);
    DimensionItem item = cabinetToBlock();
    item.orientation = GetParam().drawn;
    emit tool(1).notifications.notifyInsertDimension(1, item);
    int lineId = -1;
    const CDimensionLine* line = drawing(id)->getDimensionLineByNumber(0, lineId);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getPreferredOrientation(), GetParam().stored);
    EXPECT_EQ(tool(1).lines.at(lineId).orientation, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, LineOrientation,
    ::testing::Values(OrientationRow{"Horizontal", DimensionItem::LO_HORIZONTAL, 1, DimensionItem::LO_HORIZONTAL},
                      OrientationRow{"Vertical", DimensionItem::LO_VERTICAL, 2, DimensionItem::LO_VERTICAL},
                      OrientationRow{"Aligned", DimensionItem::LO_ALIGNED, 0, DimensionItem::LO_ALIGNED}),
    [](const auto& row) { return std::string(row.param.name); });

struct EndRow
{
    const char* name;
    int kind;
    // False replaces the end's object with one the registry does not know; true keeps the valid
    // object, so the fault lies in the hole or the edge index.
    bool withObject;
    int edgeIndex;
};

class UnresolvedEnd : public DrawingsTest, public ::testing::WithParamInterface<EndRow>
{
};

// Starts from an item with two good ends and spoils the second in one way per row. An end that
// cannot be turned into an identifier must stop the insertion before a command is made, so the
// counter stays put as well as the line count.
TEST_P(UnresolvedEnd, StoresNoLine)
{
    form->onInsertDimDrawing(1);
    const int before = controller->commandCounter();
    DimensionItem item = cabinetToBlock();
    render::DimensionItem::End& end = item.ends[1];
    end.kind = GetParam().kind;
    end.hole = nullptr;
    end.edgeIndex = GetParam().edgeIndex;
    // The item holds a plain pointer to this object, so it is created outside the if and lives
    // until the signal has been handled.
    auto unknown = std::make_unique<render::Assembly>(form->renderProject());
    if (!GetParam().withObject)
        end.object = unknown.get();
    emit tool(1).notifications.notifyInsertDimension(1, item);
    EXPECT_EQ(linesOf(openIn(1)), 0);
    EXPECT_EQ(controller->commandCounter(), before);
}

INSTANTIATE_TEST_SUITE_P(Ends, UnresolvedEnd,
                         ::testing::Values(EndRow{"RoundHoleWithoutHole", DimensionItem::EK_ROUND_HOLE, true, -1},
                                           EndRow{"NonRoundHoleWithoutHole", DimensionItem::EK_NON_ROUND_HOLE, true, -1},
                                           EndRow{"NegativeEdge", DimensionItem::EK_EDGE, true, -1},
                                           EndRow{"UnregisteredObject", DimensionItem::EK_VERTEX, false, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

struct HiddenRow
{
    const char* name;
    // The number of boards to insert and hide. It must not exceed four, the number of names the
    // test has to give out.
    int hidden;
    const char* text;
};

class HiddenBoards : public DrawingsTest, public ::testing::WithParamInterface<HiddenRow>
{
};

// Boards are added to the second assembly and hidden, then the text is checked twice: directly
// from GetHiddenBoards, and inside the warning shown when a drawing is opened.
TEST_P(HiddenBoards, AreNamedUpToThreeAndCountedFromFourAndWarnedOfOnOpen)
{
    CAssembly* second = project->getAssemblyByID(secondId);
    const char* names[] = {"Left", "Right", "Shelf", "Back"};
    for (int i = 0; i < GetParam().hidden; ++i)
        ASSERT_TRUE(controller->executeCommand(
            CInsertObjectCommand::create(eBoardInAssembly, names[i], nullptr, ItemIdentifier(secondId, eAssemblyItem)),
            nullptr));
    int id = -1;
    // getBoardByNumber returns null past the last board, which ends the loop. The expected counts
    // hold because the second assembly has no boards besides those inserted here.
    for (int n = 0; second->getBoardByNumber(n, id); ++n)
        second->getBoardByNumber(n, id)->setHidden(true);
    // A board that is shown is not named.
    ASSERT_FALSE(block->isHidden());

    QString text;
    EXPECT_EQ(OgreForm::GetHiddenBoards(text), GetParam().hidden);
    EXPECT_EQ(text, GetParam().text);

    form->onOpenDimMode(1, storedDrawing("Front", 1), false);
    EXPECT_EQ(questions->shown, QStringList{QString("Hidden Boards: You have hidden boards(") + GetParam().text +
                                            "), please print your drawing before exiting"});
}

// Three and four are the two sides of the limit: three hidden boards are listed by name, four are
// given as a number alone.
INSTANTIATE_TEST_SUITE_P(Counts, HiddenBoards,
                         ::testing::Values(HiddenRow{"Three", 3, "Hidden: Left, Right, Shelf"},
                                           HiddenRow{"Four", 4, "Hidden: 4 boards"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Drawings, APreviewRendersAtOneHundredSquareAndLeavesNoUndoStep)
{
    const int id = storedDrawing("Front", 1);
    const int before = controller->commandCounter();
    drawing(id)->updatePreviewImage();
    const QPixmap preview = drawing(id)->getPreviewImage();
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.size(), QSize(100, 100));
    EXPECT_EQ(controller->commandCounter(), before);
    // Nothing to undo also means that storedDrawing itself leaves no step behind, so a step found
    // here would come from the preview.
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_FALSE(controller->isRedoAvailable());
    // The copy it was drawn with has gone, and no view is left in dimension mode.
    EXPECT_EQ(drawings().dimensionDrawings().size(), 1);
    EXPECT_EQ(form->openDimensionModes(), 0);
    // The view at index kCellCount is the one previews are rendered in. It has to be back at
    // VT_IMAGE once the picture is made.
    EXPECT_EQ(form->layout()->getOgreView(OgreViewLayout::kCellCount)->viewType(), render::View::VT_IMAGE);
}

// The views with their overlay layers, as in the program.
class DrawingsWithLayers : public DrawingsTest
{
protected:
    void SetUp() override
    {
        // Set before the base set-up so that the views it builds get real title layers. The tests
        // of this class reach the dimension element through such a layer.
        fakeTools.realTitles = true;
        DrawingsTest::SetUp();
    }
};

// The preview is drawn with the image view's own dimension element, so its style has to be put
// back afterwards. The five values set here all differ, so a value restored into the wrong
// property would show. The font name is not set by the test and must still be the initial one.
TEST_F(DrawingsWithLayers, APreviewLeavesTheDimensionStyleAsItFoundIt)
{
    const int id = storedDrawing("Front", 1);
    render::OgreView* image = form->layout()->getOgreView(OgreViewLayout::kCellCount);
    auto* layer = dynamic_cast<render::OgreViewTitle*>(image->titleOverlay());
    ASSERT_NE(layer, nullptr);
    render::OgreDimensionOverlayElement* element = layer->dimensionElement();
    element->setArrowSize(21);
    element->setLineWidth(4);
    element->setExtendBeyondDimLine(9);
    element->setTextOffset(3);
    element->setCharHeight(19);
    drawing(id)->updatePreviewImage();
    // Without a picture the unchanged style below would prove nothing.
    ASSERT_FALSE(drawing(id)->getPreviewImage().isNull());
    EXPECT_EQ(element->getArrowSize(), 21);
    EXPECT_EQ(element->getLineWidth(), 4);
    EXPECT_EQ(element->getExtendBeyondDimLine(), 9);
    EXPECT_EQ(element->getTextOffset(), 3);
    EXPECT_FLOAT_EQ(element->getCharHeight(), 19.0f);
    EXPECT_EQ(element->getFontName(), "BlueHighway");
}

TEST_F(Drawings, ABatchOfItemChangesRefreshesEachPreviewOnceOutOfTheHistory)
{
    const int id = storedDrawing("Front", 1);
    render::OgreView* image = form->layout()->getOgreView(OgreViewLayout::kCellCount);
    int typeSwitches = 0;
    // Counts type changes of the image view as a measure of renders: one render gives two, to the
    // drawing's type and back to VT_IMAGE.
    QObject::connect(image, &render::OgreView::viewChanged, image, [&typeSwitches](render::ViewActionData data) {
        typeSwitches += data.kind == render::ViewActionData::ViewTypeChange ? 1 : 0;
    });
    auto update = std::make_shared<ActionDetails>();
    update->setIdentifier(blockIdentifier());
    update->actionType = ActionDetails::eUpdateAction;
    // The same change is sent twice in one batch. A render per entry would give four type
    // switches; two show that the drawing was rendered once.
    controller->emitModelChanged({CActionInfo(eBoardInAssembly, update), CActionInfo(eBoardInAssembly, update)});

    // Each render turns the image view to the drawing's type and back.
    EXPECT_EQ(typeSwitches, 2);
    EXPECT_EQ(drawing(id)->getPreviewImage().size(), QSize(100, 100));
    EXPECT_FALSE(drawing(id)->isSilentUpdate());
    EXPECT_FALSE(controller->isUndoAvailable());

    // With automatic updating off, the change causes no render and the count stays at 2. Turning
    // it on again renders the preview once without a further change, which brings the count to 4.
    form->setAutoUpdateAllDimDrawings(false);
    controller->emitModelChanged({CActionInfo(eBoardInAssembly, update)});
    EXPECT_EQ(typeSwitches, 2);
    form->setAutoUpdateAllDimDrawings(true);
    EXPECT_EQ(typeSwitches, 4);
}

// A perspective view has no plane rectangle to zoom to: the picture of its drawing frames the
// target as the view does without one.
TEST_F(DrawingsWithLayers, APerspectiveDrawingsPreviewShowsItsTargetsBoards)
{
    const int id = storedDrawing("Perspective", 1);
    ASSERT_EQ(drawing(id)->getViewType(), render::View::VT_PERSPECTIVE);
    drawing(id)->updatePreviewImage();
    const QImage preview = drawing(id)->getPreviewImage().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(preview.size(), QSize(100, 100));

    // Where the boards are: the image view showing the same target with no drawing open.
    render::OgreView* image = form->layout()->getOgreView(OgreViewLayout::kCellCount);
    render::Object* target = perspective()->getViewTarget();
    ASSERT_NE(target, nullptr);
    // Taking the default background of the preview's own picture settings gives both images the
    // same empty colour, which the pixel comparison relies on.
    const QColor background = DimensionPreviewRenderer::Picture().background;
    image->setView(render::View::VT_PERSPECTIVE, false);
    ASSERT_TRUE(ViewUtils::target(*image, target));
    image->resize(preview.width(), preview.height(), true);
    QPixmap plain;
    image->render(plain, target, static_cast<float>(background.redF()), static_cast<float>(background.greenF()),
                  static_cast<float>(background.blueF()), preview.width(), preview.height(), false, true);
    image->resetViewMode();
    image->setView(render::View::VT_IMAGE, false);
    const QImage boards = plain.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(boards.size(), preview.size());

    // The background as the render gives it, not as the colour's fractions would round.
    const QRgb empty = boards.pixel(0, 0);
    int boardPixels = 0;
    int shownPixels = 0;
    // A pixel counts as board where the plain picture differs from the background. The preview
    // must differ from it at the same places, but the colours are not compared, so dimension
    // graphics or shading may differ.
    for (int y = 0; y < boards.height(); ++y)
        for (int x = 0; x < boards.width(); ++x)
            if (boards.pixel(x, y) != empty) {
                ++boardPixels;
                shownPixels += preview.pixel(x, y) != empty ? 1 : 0;
            }
    // More than 100 of the 10,000 pixels must be boards; otherwise the equality below could pass
    // with zero on both sides.
    ASSERT_GT(boardPixels, 100) << "the target fills part of the picture";
    EXPECT_EQ(shownPixels, boardPixels);
}

// The previews one item change refreshes, for drawings of each kind, pixel for pixel against
// the pictures kept in fixtures/ from before they were drawn faster. PV_WRITE_PICTURES writes
// them instead.
TEST_F(DrawingsWithLayers, RefreshedPreviewsShowThePixelsTheyShowedBefore)
{
    // Drawings of the first view seen from each side and in perspective, one in wireframe.
    std::vector<int> ids;
    // The order of the types decides which kept picture each drawing is compared with: perspective
    // is preview-1, front 2, top 3 and left 4. The left one, being last, is also the one set to
    // wireframe.
    for (const render::View::ViewType type : {render::View::VT_PERSPECTIVE, render::View::VT_FRONT,
                                              render::View::VT_TOP, render::View::VT_LEFT}) {
        ids.push_back(storedDrawing("Side", 1));
        drawing(ids.back())->setViewType(type);
    }
    drawing(ids.back())->setWireframe(true);
    auto update = std::make_shared<ActionDetails>();
    update->setIdentifier(blockIdentifier());
    update->actionType = ActionDetails::eUpdateAction;
    controller->emitModelChanged({CActionInfo(eBoardInAssembly, update)});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const QString name = QStringLiteral("%1/fixtures/preview-%2.png").arg(PV_TEST_DATA_DIR).arg(i + 1);
        const QImage shown = drawing(ids[i])->getPreviewImage().toImage();
        ASSERT_FALSE(shown.isNull()) << i;
        // A mismatch does not stop the loop, so one run reports each picture that differs.
        EXPECT_TRUE(showsTheKeptPicture(shown, name)) << name.toStdString();
    }
}

// A list in which drawings of one target and type follow each other, with a print rectangle,
// wireframe among them and a second view showing the cabinet alone, against the pictures kept in
// fixtures/ from before such a list was drawn faster.
TEST_F(DrawingsWithLayers, PreviewsOfAListOfDrawingsShowThePixelsTheyShowedBefore)
{
    render::OgreView* second = form->layout()->getOgreView(2);
    ASSERT_TRUE(ViewUtils::target(*second, registry().getItem<render::Object>(cabinet())));
    struct Case
    {
        int view;
        render::View::ViewType type;
        bool wireframe;
        // An empty rectangle means that the drawing has no print area set.
        QRectF printRect;
    };
    // Given as x, y, width and height, so it spans -100 to 700 across and -100 to 600 upwards or
    // downwards.
    const QRectF front(-100, -100, 800, 700);
    // The order is part of the test. Neighbours share target and type but differ in wireframe or
    // print rectangle, so a setting carried over from one drawing to the next would show; the last
    // case returns to the first view after the second. Positions also name the files: the fifth
    // case, front without a rectangle, is list-preview-5.png.
    const std::vector<Case> cases = {
        {1, render::View::VT_PERSPECTIVE, false, {}}, {1, render::View::VT_PERSPECTIVE, true, {}},
        {1, render::View::VT_PERSPECTIVE, false, {}}, {1, render::View::VT_FRONT, false, front},
        {1, render::View::VT_FRONT, false, {}},       {1, render::View::VT_FRONT, true, front},
        {1, render::View::VT_TOP, true, {}},          {1, render::View::VT_TOP, false, {}},
        {2, render::View::VT_PERSPECTIVE, false, {}}, {2, render::View::VT_PERSPECTIVE, false, {}},
        {2, render::View::VT_RIGHT, false, {}},       {1, render::View::VT_PERSPECTIVE, false, {}},
    };
    std::vector<int> ids;
    for (const Case& each : cases) {
        ids.push_back(storedDrawing("List", each.view));
        drawing(ids.back())->setViewType(each.type);
        drawing(ids.back())->setWireframe(each.wireframe);
        drawing(ids.back())->setPrintRect(each.printRect);
    }
    auto update = std::make_shared<ActionDetails>();
    update->setIdentifier(blockIdentifier());
    update->actionType = ActionDetails::eUpdateAction;
    render::OgreView* image = form->layout()->getOgreView(OgreViewLayout::kCellCount);
    const auto expectPictures = [&](const char* kind) {
        // Twice: the second list starts from where the first left the image view.
        for (int round = 0; round < 2; ++round) {
            // One change to the block refreshes the whole list, drawings of both views included.
            controller->emitModelChanged({CActionInfo(eBoardInAssembly, update)});
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const QString name =
                    QStringLiteral("%1/fixtures/%2-%3.png").arg(PV_TEST_DATA_DIR).arg(kind).arg(i + 1);
                const QImage shown = drawing(ids[i])->getPreviewImage().toImage();
                ASSERT_FALSE(shown.isNull()) << i;
                EXPECT_TRUE(showsTheKeptPicture(shown, name)) << round << " " << name.toStdString();
            }
        }
        EXPECT_EQ(image->viewType(), render::View::VT_IMAGE);
    };
    expectPictures("list-preview");
    // The image view had no target before the list, so the targets it took on for rendering must
    // be gone again.
    EXPECT_EQ(image->getViewTarget(), nullptr);
    // An image view with a target of its own keeps the camera of each kind of target it turned to.
    render::Object* project = perspective()->getViewTarget();
    ASSERT_TRUE(ViewUtils::target(*image, project));
    // Uses a second set of kept pictures, since the image view now starts from a target of its
    // own. That target must still be set after both rounds.
    expectPictures("list-preview-targeted");
    EXPECT_EQ(image->getViewTarget(), project);
}

// The request goes from the tool bar's signal through the form to the dialogs, which count it. No
// drawing needs to be open for it.
TEST_F(Drawings, ShopDrawingsRunFromTheToolBar)
{
    emit toolbar(1).notifyPrintDim(render::View::VT_FRONT, 1);
    EXPECT_EQ(dialogs.shopDrawings, 1);
}

} // namespace
