// The board panel on a project read back from its database: titles, edits as one undo step
// keeping what the panel does not show, the rename question, the actions and add to library.

#include "FieldEntries.h"
#include "LoadedProjectFixture.h"
#include "PanelCaptions.h"
#include "ScriptedLibraryDialog.h"

#include "FoldoutWidget.h"
#include "Forms/AddToLibrarySupport.h"
#include "Forms/BoardForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Shell/ApplicationSettings.h"
#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"

#include "Model/CAssembly.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CSlantingData.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "commands/CActionInfo.h"
#include "commands/DimLineActionDetails.h"
#include "commands/ProjectEditModes.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The fixture opens the panel on board 0 of the loaded assembly. Tests that edit through the panel
// read the result back through currentBoard(), because the board pointer is just the item that was
// current when the test began and need not be the one that holds the edit.
class BoardPanel : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        // getBoardByNumber takes the id by reference; the position 0 is what picks the board, and
        // the id that comes back is not used here.
        int id = -1;
        board = loadedBase()->getBoardByNumber(0, id);
        ASSERT_NE(board, nullptr);
        board->setRotAngleX(0);
        // Cost, display and the auxiliary entry "maker" = 7 are marks that a size edit has to
        // carry over. TypedSizeReachesTheBoardAsOneUndoStepKeepingTheRest checks the same three
        // values after the edit.
        board->setCost(true);
        board->setDisplay(true);
        board->addAuxiliaryData("maker", 7);
        // The board becomes the current item before the form is built, so the form opens on it.
        // addBoard, which runs when the panel already exists, has to emit a model change instead.
        model()->setCurrentItem(board);
        panel = std::make_unique<BoardForm>(nullptr, eBoardInAssembly);
        // As tall as the dock's scroll area makes it for its width: a window keeps the height it
        // opened with, which would squeeze the panel's wrapped lines (its reasons, its actions).
        panel->resize(panel->sizeHint().width(), kPanelHeight);
        // The panel has to be really shown: isVisible() on a child is false while its window is
        // hidden, and several tests judge sections and reason lines by it.
        panel->show();
    }

    // Each level of the panel's layouts takes its new height on a turn of its own.
    static void settleLayouts()
    {
        for (int turn = 0; turn < kLayoutLevels; ++turn)
            QApplication::processEvents();
    }

    static constexpr int kPanelHeight = 1400;
    static constexpr int kLayoutLevels = 8;

    void TearDown() override
    {
        // The panel goes first, while the model and controller it works on still stand; the base
        // fixture is torn down last.
        panel.reset();
        // The dialog factory is a static setting that outlives the test. StoringInTheLibrary
        // installs one that holds a reference to a local string, so it must not remain for the
        // next test.
        AddToLibrarySupport::setDialogFactory(nullptr);
        LoadedProjectFixture::TearDown();
    }

    // Presses a button found by its object name. A failed ASSERT leaves just this helper, not the
    // calling test, which goes on with its next line. A disabled button gets no click, which
    // WithoutABoardThePanelIsDisabled makes use of.
    void click(const char* name) const
    {
        auto* button = panel->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Replaces a field's content the way a user does: focus, select the old text, type over it,
    // Return to commit. The selection is made for spin boxes and line edits; in another kind of
    // widget the text would join what is there. An empty text types nothing and so leaves the old
    // content standing.
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
            spin->selectAll();
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Looks under the size and location widget and gives null when no field has that name, so a
    // misspelt name shows up as a crash in the caller and not as a failed expectation.
    CalculatorSpinBox* sizeField(const char* name) const
    {
        return panel->getDimLocWidget()->findChild<CalculatorSpinBox*>(name);
    }

    // Null when the current item is not a board, for example when it is the assembly itself.
    CBoard* currentBoard() const { return dynamic_cast<CBoard*>(model()->getCurrentItem()); }

    // A board made as the dialogs make one (its outline is its size's rectangle), added to the
    // assembly and shown in the panel.
    CBoard* addBoard(const char* name, const geometry::Vec3& origin, CSlantingData* slant = nullptr)
    {
        // The new board is handed to the assembly by insertBoard below and is not deleted by the
        // test.
        auto* added = new CBoard;
        added->setName(name);
        // The size is fixed at 18 x 400 x 300 along x, y and z; tests that use this helper rely on
        // those numbers, such as the width of 400 that a refused edit returns to.
        added->setAABB(origin, {18, 400, 300}, eHeight, 0, nullptr, nullptr);
        if (slant)
            added->setSlantingData(slant);
        loadedBase()->insertBoard(added, -1);
        model()->setCurrentItem(added);
        // The board is inserted without a command, so the panel must be told of it here. It also
        // means the undo list is still empty afterwards, and a test can read isUndoAvailable() as
        // "the panel applied something".
        controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
        return added;
    }

    CBoard* board = nullptr;
    std::unique_ptr<BoardForm> panel;
};

} // namespace

TEST_F(BoardPanel, TitleFollowsTheBoardType)
{
    // The three hardware places share one title, while a board's title tells an assembly, a door
    // and a drawer apart.
    const std::pair<eElementChangeSource, const char*> cases[] = {
        {eBoardInAssembly, "Board"},          {eBoardInDoor, "Door Board"},
        {eBoardInDrawer, "Drawer Board"},     {eBoardInHardware, "Hardware Item"},
        {eBoardInHardwareInDoor, "Hardware Item"}, {eBoardInHardwareInDrawer, "Hardware Item"}};
    for (const auto& [type, title] : cases) {
        panel->setBoardType(type);
        EXPECT_EQ(panel->windowTitle().toStdString(), title) << type;
    }
}

TEST_F(BoardPanel, TheNameIsHeadedOnce)
{
    const QStringList captions = visibleCaptions(*panel);
    ASSERT_FALSE(captions.isEmpty());
    // The name's caption must be the first one visible as well as the single one with that text;
    // the joined list is printed to show where a second one came from.
    EXPECT_EQ(captions.front(), "Board Name");
    EXPECT_EQ(captions.count("Board Name"), 1) << captions.join(" | ").toStdString();
}

TEST_F(BoardPanel, SectionsFoldWithTheirTitlesAndStartOpenOrClosed)
{
    // For each section: the foldout's object name, its title, whether it starts open, and a widget
    // inside it whose visibility must agree with that state.
    const struct
    {
        const char* name;
        const char* title;
        bool open;
        const char* content;
    } sections[] = {{"orientationFoldoutWidget", "Orientation", false, "orientationWidget"},
                    {"dimensionsFoldoutWidget", "Size & Location", true, "sizeAndLocationWidget"},
                    {"materialFoldoutWidget", "Material", false, "materialWidget"},
                    {"actionsFoldoutWidget", "Actions", true, "deleteButton"},
                    {"notesFoldoutWidget", "Notes", false, "notesWidget"}};
    for (const auto& section : sections) {
        auto* foldout = panel->findChild<FoldoutWidget*>(section.name);
        ASSERT_NE(foldout, nullptr) << section.name;
        EXPECT_EQ(foldout->getTitle().toStdString(), section.title);
        EXPECT_EQ(foldout->isOpen(), section.open) << section.name;
        auto* content = foldout->findChild<QWidget*>(section.content);
        ASSERT_NE(content, nullptr) << section.content;
        // The content is checked apart from isOpen(), so a foldout that reports itself closed but
        // still shows its widgets fails.
        EXPECT_EQ(content->isVisible(), section.open) << section.content;
    }
    auto* notes = panel->findChild<FoldoutWidget*>("notesFoldoutWidget");
    // The click lands on the first label found in the foldout, its title. Notes starts closed
    // according to the table, so one click must open it.
    QTest::mouseClick(notes->findChild<QLabel*>(), Qt::LeftButton);
    EXPECT_TRUE(notes->findChild<QWidget*>("notesWidget")->isVisible());
}

TEST_F(BoardPanel, DimensionModeRecordsGreyThePanelWhileADrawingIsOpen)
{
    // Builds a dimension mode record for one view. The same view can be sent with different
    // actions, which separates the effect of the action from that of the view.
    const auto record = [](int view, ActionDetails::eActionType action) {
        auto details = std::make_shared<DimLineActionDetails>(eDimensionMode, action);
        details->viewNumber = view;
        return CActionInfo(eDimensionMode, details);
    };
    model()->setCurrentLevel(eAssemblyLevel);
    CAssembly* assembly = loadedBase();
    const int drawing = assembly->insertDimensionDrawing(new CDimensionDrawing, -1);

    // The array is indexed by view number and holds the id of the drawing open there; -1 stands
    // for none. It is set directly, so the panel learns of it through the record that follows.
    assembly->openDrawingPerView[2] = drawing;
    panel->Update({record(2, ActionDetails::eSelectionAction)});
    EXPECT_TRUE(panel->isEnabled()) << "a record other than an update changed the panel";
    panel->Update({record(2, ActionDetails::eUpdateAction)});
    EXPECT_FALSE(panel->isEnabled());

    assembly->openDrawingPerView[2] = -1;
    panel->Update({record(2, ActionDetails::eUpdateAction)});
    EXPECT_TRUE(panel->isEnabled());
    // A view number outside the layout counts as a view with a drawing open.
    panel->Update({record(10, ActionDetails::eUpdateAction)});
    EXPECT_FALSE(panel->isEnabled());

    // With no current assembly there is nothing to look the view up in, and the panel must stay
    // grey even for view 2, which had no drawing open a moment ago.
    model()->getCurrentProject()->assemblies().setCurrentId(-1);
    panel->Update({record(2, ActionDetails::eUpdateAction)});
    EXPECT_FALSE(panel->isEnabled());
}

TEST_F(BoardPanel, NameOfAnotherBoardAsksToRenameNoAppliesNothingYesAppliesTheUniqueName)
{
    // A second board that already owns the name "Shelf", so that typing it for the first board
    // clashes.
    auto* other = new CBoard;
    other->setName("Shelf");
    other->setDimensions({18, 560, 540});
    loadedBase()->insertBoard(other, -1);
    auto* name = panel->findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
    ASSERT_NE(name, nullptr);

    // An answer is the index of the button to press. The buttons are checked below to be "No",
    // "Yes", so 0 declines and 1 accepts; a change of their order would turn the two halves of the
    // test around.
    prompt->answers = {0};
    typeInto(name, "Shelf");
    EXPECT_EQ(currentBoard()->getName(), "Side");
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].buttons, QStringList({"No", "Yes"}));

    prompt->answers = {1};
    // After "No" the field still reads "Shelf". Taking off the last letter and typing it again
    // gives the same text as a fresh edit, so Return asks a second time.
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, "f");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(prompt->questions.size(), 2u);
    // The unique name's exact form is left open: it must differ from the clashing name and from
    // the old one, and the field must show the name that was really applied.
    EXPECT_NE(currentBoard()->getName(), "Shelf");
    EXPECT_NE(currentBoard()->getName(), "Side");
    EXPECT_EQ(name->text().toStdString(), currentBoard()->getName());
}

// Select all, type "Shelf two", Return: one undo step, and so the stored row after a save.
TEST_F(BoardPanel, ATypedNameIsOneUndoStepAppliedOnReturn)
{
    auto* name = panel->findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
    ASSERT_NE(name, nullptr);
    const int steps = controller->commandCounter();
    // The first save puts the old name in the database, so its absence after the second save
    // proves that the row was changed. The quotes in the searched text match a whole stored value,
    // not a part of a longer one.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_TRUE(databaseDump().contains("'Side'"));
    typeInto(name, "Shelf two");
    EXPECT_EQ(currentBoard()->getName(), "Shelf two");
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_TRUE(databaseDump().contains("'Shelf two'"));
    EXPECT_FALSE(databaseDump().contains("'Side'"));

    controller->Undo(false);
    EXPECT_EQ(currentBoard()->getName(), "Side") << "one undo gives the old name back whole";
    EXPECT_EQ(name->text(), "Side");
    // An empty undo list after a single undo shows that typing nine letters and pressing Return
    // did not leave a step per key.
    EXPECT_FALSE(controller->isUndoAvailable());
}

// A note an older version let in: up to the shown bound whole and editable; past it the start
// and its length, read-only, and an edit of the board keeps the note whole.
TEST_F(BoardPanel, ANoteKeptFromAnOlderVersionIsShownWithinBoundsAndKeptWhole)
{
    auto* notes = panel->findChild<QWidget*>("notesWidget")->findChild<QTextEdit*>("textEdit");
    ASSERT_NE(notes, nullptr);
    // 70000 characters must still be shown whole and stay editable, which holds as long as the
    // shown bound is not below that number.
    const std::string note(70000, 'N');
    currentBoard()->setBoardNotes(note);
    controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
    EXPECT_FALSE(notes->isReadOnly());
    EXPECT_EQ(notes->toPlainText().toStdString(), note);

    // Seven characters longer than the bound, with an ending unlike the rest: if "the end" turns
    // up in the field, the text was not cut where it should be.
    const std::string kept = std::string(EditLimits::kMaxShownNoteLength, 'K') + "the end";
    currentBoard()->setBoardNotes(kept);
    controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
    EXPECT_TRUE(notes->isReadOnly());
    const QString shown = notes->toPlainText();
    EXPECT_TRUE(shown.startsWith(QString(EditLimits::kMaxShownNoteLength, 'K') + "…"));
    EXPECT_FALSE(shown.contains("the end"));
    // The closing line gives the full length first and the shown length second, so with this note
    // the two numbers differ by 7.
    EXPECT_TRUE(shown.endsWith(QString("[This note holds %1 characters; its first %2 are shown. It is kept whole and "
                                       "cannot be edited here.]")
                                   .arg(kept.size())
                                   .arg(EditLimits::kMaxShownNoteLength)))
        << shown.right(200).toStdString();

    // The name is edited because the note field now holds shortened text: if applying the name
    // also wrote that field back, the stored note would lose its end.
    typeInto(panel->findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit"), "Shelf two");
    ASSERT_EQ(currentBoard()->getName(), "Shelf two");
    EXPECT_EQ(currentBoard()->getBoardNotes(), kept) << "the note was changed by an edit of the board";
}

TEST_F(BoardPanel, CloneAndMirrorAndDeleteAreOneUndoStepEach)
{
    for (const char* action : {"cloneButton", "cloneAndMirrorButton", "deleteButton"}) {
        const std::string before = dump();
        int id = -1;
        // The action before this one and its undo may have left another item current, so board 0
        // is selected again and Revert() loads it into the panel before the click.
        model()->setCurrentItem(loadedBase()->getBoardByNumber(0, id));
        panel->Revert();
        click(action);
        EXPECT_NE(dump(), before) << action;
        controller->Undo(false);
        EXPECT_FALSE(controller->isUndoAvailable()) << action;
        int second = -1;
        // The loaded assembly has a single board. After the undo, position 1 must be empty again,
        // which covers the two clone actions, and position 0 filled, which covers delete.
        EXPECT_EQ(loadedBase()->getBoardByNumber(1, second), nullptr) << action;
        EXPECT_NE(loadedBase()->getBoardByNumber(0, id), nullptr) << action;
    }
}

TEST_F(BoardPanel, CloneStaysOnTheBoardAndBecomesCurrent)
{
    click("cloneButton");
    CBoard* copy = currentBoard();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, board);
    // The copy lies exactly on its source, without an offset. What tells them apart here is the
    // pointer, compared above.
    EXPECT_EQ(copy->getCoordinates(), board->getCoordinates());
    EXPECT_EQ(copy->getDimensions(), board->getDimensions());
}

TEST_F(BoardPanel, SlantEditModeGreysTheActionsAndDeleteDoesNothing)
{
    // The flag belongs to the project's edit modes and is set behind the panel's back; the Update
    // record makes the panel look at it.
    ProjectEditModes::of(*model()->getCurrentProject()).slantingEditMode = true;
    panel->Update({CActionInfo(eSlantingEditMode)});
    EXPECT_FALSE(panel->findChild<QPushButton*>("deleteButton")->isEnabled());
    EXPECT_FALSE(panel->findChild<QPushButton*>("cloneButton")->isEnabled());
    const std::string before = dump();
    // Called directly, past the greyed button, because the action can be reached without it: the
    // delete itself has to respect the mode. Equal dumps show that nothing in the model moved.
    panel->ItemDeleteAction();
    EXPECT_EQ(dump(), before);
    ProjectEditModes::of(*model()->getCurrentProject()).slantingEditMode = false;
}

TEST_F(BoardPanel, DetailsEntersTheBoardWithItSelectedAsOneCommand)
{
    click("detailsButton");
    EXPECT_EQ(model()->getCurrentLevel(), eBoardInAssemblyLevel);
    // Entering the board changes both the level and the selection. One undo must take back the
    // level and leave no further step.
    controller->Undo(false);
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_NE(model()->getCurrentLevel(), eBoardInAssemblyLevel);
}

TEST_F(BoardPanel, WithoutABoardThePanelIsDisabled)
{
    // The assembly is the current item now, so the panel has no board to work on. Its buttons are
    // disabled along with it, and the click below must not produce a command.
    model()->setCurrentItem(loadedBase());
    panel->Update({CActionInfo(eAllItems)});
    EXPECT_FALSE(panel->isEnabled());
    click("cloneAndMirrorButton");
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(BoardPanel, StoringInTheLibrary)
{
    // The clone belongs to this test and is lent to storeBoard by reference, so the library must
    // take what it needs during the call.
    std::unique_ptr<IBoard> owned(board->clone(true, false));
    IBoard& copy = *owned;
    QString shown;
    int stored = 0;
    connections.push_back(
        QObject::connect(controller, &IController::standartsChangedSignal, [&stored] { ++stored; }));
    // The scripted dialog closes with result 0, which is QDialog's rejected, and further down with
    // 1, accepted. The string shown receives the name the dialog was offered.
    AddToLibrarySupport::setDialogFactory(
        [&shown](QWidget*) { return std::make_unique<ScriptedLibraryDialog>(0, shown); });
    EXPECT_FALSE(AddToLibrarySupport::storeBoard(panel.get(), copy));
    EXPECT_EQ(stored, 0) << "a cancelled dialog stored the board";

    AddToLibrarySupport::setDialogFactory(
        [&shown](QWidget*) { return std::make_unique<ScriptedLibraryDialog>(1, shown); });
    // Emptied so that the count of one below covers just the message of this successful store.
    prompt->notes.clear();
    EXPECT_TRUE(AddToLibrarySupport::storeBoard(panel.get(), copy));
    EXPECT_EQ(stored, 1);
    ASSERT_EQ(prompt->notes.size(), 1u);
    // The message must carry the name as the dialog gave it back, with " kept" at its end, and not
    // the name it was offered.
    EXPECT_EQ(prompt->notes[0].text,
              QString("This Board is successfully saved to Library and has a name %1").arg(shown + " kept"));
}

namespace {

// A size typed into its field, then made to hold by recalculating the row's high position
// (a typed size alone leaves its row disagreeing, and the widget applies only agreeing rows).
struct SizeRow
{
    const char* field;
    const char* recalculate;
    // Index into x, y, z: the table below pairs height with 0, width with 1 and depth with 2.
    int axis;
    bool projectRelative;
};

class BoardPanelSize : public BoardPanel, public ::testing::WithParamInterface<SizeRow>
{
protected:
    void SetUp() override
    {
        // User settings are pointed at a temporary folder before a settings object is made, so the
        // orientation written below does not end up among the settings of whoever runs the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        if (GetParam().projectRelative) {
            // The orientation is set before BoardPanel::SetUp() builds the panel, so the panel
            // starts with it. Rows in the board's own frame leave the pointer null.
            settings = std::make_unique<ApplicationSettings>();
            settings->setProjectRelativeOrientation(true);
        }
        BoardPanel::SetUp();
    }

    void TearDown() override
    {
        BoardPanel::TearDown();
        // Released after the panel is gone, the reverse of the order in SetUp().
        settings.reset();
    }

    QTemporaryDir settingsFolder;
    std::unique_ptr<ApplicationSettings> settings;
};

// 0 gives x and 1 gives y; any other index falls through to z.
double axisOf(const geometry::Vec3& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

} // namespace

TEST_P(BoardPanelSize, TypedSizeReachesTheBoardAsOneUndoStepKeepingTheRest)
{
    const SizeRow& row = GetParam();
    board = currentBoard();
    // Without a turn about z the three size fields match the x, y and z of the dimensions in both
    // orientation modes, so one table of axes serves both.
    board->setRotAngleZ(0);
    const geometry::Vec3 before = board->getDimensions();
    const geometry::Vec3 where = board->getCoordinates();
    typeInto(sizeField(row.field), "12");
    // The row no longer agrees: nothing is applied until its high position is recalculated.
    auto* recalculate = panel->getDimLocWidget()->findChild<QPushButton*>(row.recalculate);
    // The green button is the panel's hint that pressing it makes the row agree again.
    EXPECT_EQ(recalculate->styleSheet(), "background: green; color: white;");
    EXPECT_EQ(currentBoard()->getDimensions(), before);
    EXPECT_FALSE(controller->isUndoAvailable());
    // The high position becomes the low one plus 12. The low side stays, which is why the
    // coordinates are expected unchanged on the edited axis too.
    QTest::mouseClick(recalculate, Qt::LeftButton);

    board = currentBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_DOUBLE_EQ(axisOf(board->getDimensions(), row.axis), 12);
    // The condition covers the first expectation alone: the two untyped sizes must stay, while the
    // position is compared on all three axes.
    for (int other = 0; other < 3; ++other) {
        if (other != row.axis)
            EXPECT_DOUBLE_EQ(axisOf(board->getDimensions(), other), axisOf(before, other));
        EXPECT_DOUBLE_EQ(axisOf(board->getCoordinates(), other), axisOf(where, other));
    }
    EXPECT_TRUE(board->getCost());
    EXPECT_TRUE(board->getDisplay());
    EXPECT_EQ(board->getAuxiliaryData("maker").toInt(), 7);
    EXPECT_EQ(sizeField(row.field)->value(), 12);

    controller->Undo(false);
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_EQ(currentBoard()->getDimensions(), before);
}

INSTANTIATE_TEST_SUITE_P(Fields, BoardPanelSize,
                         ::testing::Values(SizeRow{"doubleSpinBoxHeight", "pushButtonTop", 0, false},
                                           SizeRow{"doubleSpinBoxWidth", "pushButtonRight", 1, false},
                                           SizeRow{"doubleSpinBoxDepth", "pushButtonBack", 2, false},
                                           SizeRow{"doubleSpinBoxHeight", "pushButtonTop", 0, true},
                                           SizeRow{"doubleSpinBoxWidth", "pushButtonRight", 1, true},
                                           SizeRow{"doubleSpinBoxDepth", "pushButtonBack", 2, true}),
                         [](const auto& info) {
                             // "doubleSpinBox" is 13 letters long, so "doubleSpinBoxHeight" gives
                             // "Height" and the case is named HeightOwnFrame or
                             // HeightProjectRelative. The suffix is needed, as the same field
                             // appears twice and test names must be unique.
                             return std::string(info.param.field).substr(13) +
                                    (info.param.projectRelative ? "ProjectRelative" : "OwnFrame");
                         });

namespace {

// A text typed into the board's width in an inches project, then the Right field recalculated
// so that the row agrees and the panel applies it.
struct WidthEntry
{
    const char* name;
    const char* text;
    std::optional<double> applied; // the board's new width; empty when nothing is applied
    QString refusalAtField;        // empty when the field takes the text
};

class BoardPanelWidthEntry : public BoardPanel, public ::testing::WithParamInterface<WidthEntry>
{
protected:
    void SetUp() override
    {
        BoardPanel::SetUp();
        // The units are changed on the project directly, after the panel was built; Revert() makes
        // the fields read the board again under the new units. The typed number is the model's
        // number: "19" gives a width of 19.
        model()->getCurrentProject()->setUnits(eUnits::eImperial);
        panel->Revert();
        // The panel is also the connection's context object, so the connection ends with it.
        // Messages other than errors are passed over.
        QObject::connect(panel.get(), &AbstractDockablePanelForm::writeMessageSignal, panel.get(),
                         [this](Messaging::MessageType type, const QString&, const QString& text) {
                             if (type == Messaging::Error)
                                 errorLines.push_back(text);
                         });
    }

    QStringList errorLines;
};

// The expected text comes from the spin box's own function, so a change of its wording does not
// break the table.
QString notALength(const char* text)
{
    return FractionSpinBox::notALengthMessage(QString::fromUtf8(text));
}

} // namespace

TEST_P(BoardPanelWidthEntry, ALengthIsAppliedAnythingElseLeavesTheModelsValueShown)
{
    const WidthEntry& entry = GetParam();
    const geometry::Vec3 before = currentBoard()->getDimensions();
    CalculatorSpinBox* width = sizeField("doubleSpinBoxWidth");
    width->setFocus();
    width->selectAll();
    // The field is emptied with a key press of its own and not through typeInto, because the Empty
    // entry types nothing: without the Delete the old 18 would simply be committed again.
    QTest::keyClick(width, Qt::Key_Delete);
    QTest::keyClicks(width, QString::fromUtf8(entry.text));
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(width->refusal(), entry.refusalAtField);
    if (!entry.refusalAtField.isEmpty()) {
        // Said in a line right under the field's row, which stays until the text is edited.
        const std::optional<int> gap = reasonGap(*width);
        ASSERT_TRUE(gap.has_value()) << "the reason is shown in the panel";
        EXPECT_GE(*gap, 0);
        EXPECT_LE(*gap, 2 * width->height()) << "the reason is beside its field";
    }
    // Pressed for refused texts as well: recalculating the row must not bring a refused text into
    // the model.
    QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonRight"), Qt::LeftButton);

    const double widthNow = currentBoard()->getDimensions().y;
    if (entry.applied) {
        EXPECT_DOUBLE_EQ(widthNow, *entry.applied);
        EXPECT_TRUE(errorLines.isEmpty()) << errorLines.join('\n').toStdString();
        EXPECT_DOUBLE_EQ(width->value(), *entry.applied);
        return;
    }
    EXPECT_EQ(currentBoard()->getDimensions(), before);
    EXPECT_FALSE(controller->isUndoAvailable());
    // Every field holds the board as the model has it; a refused text stays in sight with its
    // reason.
    EXPECT_DOUBLE_EQ(width->value(), 18);
    // "99999999" is taken by the field and turned down by the model, so the text goes back to
    // "18". "abc" is turned down by the field itself and stays in sight, although value() is
    // already 18 again.
    EXPECT_EQ(width->text(), entry.refusalAtField.isEmpty() ? QStringLiteral("18") : QString::fromUtf8(entry.text));
    // The row must add up again, with Right at Left plus 18, and not keep a position worked out
    // from the refused width.
    EXPECT_EQ(sizeField("doubleSpinBoxRight")->value(), sizeField("doubleSpinBoxLeft")->value() + 18);
    // The reason is shown where the text was refused, or in the panel's messages when the
    // field took it and the model did not.
    if (entry.refusalAtField.isEmpty())
        EXPECT_FALSE(errorLines.isEmpty());
    else
        EXPECT_TRUE(errorLines.isEmpty()) << errorLines.join('\n').toStdString();
}

// Three kinds of entry: an applied value ("3/4" gives 0.75, "1 1/2" gives 1.5), a refusal at the
// field, and WiderThanItsAssembly, which has neither because the field accepts the number and the
// model does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoardPanelWidthEntry,
    ::testing::Values(WidthEntry{"Whole", "19", 19, {}}, WidthEntry{"Fraction", "3/4", 0.75, {}},
                      WidthEntry{"MixedNumber", "1 1/2", 1.5, {}},
                      // A number past the table of limits' largest length is told that bound.
                      WidthEntry{"Exponent", "1e308", std::nullopt, QStringLiteral("The length must be at most 999999999.999999.")},
                      WidthEntry{"WiderThanItsAssembly", "99999999", std::nullopt, {}},
                      WidthEntry{"Letters", "abc", std::nullopt, notALength("abc")},
                      WidthEntry{"Negative", "-5", std::nullopt, FractionSpinBox::negativeMessage()},
                      WidthEntry{"Empty", "", std::nullopt, FractionSpinBox::emptyMessage()},
                      WidthEntry{"ZeroDenominator", "1/0", std::nullopt, notALength("1/0")}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A size typed that leaves its row not adding up: the row's reason line says what to do, in the
// words its buttons read, right under that row, and goes once the row is mended.
struct RowReason
{
    const char* name;
    const char* field;
    const char* typed;
    const char* reason;
    const char* mend; // the button that makes the row add up; null when only typing does
    const char* slider; // the row's slider, right under the row's fields and its reason
};

// The first three rows follow one pattern with their own captions. ZeroWidth has no mending
// button: the size itself is out of range, and moving a side would not cure that.
const RowReason kRowReasons[] = {
    {"Height", "doubleSpinBoxHeight", "12",
     "\"Top\" is not \"Bottom\" plus \"Height\". Choose the side that stays: press \"Top\" to keep \"Bottom\", or "
     "\"Bottom\" to keep \"Top\"; \"Height\" keeps both sides.",
     "pushButtonTop", "heightSlider"},
    {"Width", "doubleSpinBoxWidth", "12",
     "\"Right\" is not \"Left\" plus \"Width\". Choose the side that stays: press \"Right\" to keep \"Left\", or "
     "\"Left\" to keep \"Right\"; \"Width\" keeps both sides.",
     "pushButtonRight", "widthSlider"},
    {"Thickness", "doubleSpinBoxDepth", "12",
     "\"Back\" is not \"Front\" plus \"Thickness\". Choose the side that stays: press \"Back\" to keep \"Front\", "
     "or \"Front\" to keep \"Back\"; \"Thickness\" keeps both sides.",
     "pushButtonBack", "depthSlider"},
    {"ZeroWidth", "doubleSpinBoxWidth", "0", "\"Width\" must be more than 0: type a size above 0.", nullptr, "widthSlider"},
};

class BoardPanelRowReason : public BoardPanel, public ::testing::WithParamInterface<RowReason>
{
protected:
    QLabel* reasonLine() const { return panel->getDimLocWidget()->findChild<QLabel*>("refusalReasonLine"); }

    // The line stands between the row's fields and the row's slider.
    void expectBetween(const QWidget* field, const char* sliderName) const
    {
        // The positions are meaningful once the layouts have made room for the line that has just
        // appeared.
        settleLayouts();
        const QWidget* window = field->window();
        const auto* slider = panel->getDimLocWidget()->findChild<QWidget*>(sliderName);
        ASSERT_NE(slider, nullptr) << sliderName;
        // All three widgets are mapped to the same window, as their own coordinates start in
        // different parents. One pixel of overlap is allowed on both sides: under a field ending
        // at 124 the line may start at 123.
        const int top = reasonLine()->mapTo(window, QPoint()).y();
        EXPECT_GE(top, field->mapTo(window, QPoint(0, field->height())).y() - 1) << "under the row";
        EXPECT_LE(top + reasonLine()->height(), slider->mapTo(window, QPoint()).y() + 1)
            << "right under it, before the row's slider";
    }
};

} // namespace

TEST_P(BoardPanelRowReason, SaysWhatToDoUnderItsRowAndGoesWhenTheRowIsMended)
{
    const RowReason& row = GetParam();
    board = currentBoard();
    // The table calls the depth row "Thickness", a caption that depends on the board's thickness
    // direction. The direction is set on the model directly, so the panel has to be told before
    // its texts are compared.
    board->setBoardThicknessDirection(eDepth);
    controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
    const geometry::Vec3 before = currentBoard()->getDimensions();
    CalculatorSpinBox* field = sizeField(row.field);
    typeInto(field, QString::fromLatin1(row.typed));

    QLabel* line = reasonLine();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible()) << "a row that does not add up says why";
    EXPECT_EQ(line->text(), QString::fromUtf8(row.reason));
    expectBetween(field, row.slider);
    // A row that does not add up must leave the model alone; the text in the field is the user's,
    // not yet the board's.
    EXPECT_EQ(currentBoard()->getDimensions(), before);
    if (!row.mend)
        return;

    // Each mending button recalculates the high side, for example Top as Bottom plus 12, after
    // which the row agrees and is applied at once.
    QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>(row.mend), Qt::LeftButton);
    EXPECT_FALSE(line->isVisible()) << "the reason goes with the fault";
    EXPECT_TRUE(controller->isUndoAvailable()) << "the mended row is applied";
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardPanelRowReason, ::testing::ValuesIn(kRowReasons),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused text in one row keeps its reason under that row while another row is edited.
TEST_F(BoardPanel, AReasonStaysUnderTheRowItSpeaksOf)
{
    CalculatorSpinBox* depth = sizeField("doubleSpinBoxDepth");
    CalculatorSpinBox* width = sizeField("doubleSpinBoxWidth");
    typeInto(depth, "abc");
    const double widthNow = width->value();
    // The width's own value is typed back, so its row is edited last and still adds up. The sole
    // reason left to show is the one for the thickness row.
    typeInto(width, width->textFromValue(widthNow));

    auto* line = panel->getDimLocWidget()->findChild<QLabel*>("refusalReasonLine");
    ASSERT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), notALength("abc"));
    settleLayouts();
    const int top = line->mapTo(panel.get(), QPoint()).y();
    EXPECT_GE(top, depth->mapTo(panel.get(), QPoint(0, depth->height())).y() - 1);
    EXPECT_LE(top + line->height(),
              panel->getDimLocWidget()->findChild<QWidget*>("depthSlider")->mapTo(panel.get(), QPoint()).y() + 1)
        << "under the thickness row, not under the width row edited last";
    EXPECT_EQ(depth->text(), "abc");
}

namespace {

class BoardPanelEdit : public BoardPanel
{
protected:
    // Types a height and presses "Top", which moves the top to the bottom plus that height.
    // Without the press the row would disagree and nothing would be applied.
    void typeHeight(const char* value)
    {
        typeInto(sizeField("doubleSpinBoxHeight"), value);
        QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonTop"), Qt::LeftButton);
    }

    // Counts by exact text, since the prompt may hold other notes. The list is not emptied between
    // edits, so the number is a running total for the test.
    std::size_t attributeWarnings() const
    {
        return static_cast<std::size_t>(std::count_if(prompt->notes.begin(), prompt->notes.end(), [](const auto& note) {
            return note.text == "Warning: This board has attributes and changing its size may have unexpected results.";
        }));
    }
};

TEST_F(BoardPanelEdit, ASizeEditKeepsTheBoardsColourAndDynamicTexture)
{
    board->setColor(QColor(10, 20, 30));
    board->setDynamicTexture(true);
    // Colour and texture flag were set on the model directly; the panel is told before the edit,
    // so it works from a board that has them.
    controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
    const geometry::Vec3 before = board->getDimensions();
    typeHeight("12");

    CBoard* edited = currentBoard();
    ASSERT_NE(edited, nullptr);
    // Stops the test if the size did not change, because the kept colour and texture would then
    // prove nothing.
    ASSERT_NE(edited->getDimensions(), before) << "the edit was applied";
    EXPECT_EQ(edited->getColor(), QColor(10, 20, 30));
    EXPECT_TRUE(edited->hasDynamicTexture());
}

// A turned board's panel shows its own sides; a size edit applies the panel's box back, so the
// other sides, the place and the rotation stay as they were.
TEST_F(BoardPanelEdit, ATurnedBoardsSizeEditKeepsItsOtherSidesPlaceAndRotation)
{
    board = addBoard("Turned", {300, 300, 100});
    // A quarter turn about z lays the 18 side and the 400 side along each other's axes and leaves
    // depth where it was. Typing a depth therefore puts the other two at risk.
    board->setRotAngleZ(90);
    controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
    const geometry::Vec3 place = board->getCoordinates();
    typeInto(sizeField("doubleSpinBoxDepth"), "250");
    QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonBack"), Qt::LeftButton);

    CBoard* applied = currentBoard();
    ASSERT_NE(applied, nullptr);
    // The size is given in the board's own order. A box written back without undoing the turn
    // would come out with 18 and 400 exchanged.
    EXPECT_EQ(applied->getDimensions(), (geometry::Vec3{18, 400, 250}));
    EXPECT_EQ(applied->getCoordinates(), place);
    EXPECT_DOUBLE_EQ(applied->getRotAngleZ(), 90);
}

// A slanted board cannot be made narrower than its slant: the size is refused with a warning,
// the fields go back to the board and nothing reaches the model.
TEST_F(BoardPanelEdit, ASlantedBoardRefusesASizeShorterThanItsSlant)
{
    auto* slant = new CSlantingData;
    slant->setIndexSide(0x100);
    // The slant takes 100 of the 400 wide board, so the width of 50 typed below is less than the
    // slant needs.
    slant->setHorizontalOffset(100);
    // The slant's box has the same size as the one addBoard gives the board.
    slant->setAABB({0, 0, 0}, {18, 400, 300});
    CBoard* slanted = addBoard("Slanted", {0, 0, 0}, slant);
    const geometry::Vec3 before = slanted->getDimensions();

    typeInto(sizeField("doubleSpinBoxWidth"), "50");
    QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonRight"), Qt::LeftButton);

    EXPECT_EQ(currentBoard()->getDimensions(), before);
    EXPECT_FALSE(controller->isUndoAvailable());
    // The refused 50 does not stay in the field, unlike a text the field itself cannot read: the
    // width shows the board's 400 again.
    EXPECT_DOUBLE_EQ(sizeField("doubleSpinBoxWidth")->value(), 400);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "Unable to resize: Invalid board size");
}

// A tenon or tongue on an edge reaches past the board: the position slider across that edge
// leaves room for it, at the low end for edges facing right and down, at the high end for the
// others.
struct TenonEdge
{
    int quadrant;
    // The type numbers in the table are 3 for a tenon and 4 for a tongue.
    int joineryType;
    int lowDelta;  // millimetres the low end moves
    int highDelta; // millimetres the high end moves
};

// The position sliders move in thousandths of a millimetre.
constexpr int kStepsPerMillimetre = 1000;

class BoardPanelTenon : public BoardPanel, public ::testing::WithParamInterface<TenonEdge>
{
protected:
    // Lists the lowest and highest value of each slider in the order findChildren meets them. The
    // widget tree is the same before and after the joinery is added, so equal indexes mean the
    // same slider.
    static std::vector<std::pair<int, int>> sliderRanges(QWidget& sizes)
    {
        std::vector<std::pair<int, int>> ranges;
        for (QSlider* slider : sizes.findChildren<QSlider*>())
            ranges.emplace_back(slider->minimum(), slider->maximum());
        return ranges;
    }
};

TEST_P(BoardPanelTenon, ThePositionSliderLeavesRoomForTheJoineryOnTheEdge)
{
    const TenonEdge& c = GetParam();
    CBoard* plain = addBoard("Rail", {0, 100, 100});
    // Taken before the edge gets its joinery: the test compares changes and needs no knowledge of
    // the ranges themselves.
    const auto without = sliderRanges(*panel->getDimLocWidget());

    CEdge* edge = nullptr;
    // The order list holds edge ids first; an id without an edge is passed over. If several edges
    // face the quadrant, the last one is used.
    for (const auto& entry : plain->edgeOrder()) {
        CEdge* candidate = plain->getEdgeByID(entry.first);
        if (candidate && candidate->getDirectionQuadrant() == c.quadrant)
            edge = candidate;
    }
    ASSERT_NE(edge, nullptr) << "no edge faces quadrant " << c.quadrant;
    auto* joinery = new CJoinery;
    joinery->setJoineryType(c.joineryType);
    // Three different numbers, so it shows which one counts: the sliders must move by the 10, not
    // by the 6 or the 20.
    joinery->setDimension({10, 6, 20});
    edge->setJoinery(joinery);
    controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
    const auto with = sliderRanges(*panel->getDimLocWidget());

    ASSERT_EQ(with.size(), without.size());
    int changed = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i])
            continue;
        ++changed;
        // The table is in millimetres and the sliders in steps. For {0, 3, 10, 0} the low end
        // rises by 10000 and the high end stays; for {1, 3, 0, -10} the high end drops by 10000
        // instead.
        EXPECT_EQ(with[i].first - without[i].first, c.lowDelta * kStepsPerMillimetre) << "slider " << i;
        EXPECT_EQ(with[i].second - without[i].second, c.highDelta * kStepsPerMillimetre) << "slider " << i;
    }
    // Without this count the loop would pass even if no slider had moved at all.
    EXPECT_EQ(changed, 1) << "exactly the slider across the edge";
}

INSTANTIATE_TEST_SUITE_P(Edges, BoardPanelTenon,
                         ::testing::Values(TenonEdge{0, 3, 10, 0}, TenonEdge{1, 3, 0, -10}, TenonEdge{2, 3, 0, -10},
                                           TenonEdge{3, 3, 10, 0}, TenonEdge{0, 4, 10, 0}, TenonEdge{2, 4, 0, -10}),
                         [](const auto& info) {
                             // Gives names such as TenonQuadrant0 and TongueQuadrant2. A type
                             // other than 3 reads as a tongue, so a new kind of joinery in the
                             // table needs a name of its own here.
                             return std::string(info.param.joineryType == 3 ? "Tenon" : "Tongue") + "Quadrant" +
                                    std::to_string(info.param.quadrant);
                         });

// A size change of a board with attributes warns that the result may surprise; a plain board's
// does not.
TEST_F(BoardPanelEdit, ASizeChangeOfABoardWithAHoleWarnsOfItsAttributes)
{
    CBoard* plain = addBoard("Plain", {0, 0, 0});
    // The first half is about a board without attributes, so the starting board is checked before
    // its resize is expected to be silent.
    ASSERT_FALSE(plain->isShaped());
    typeHeight("20");
    EXPECT_EQ(attributeWarnings(), 0u) << "a plain board";

    int id = -1;
    auto* hole = new CHole;
    hole->setHoleType(eRoundHole);
    hole->setDiameter(8);
    hole->setDepthVal(5);
    // The board is read again because the resize above came in between; the hole has to sit on the
    // board that is now current.
    currentBoard()->getSurfaceByNumber(0, id)->insertHole(hole, -1);
    controller->emitModelChanged({CActionInfo(eBoardInAssembly)});
    // 22 and not 20 again, so that this is a real change of size. The total of 1 below then
    // belongs to this edit, as the first one added none.
    typeHeight("22");
    EXPECT_EQ(attributeWarnings(), 1u);
}

} // namespace
