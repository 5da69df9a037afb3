// Typed edits: lengths checked axis by axis and applied by a header click, several rows as one
// undo step, unit texts, names with the rename question, keys, and refused edits.

#include "LengthEntries.h"
#include "SheetsFixture.h"

#include "Widgets/FractionSpinBox.h"
#include "Widgets/Spreadsheet/SpreadsheetRoles.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "ui/widgets/CBlinker.h"

#include <QLineEdit>
#include <QTimerEvent>
#include <QTimer>

using namespace sheets;

namespace {


// The mark is read from the model's header data, not from painted pixels. A section without the
// role returns an invalid QVariant, which toBool turns into false, so an unmarked header and one
// that never set the role read the same.
bool headerMarked(QAbstractItemView* view, int section)
{
    return view->model()->headerData(section, Qt::Horizontal, kHeaderHighlightRole).toBool();
}

} // namespace

// Return only stores the typed width in the row and marks the two other cells of the axis. The
// board changes when a header click picks which of them to recompute. Here Left is 0 and Width
// 600, so the click on Right gives 0 + 600 = 600 and makes the single command.
TEST_F(SheetsFixture, AWidthMarksItsAxisUntilTheRightHeaderMakesItAddUp)
{
    openShop();
    click(tree(), kTop, col::width);
    // Counted before typing, so the check after Return covers both the keystrokes and the commit.
    const int before = steps();
    type("600");
    press(Qt::Key_Return);
    EXPECT_EQ(steps(), before) << "the axis does not add up: nothing applied";
    EXPECT_EQ(textOf(tree(), kTop, col::width), "600");
    EXPECT_FALSE(rowOf(tree(), kTop)->cell(SHCell::eLeftCell)->isValid());
    EXPECT_FALSE(rowOf(tree(), kTop)->cell(SHCell::eRightCell)->isValid());
    EXPECT_TRUE(rowOf(tree(), kTop)->cell(SHCell::eWidthCell)->isValid());
    EXPECT_EQ(cellOf(tree(), kTop, col::right).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // The two marked headers are the cells that may be recomputed. Width is unmarked because it
    // holds the value just typed.
    EXPECT_TRUE(headerMarked(tree(), col::left));
    EXPECT_TRUE(headerMarked(tree(), col::right));
    EXPECT_FALSE(headerMarked(tree(), col::width));
    EXPECT_EQ(tree()->currentIndex(), cellOf(tree(), kTop, col::width)) << "Enter keeps the cell current";

    clickHeader(tree(), col::right);
    EXPECT_EQ(steps(), before + 1) << "one command";
    EXPECT_DOUBLE_EQ(boardOf(kTop)->getDimensions().y, 600);
    EXPECT_EQ(textOf(tree(), kTop, col::right), "600");
    EXPECT_FALSE(headerMarked(tree(), col::left));
    EXPECT_TRUE(rowOf(tree(), kTop)->cell(SHCell::eRightCell)->isValid());
    EXPECT_DOUBLE_EQ(rowOf(tree(), kTop)->getValue(SHCell::eRightCell), 600) << "Right = Left + 600";

    controller->Undo(false);
    EXPECT_DOUBLE_EQ(boardOf(kTop)->getDimensions().y, 18);
    EXPECT_EQ(textOf(tree(), kTop, col::width), "18");
    controller->Redo();
    // The reopen follows Redo, so the width read next comes from the saved file and must be the
    // redone 600, not the 18 that Undo had put back.
    saveAndReopen();
    EXPECT_DOUBLE_EQ(boardOf(kTop)->getDimensions().y, 600);
    EXPECT_EQ(textOf(tree(), kTop, col::width), "600");
}

// The row starts with Left 5, Width 18 and Right 23. With 2 typed into Right, a click on Width
// would have to give 2 - 5 = -3, so the click ends in a warning and the axis stays marked.
TEST_F(SheetsFixture, AWidthHeaderClickWithRightBelowLeftWarnsAndAppliesNothing)
{
    openShop();
    click(tree(), kSide, col::right);
    type("2");
    press(Qt::Key_Return);
    // Taken after Return, so the comparison below isolates the header click.
    const int before = steps();
    clickHeader(tree(), col::width);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text,
              "\"Width\" recalculation gives not positive value.\n \"Left\" has to be less than \"Right\"");
    EXPECT_EQ(steps(), before);
    EXPECT_DOUBLE_EQ(boardOf(kSide)->getDimensions().y, 18);
    EXPECT_FALSE(rowOf(tree(), kSide)->cell(SHCell::eLeftCell)->isValid()) << "still marked";
}

// The typed text reaches each selected row as a preview, and Return marks each of the rows. The
// click on Right then changes five boards in one command, so a single Undo must restore widths
// that differed before, such as 18 and 400.
TEST_F(SheetsFixture, AWidthTypedIntoFiveRowsIsOneUndoStep)
{
    openShop();
    const ItemIdentifier rows[] = {kSide, kTop, kPanel, kBottom, kShelf};
    click(tree(), rows[0], col::width);
    // The first click selects one cell and the Ctrl clicks add to it. The last one, on kShelf, is
    // the current cell and therefore holds the editor.
    for (int i = 1; i < 5; ++i)
        click(tree(), rows[i], col::width, Qt::ControlModifier);
    const int before = steps();
    type("300");
    // Stops at four because the fifth row is the one being edited; its text is in the editor, not
    // in a preview.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(textOf(tree(), rows[i], col::width), "300") << "the other cells preview the typed value";
    EXPECT_EQ(steps(), before) << "no command while typing";
    press(Qt::Key_Return);
    EXPECT_EQ(steps(), before);
    for (const ItemIdentifier& row : rows)
        EXPECT_FALSE(rowOf(tree(), row)->cell(SHCell::eRightCell)->isValid()) << "every row marked";

    clickHeader(tree(), col::right);
    EXPECT_EQ(steps(), before + 1) << "five boards, one step";
    for (const ItemIdentifier& row : rows)
        EXPECT_DOUBLE_EQ(boardOf(row)->getDimensions().y, 300);
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(boardOf(kSide)->getDimensions().y, 18);
    EXPECT_DOUBLE_EQ(boardOf(kPanel)->getDimensions().y, 400);
}

// The two rows start with different widths, so restoring both proves that each row gets its own
// text back and not a shared one. Right stays valid because a preview that is dropped must not
// mark the axis.
TEST_F(SheetsFixture, EscapePutsThePreviewedTextsBack)
{
    openShop();
    click(tree(), kSide, col::width);
    click(tree(), kPanel, col::width, Qt::ControlModifier);
    type("300");
    EXPECT_EQ(textOf(tree(), kSide, col::width), "300");
    press(Qt::Key_Escape);
    EXPECT_EQ(textOf(tree(), kSide, col::width), "18");
    EXPECT_EQ(textOf(tree(), kPanel, col::width), "400");
    EXPECT_TRUE(rowOf(tree(), kSide)->cell(SHCell::eRightCell)->isValid());
}

// One typed value would go to Left, Width and Right of the same row, and 9 + 9 = 9 cannot hold. No
// editor may open then, so the keystroke leaves Right at 23.
TEST_F(SheetsFixture, AWholeAxisOfOneRowOpensNoEditor)
{
    openShop();
    click(tree(), kSide, col::left);
    click(tree(), kSide, col::width, Qt::ControlModifier);
    click(tree(), kSide, col::right, Qt::ControlModifier);
    type("9");
    // Two checks for the same thing: no widget sits on the current cell, and no spin box has the
    // focus anywhere in the application.
    EXPECT_EQ(tree()->indexWidget(tree()->currentIndex()), nullptr);
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(textOf(tree(), kSide, col::right), "23");
}

struct LengthRow
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    eUnits units;
    const char* typed;
    // In the project's own unit: 23 1/2 is kept as 23.5 in an imperial project, and no conversion
    // to millimetres takes place.
    double stored;
    const char* shown;
};

class TypedLengths : public SheetsFixture, public ::testing::WithParamInterface<LengthRow>
{
};

// Each row runs the full path: text into the editor, Return to store it in the row, header click
// to apply it to the board. The stored number and the text made from it are checked apart, since
// either can be wrong alone.
TEST_P(TypedLengths, AreStoredAndShownInTheProjectsUnits)
{
    const LengthRow& row = GetParam();
    openShop(row.units);
    click(tree(), kSide, col::width);
    type(row.typed);
    press(Qt::Key_Return);
    clickHeader(tree(), col::right);
    EXPECT_NEAR(boardOf(kSide)->getDimensions().y, row.stored, 1e-9);
    EXPECT_EQ(textOf(tree(), kSide, col::width), row.shown);
}

// The sum checks operator precedence as well: 600 - 2*18 is 600 - 36 = 564, while working from
// left to right would give 598*18 = 10764. The fractions must also come back as fractions, 1/16
// and not 0.0625.
INSTANTIATE_TEST_SUITE_P(Sheets, TypedLengths,
                         ::testing::Values(LengthRow{"ImperialMixedNumber", eUnits::eImperial, "23 1/2", 23.5, "23 1/2"},
                                           LengthRow{"ImperialFraction", eUnits::eImperial, "1/16", 0.0625, "1/16"},
                                           LengthRow{"MetricSum", eUnits::eMetric, "600-2*18", 564, "564"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedRow
{
    const char* name;
    const char* typed;
};

class RefusedLengths : public SheetsFixture, public ::testing::WithParamInterface<RefusedRow>
{
};

// The refusal happens at Return, before anything reaches the row. The editor must survive it,
// carry the reason and show it in the sheet; Escape then gives up the text and the old 18 is back.
TEST_P(RefusedLengths, KeepTheEditorOpenWithTheReasonAndChangeNothing)
{
    openShop();
    click(tree(), kSide, col::width);
    const int before = steps();
    type(GetParam().typed);
    auto* editor = qobject_cast<FractionSpinBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The expected reason is asked for before Return, so it can be compared with the one the field
    // carries after the refused commit.
    const QString reason = editor->refusalFor(editor->text());
    // Without this the later comparison could pass with two empty strings, that is, for a text
    // that was accepted.
    ASSERT_FALSE(reason.isEmpty());
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), editor) << "the editor stays open";
    EXPECT_EQ(editor->refusal(), reason) << "with the reason on the field";
    EXPECT_FALSE(editor->findChild<QLineEdit*>()->toolTip().isEmpty());
    // Said right under the cell for as long as the editor holds the text, not in a passing tip.
    const std::optional<int> gap = reasonGap(*editor);
    ASSERT_TRUE(gap.has_value()) << "the reason is shown in the sheet";
    // The gap has a lower and an upper bound: below 0 the reason would cover the editor, and above
    // one editor height it would no longer sit right under the cell.
    EXPECT_GE(*gap, 0);
    EXPECT_LE(*gap, editor->height());
    press(Qt::Key_Escape);
    EXPECT_EQ(steps(), before) << "nothing applied";
    EXPECT_DOUBLE_EQ(boardOf(kSide)->getDimensions().y, 18);
    EXPECT_EQ(textOf(tree(), kSide, col::width), "18");
}

// 1.5e3 would be an ordinary 1500, so it is the exponent notation that is refused and not just
// huge values. 23 1/2 is valid in an imperial project, as the typed lengths above show, but not
// here.
INSTANTIATE_TEST_SUITE_P(Sheets, RefusedLengths,
                         ::testing::Values(RefusedRow{"HugeExponent", "1e308"}, RefusedRow{"Letters", "12abc"},
                                           RefusedRow{"Exponent", "1.5e3"}, RefusedRow{"MixedNumberInMillimetres", "23 1/2"},
                                           RefusedRow{"DivisionByZero", "1/0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every key that would commit a cell holds a refused text, and holds it again while the field
// still shows the reason: the editor stays on its cell until the text is edited or dropped.
TEST_F(SheetsFixture, EveryCommittingKeyHoldsARefusedLengthOnItsCell)
{
    openShop();
    click(tree(), kTop, col::bottom);
    const QModelIndex cell = tree()->currentIndex();
    const double held = rowOf(tree(), kTop)->getValue(SHCell::eBottomCell);
    const int before = steps();
    type("12abc");
    auto* editor = qobject_cast<FractionSpinBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    const QString reason = editor->refusalFor(editor->text());
    ASSERT_FALSE(reason.isEmpty());
    // Return comes twice on purpose: the second press meets a field that already shows its reason
    // and must be held just the same.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(key);
        press(key);
        // Fatal, because the lines after it use the editor pointer, which may no longer be valid
        // once the editor has closed.
        ASSERT_EQ(QApplication::focusWidget(), editor) << "the editor stays open";
        EXPECT_EQ(tree()->currentIndex(), cell) << "on its cell";
        EXPECT_EQ(editor->refusal(), reason);
    }
    // Kept out of the loop because Backtab needs the Shift modifier, which the loop does not pass.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    press(Qt::Key_Escape);
    EXPECT_EQ(steps(), before) << "nothing applied";
    EXPECT_DOUBLE_EQ(rowOf(tree(), kTop)->getValue(SHCell::eBottomCell), held) << "the cell keeps its value";
}

TEST_F(SheetsFixture, TabMovesAcrossCellsAndRowsDownCommitsUnstepped)
{
    openShop();
    click(tree(), kSide, col::name);
    type("Left side");
    press(Qt::Key_Tab);
    EXPECT_EQ(boardOf(kSide)->getName(), "Left side") << "Tab commits";
    EXPECT_EQ(tree()->currentIndex(), cellOf(tree(), kSide, col::left));
    type("20");
    // Left holds 5 before the edit, so a text of "20" shows that typing replaced the old value and
    // was not added to it, as in "520".
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget())->text(), "20") << "typed replaces";
    press(Qt::Key_Escape);

    click(tree(), kSide, col::notes);
    press(Qt::Key_Tab);
    EXPECT_EQ(tree()->currentIndex(), cellOf(tree(), kTop, col::name)) << "Tab at Notes: next row's name";
    // Closes any editor still open on the new cell, so that Backtab starts from the cell itself
    // and commits nothing.
    press(Qt::Key_Escape);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(tree()->currentIndex(), cellOf(tree(), kSide, col::notes));
    press(Qt::Key_Escape);

    click(tree(), kTop, col::bottom);
    type("400");
    press(Qt::Key_Down);
    // A spin box takes Down as a step by default, which would turn 400 into another value. Here
    // the key must commit the text as typed and move on.
    EXPECT_EQ(rowOf(tree(), kTop)->getValue(SHCell::eBottomCell), 400) << "committed, not stepped";
    EXPECT_EQ(tree()->currentIndex().column(), col::bottom);
    EXPECT_NE(tree()->currentIndex(), cellOf(tree(), kTop, col::bottom)) << "a row down";
}

TEST_F(SheetsFixture, TabWorksInTheLevelTableToo)
{
    openShop();
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    // The level table shows the contents of the current level, so Base has to be entered before
    // its boards can be clicked.
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
    click(table(), kSide, col::notes);
    press(Qt::Key_Tab);
    EXPECT_EQ(table()->currentIndex(), cellOf(table(), kTop, col::name));
    press(Qt::Key_Escape);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(table()->currentIndex(), cellOf(table(), kSide, col::notes));
}

// Return finds that Top is taken and asks. The accepted proposal goes into the same command as the
// edit, so Undo leads straight back to Side with no stop at a duplicate Top.
TEST_F(SheetsFixture, ASiblingsNameAsksToRenameAndYesIsOneUndoStep)
{
    openShop();
    click(tree(), kSide, col::name);
    const int before = steps();
    // Must be set before Return, because the question is asked and answered while the commit runs.
    prompt->answers = {1};
    type("Top");
    press(Qt::Key_Return);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_TRUE(prompt->questions[0].text.startsWith("There is already an object with the same name."));
    EXPECT_EQ(steps(), before + 1);
    const std::string proposed = boardOf(kSide)->getName();
    EXPECT_NE(proposed, "Top");
    EXPECT_EQ(textOf(tree(), kSide, col::name).toStdString(), proposed);
    controller->Undo(false);
    EXPECT_EQ(boardOf(kSide)->getName(), "Side") << "one undo gives the old name back";
}

// Three spaces count as no name. The refusal is a note and not a question, so there is nothing to
// answer and the old name stays.
TEST_F(SheetsFixture, ABlankNameIsRefusedWithoutACommand)
{
    openShop();
    click(tree(), kSide, col::name);
    const int before = steps();
    type("   ");
    press(Qt::Key_Return);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Name Error");
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(textOf(tree(), kSide, col::name), "Side");
}

// 700 asks for Right = 5 + 700 = 705, which the container does not hold. No answer is prepared, so
// the offered growth is declined; the row goes back to the model's values and is kept as the not
// verified one until another row is selected.
TEST_F(SheetsFixture, ARefusedEditBlinksUntilAnotherRowIsSelected)
{
    openShop();
    std::list<std::string> relayed;
    QObject::connect(dock, &SpreadsheetController::enteredNotVerifiedState, window.get(),
                     [&relayed](std::list<std::string>& messages) { relayed = messages; });
    click(tree(), kSide, col::width);
    const int before = steps();
    type("700");
    press(Qt::Key_Return);
    clickHeader(tree(), col::right);
    ASSERT_FALSE(prompt->questions.empty()) << "growth offered";
    EXPECT_EQ(steps(), before) << "growth declined: nothing changed";
    EXPECT_DOUBLE_EQ(boardOf(kSide)->getDimensions().y, 18);
    SpreadsheetForm* general = page(eGeneralSpreadsheet);
    ASSERT_EQ(general->notVerifiedRow(), rowOf(tree(), kSide));
    EXPECT_EQ(textOf(tree(), kSide, col::width), "18") << "the row shows the model's values";
    EXPECT_EQ(textOf(tree(), kSide, col::right), "23");
    EXPECT_FALSE(relayed.empty());

    // The page's blinker ticks every 500 ms; its ticks are fired here, one at a time.
    auto* blinker = general->findChild<CBlinker*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(blinker, nullptr);
    auto* timer = blinker->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    const auto tick = [&] {
        // QTimer reacts only to an event that carries its own timer id. Sending one runs the tick
        // at once, so the test needs no waiting and no real tick comes in between.
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
        // Read from Left although Width was edited, so the colour has to reach a cell nobody typed
        // into.
        return cellOf(tree(), kSide, col::left).data(Qt::BackgroundRole).value<QColor>();
    };
    const QColor red(255, 0, 0, 128);
    const QColor first = tick();
    const QColor second = tick();
    // The phase at the start is not known, so the check asks for exactly one red tick out of two,
    // in either order.
    EXPECT_NE(first == red, second == red) << "red on one tick, plain on the next";
    EXPECT_TRUE(first == red || second == red);

    click(tree(), kTop, col::name);
    EXPECT_EQ(general->notVerifiedRow(), nullptr);
    EXPECT_EQ(textOf(tree(), kSide, col::width), "18") << "the model's values return";
    EXPECT_TRUE(rowOf(tree(), kSide)->isRowOk());
}

// Unlike 700, a width of 3000 is refused even with consent to growth. The row must then drop the
// typed value and its marks, leaving the axis as it was before the edit.
TEST_F(SheetsFixture, AWidthTheProjectCannotHoldIsRefusedAndTheRowShowsTheModel)
{
    openShop();
    const QString right = textOf(tree(), kTop, col::right);
    click(tree(), kTop, col::width);
    const int before = steps();
    type("3000");
    press(Qt::Key_Return);
    // Agrees in advance to any question, so the refusal cannot come from a declined growth.
    prompt->answers = {1};
    clickHeader(tree(), col::right);
    EXPECT_EQ(steps(), before) << "refused";
    EXPECT_DOUBLE_EQ(boardOf(kTop)->getDimensions().y, 18);
    EXPECT_EQ(textOf(tree(), kTop, col::width), "18") << "the model's width, not the refused one";
    EXPECT_EQ(textOf(tree(), kTop, col::right), right);
    EXPECT_TRUE(rowOf(tree(), kTop)->cell(SHCell::eRightCell)->isValid()) << "no axis left marked";
}

// With consent the board's width and the container's growth both go through. The tree is read
// again afterwards, and both the board and its assembly must show the new sizes.
TEST_F(SheetsFixture, AnAcceptedGrowthAppliesTheEditAndReloadsTheTree)
{
    openShop();
    click(tree(), kTop, col::width);
    type("700");
    press(Qt::Key_Return);
    prompt->answers = {1};
    clickHeader(tree(), col::right);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Container auto-resize");
    EXPECT_DOUBLE_EQ(boardOf(kTop)->getDimensions().y, 700);
    EXPECT_EQ(textOf(tree(), kTop, col::width), "700");
    EXPECT_EQ(page(eGeneralSpreadsheet)->notVerifiedRow(), nullptr);
    // A lower bound, because the test fixes no exact size for the grown assembly, just that a
    // board 700 wide fits in it.
    EXPECT_GE(textOf(tree(), kBase, col::width).toDouble(), 700) << "the assembly grew and shows it";
}
