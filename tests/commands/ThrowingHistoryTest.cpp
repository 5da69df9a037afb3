// Undo and redo of a command that throws: the history position, the command counter and the
// model stay where they were, and the user is told why.

#include "ControllerFixture.h"
#include "ProbeCommands.h"

#include "commands/CNestedCommands.h"

#include <functional>

namespace {

// The ids are assembly 0 and the board within it; three different boards let a half-finished group
// show up in the model dump.
const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kBottom(0, 1, eBoardInAssembly);
const ItemIdentifier kBack(0, 2, eBoardInAssembly);

// Where the history stands, in words.
struct HistoryState
{
    // The text of dump(), so a leftover change in the dumped tree makes two states unequal.
    std::string model;
    int counter;
    int currentCommand;
    bool undoAvailable;
    bool redoAvailable;

    bool operator==(const HistoryState& other) const
    {
        return model == other.model && counter == other.counter && currentCommand == other.currentCommand
               && undoAvailable == other.undoAvailable && redoAvailable == other.redoAvailable;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HistoryState. Without it a failed comparison would print raw bytes.
void PrintTo(const HistoryState& state, std::ostream* out)
{
    *out << "counter " << state.counter << ", current command " << state.currentCommand << ", undo "
         << (state.undoAvailable ? "available" : "unavailable") << ", redo "
         << (state.redoAvailable ? "available" : "unavailable") << ", model:\n"
         << state.model;
}

struct ThrowingRow
{
    // Becomes part of the test name, so it must be unique among the rows and free of spaces and
    // punctuation.
    const char* name;
    // Executes (and undoes) what the step then finds in the history; returns the probe to arm.
    std::function<AppendNameCommand*(CController&)> prepare;
    // Selects the flag to arm: true for steps that undo the probe, false for steps that redo it.
    bool throwInUndo;
    // The step that meets the throwing command.
    std::function<void(CController&)> step;
    std::string message;
};

// The returned pointer is used long after execution, so it is valid just as long as the history
// keeps the command alive.
AppendNameCommand* executeProbe(CController& controller, const ItemIdentifier& item, const char* suffix)
{
    auto* probe = new AppendNameCommand(item, suffix);
    controller.executeCommand(probe, nullptr);
    return probe;
}

const std::vector<ThrowingRow>& throwingRows()
{
    static const std::vector<ThrowingRow> rows = {
        {"UndoOfACommand",
         [](CController& c) {
             // Puts a command below the probe, so a position that slipped by one would show as a
             // different current command.
             executeProbe(c, kBottom, "-first");
             return executeProbe(c, kSide, "-x");
         },
         true, [](CController& c) { c.Undo(false); }, "probe undo failed half-way"},
        {"UndoWithRedoDisabledKeepsTheRedoTail",
         [](CController& c) {
             AppendNameCommand* probe = executeProbe(c, kSide, "-x");
             executeProbe(c, kBottom, "-later");
             // Takes back the later command, which leaves it as the redo tail and makes the probe
             // the next one to undo. The failing Undo(true) must not cost that tail.
             c.Undo(false);
             return probe;
         },
         true, [](CController& c) { c.Undo(true); }, "probe undo failed half-way"},
        {"RedoOfACommand",
         [](CController& c) {
             AppendNameCommand* probe = executeProbe(c, kSide, "-x");
             c.Undo(false);
             return probe;
         },
         false, [](CController& c) { c.Redo(); }, "probe failed half-way"},
        {"UndoOfAGroupWhoseMiddleChildThrows",
         [](CController& c) {
             auto* group = new CNestedCommands;
             group->pushCommand(new AppendNameCommand(kBack, "-a"));
             // In the middle, so whichever end the undo starts from, one sibling is already undone
             // when the probe throws. The state can then match only if that sibling is applied
             // again.
             auto* probe = new AppendNameCommand(kSide, "-b");
             group->pushCommand(probe);
             group->pushCommand(new AppendNameCommand(kBottom, "-c"));
             c.executeCommand(group, nullptr);
             return probe;
         },
         true, [](CController& c) { c.Undo(false); }, "probe undo failed half-way"},
        {"RedoOfAJoinedStepWhoseMiddleCommandThrows",
         [](CController& c) {
             executeProbe(c, kBack, "-a");
             AppendNameCommand* probe = executeProbe(c, kSide, "-b");
             executeProbe(c, kBottom, "-c");
             // Makes one step of the three commands, so the single Undo below takes them all back
             // and the later Redo meets the probe with a neighbour already redone.
             c.joinLastNCommands(3);
             c.Undo(false);
             return probe;
         },
         false, [](CController& c) { c.Redo(); }, "probe failed half-way"},
    };
    return rows;
}

class ThrowingHistory : public ControllerFixture, public ::testing::WithParamInterface<ThrowingRow>
{
protected:
    HistoryState state() const
    {
        return {dump(), controller->commandCounter(), controller->getCurrentCommandId(), controller->isUndoAvailable(),
                controller->isRedoAvailable()};
    }
};

} // namespace

TEST_P(ThrowingHistory, LeavesPositionCounterAndModelAndShowsTheMessage)
{
    const ThrowingRow& row = GetParam();
    // Must run before the flag is set, because it executes the probe and in some rows undoes it as
    // well.
    AppendNameCommand* probe = row.prepare(*controller);
    (row.throwInUndo ? probe->throwInUndo : probe->throwInDo) = true;
    // Starts after the preparation, whose own broadcasts would otherwise spoil the check for none.
    recordBroadcasts();
    const HistoryState before = state();

    row.step(*controller);

    EXPECT_EQ(state(), before);
    EXPECT_TRUE(broadcasts.empty()) << "nothing changed, so nothing is announced";
    // Fatal on mismatch, since the next check indexes the first note.
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->notes[0].text.contains(QString::fromStdString(row.message)))
        << prompt->notes[0].text.toStdString();
    // A step that throws inside a group must not leave the controller believing it is still in a
    // nested undo.
    EXPECT_FALSE(controller->isNestedUndo());
}

TEST_P(ThrowingHistory, WorksAgainOnceTheCommandNoLongerThrows)
{
    const ThrowingRow& row = GetParam();
    AppendNameCommand* probe = row.prepare(*controller);
    (row.throwInUndo ? probe->throwInUndo : probe->throwInDo) = true;
    const HistoryState before = state();
    // First attempt, which fails and has to leave the history fit for a second one.
    row.step(*controller);
    // Clears both flags, so the row need not be asked again which one was armed.
    probe->throwInUndo = false;
    probe->throwInDo = false;

    row.step(*controller);

    EXPECT_NE(state().model, before.model);
    // A step counts as one however many commands it holds: the joined row redoes three and still
    // adds 1, the group row undoes three and subtracts 1.
    EXPECT_EQ(state().counter, before.counter + (row.throwInUndo ? -1 : 1));
    // The probe of each row works on kSide, so this is the name that would carry the marker.
    EXPECT_EQ(side->getName().find("<bad undo>"), std::string::npos) << side->getName();
}

INSTANTIATE_TEST_SUITE_P(Steps, ThrowingHistory, ::testing::ValuesIn(throwingRows()),
                         [](const ::testing::TestParamInfo<ThrowingRow>& info) { return info.param.name; });
