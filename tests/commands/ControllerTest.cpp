/*
 * Checks how the controller runs, refuses, rolls back, records and groups commands. The tests run
 * probe commands that append to a board's name or move a board, then compare the model dump, the
 * name or the history queries with what they expect. A different suffix per command makes the
 * order of steps readable in the name, as in Side-a-bb. ControllerFixture supplies a model with an
 * unused history, and failMarked serves as verifier where a test needs a rejection. Ownership
 * matters throughout: the controller takes a command over and destroys it even when the run is
 * refused.
 */
#include "ControllerFixture.h"
#include "ProbeCommands.h"
#include "ProjectDatabase.h"

#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ICommandSelectionPredicate.h"

#include <QtGlobal>

#include <functional>

namespace {

const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kBottom(0, 1, eBoardInAssembly);
const ItemIdentifier kBack(0, 2, eBoardInAssembly);

// Fails every entity whose name ends in "!", as a boundary check would fail an item
// that does not fit.
bool failMarked(IEntity* entity, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                geometry::Vec3*)
{
    // The name read here is the one the command has already changed, so a test provokes a failure
    // simply by appending "!".
    const std::string name = entity->getName();
    if (!name.empty() && name.back() == '!') {
        messages.push_back("Board " + name + " does not fit into the boundary of the current Assembly");
        return false;
    }
    return true;
}

// Diverts Qt's log for as long as the object lives and puts the former handler back afterwards.
// Messages other than warnings are dropped meanwhile, because the former handler is not called.
struct CapturedLog
{
    CapturedLog() { previous = qInstallMessageHandler(&CapturedLog::handler); }
    ~CapturedLog() { qInstallMessageHandler(previous); }

    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            warnings().push_back(message.toStdString());
    }
    // Qt takes a plain function pointer as handler, so the lines cannot live in the object. They
    // stay in a static list that outlasts it, and a test has to clear the list before counting.
    static std::vector<std::string>& warnings()
    {
        static std::vector<std::string> lines;
        return lines;
    }

    QtMessageHandler previous;
};

} // namespace

TEST_F(ControllerFixture, CancelledChangeRunsNothingAndSaysSo)
{
    // The signal passes its flag by reference, so one listener that sets it is enough to stop the
    // command before it runs.
    connections.push_back(QObject::connect(controller, &IController::aboutToChangeModel,
                                           [](bool& cancel) { cancel = true; }));
    const std::string before = dump();
    int destroyed = 0;
    auto* command = new AppendNameCommand(kSide, "-x");
    command->destroyed = &destroyed;
    std::list<std::string> messages;

    EXPECT_FALSE(controller->executeCommand(command, &messages));

    EXPECT_EQ(messages, std::list<std::string>{"Last operation has been canceled"});
    EXPECT_TRUE(sameState(dump(), before));
    // The caller must not delete or reuse a refused command: the controller has already destroyed
    // it, exactly once.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(ControllerFixture, ViewStateCommandsAreNeverOfferedForCancelling)
{
    int asked = 0;
    connections.push_back(QObject::connect(controller, &IController::aboutToChangeModel, [&asked](bool& cancel) {
        // The listener would cancel if it were asked, so the selection going through and the count
        // staying at 0 both show that the question was skipped.
        ++asked;
        cancel = true;
    }));
    auto* select = CSelectItemsCommand::create(kSide, false);

    EXPECT_TRUE(controller->executeCommand(select, nullptr));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{kSide});
}

TEST_F(ControllerFixture, FailingVerificationLeavesTheModelAndReturnsTheMessage)
{
    controller->setVerifier(failMarked);
    recordBroadcasts();
    const std::string before = dump();
    const int counter = controller->commandCounter();
    std::list<std::string> messages;

    // The command turns Side into "Side!", which the verifier rejects. The message quotes the new
    // name, so verification sees the changed model, and the equal dump shows that the change was
    // taken back, with no broadcast, history entry or counted command left behind.
    EXPECT_FALSE(controller->executeCommand(new AppendNameCommand(kSide, "!"), &messages));

    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(messages, std::list<std::string>{"Board Side! does not fit into the boundary of the current Assembly"});
    EXPECT_TRUE(broadcasts.empty());
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_EQ(controller->commandCounter(), counter);
}

TEST_F(ControllerFixture, DeletesAndSelectionsAreNeverVerified)
{
    controller->setVerifier(failMarked);
    for (ActionDetails::eActionType action : {ActionDetails::eDeleteAction, ActionDetails::eSelectionAction}) {
        auto* command = new AppendNameCommand(kSide, "!");
        // The same rename that fails in the test above passes once the command reports one of
        // these actions. The exemption thus hangs on the reported action, not on the command's
        // class or its effect.
        command->action = action;
        EXPECT_TRUE(controller->executeCommand(command, nullptr)) << action;
        // Returns the name to "Side" before the next action is tried.
        controller->Undo(false);
    }
}

TEST_F(ControllerFixture, ExceptionsFromCommandsOrVerificationUndoAndReport)
{
    struct Case
    {
        const char* name;
        bool throwInDo;
        bool throwInVerify;
        std::string message;
    };
    const Case cases[] = {
        {"command", true, false, "probe failed half-way"},
        {"verification", false, true, "verifier broke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The verifier refers to the current row, so each round installs its own. TearDown removes
        // the last one after the table has gone but before the model is replaced.
        controller->setVerifier([&c](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>&,
                                     geometry::Vec3*) -> bool {
            if (c.throwInVerify)
                throw std::runtime_error("verifier broke");
            return true;
        });
        const std::string before = dump();
        const int counter = controller->commandCounter();
        int destroyed = 0;
        auto* command = new AppendNameCommand(kSide, "-half");
        command->throwInDo = c.throwInDo;
        command->destroyed = &destroyed;
        std::list<std::string> messages;

        EXPECT_FALSE(controller->executeCommand(command, &messages));

        EXPECT_TRUE(sameState(dump(), before));
        // The exception does not leave executeCommand; its text becomes the one message. Both
        // sources of failure have to end alike, with the old model, a destroyed command and an
        // unchanged history.
        EXPECT_EQ(messages, std::list<std::string>{c.message});
        EXPECT_EQ(destroyed, 1);
        EXPECT_FALSE(controller->isUndoAvailable());
        EXPECT_EQ(controller->commandCounter(), counter);
    }
}

TEST_F(ControllerFixture, AGroupWhoseChildThrowsIsUndoneOnlyAsFarAsItRan)
{
    const std::string before = dump();
    // The three children cover the three states a group can fail in: the first has run, the second
    // throws while running, and the third is never reached. The dump matches only if the rollback
    // covers the first two and leaves the third alone.
    auto* group = new CNestedCommands;
    group->pushCommand(new AppendNameCommand(kSide, "-ran"));
    auto* failing = new AppendNameCommand(kBottom, "-half");
    failing->throwInDo = true;
    group->pushCommand(failing);
    // Never ran: undoing it would move the board.
    group->pushCommand(new MoveCommand(kBack, {1.0, 2.0, 3.0}));
    std::list<std::string> messages;

    EXPECT_FALSE(controller->executeCommand(group, &messages));

    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(messages, std::list<std::string>{"probe failed half-way"});
    // The rollback must clear this mark as well, because commands are refused while a nested undo
    // is under way.
    EXPECT_FALSE(controller->isNestedUndo());
}

TEST_F(ControllerFixture, UndoAndRedoReplayTheHistoryExactly)
{
    const int counter = controller->commandCounter();
    // dumps[i] is the state after i commands, so three commands give four dumps and dumps[0] is
    // the start. The undo loop walks from 2 down to 0 and the redo loop from 1 up to 3.
    std::vector<std::string> dumps{dump()};
    for (const char* suffix : {"-a", "-bb", "-ccc"}) {
        ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, suffix), nullptr));
        dumps.push_back(dump());
    }
    EXPECT_EQ(side->getName(), "Side-a-bb-ccc");
    for (int i = 2; i >= 0; --i) {
        controller->Undo(false);
        EXPECT_TRUE(sameState(dump(), dumps[static_cast<std::size_t>(i)])) << "undo to " << i;
    }
    EXPECT_FALSE(controller->isUndoAvailable());
    for (int i = 1; i <= 3; ++i) {
        controller->Redo();
        EXPECT_TRUE(sameState(dump(), dumps[static_cast<std::size_t>(i)])) << "redo to " << i;
    }
    EXPECT_FALSE(controller->isRedoAvailable());
    // Three undos and three redos leave the counter where the three commands put it.
    EXPECT_EQ(controller->commandCounter(), counter + 3);
}

TEST_F(ControllerFixture, UndoWithDisabledRedoOrOfANonRedoableCommandDropsTheRedoTail)
{
    struct Case
    {
        bool disableRedo;
        bool redoable;
        bool redoAvailable;
    };
    // A redo survives only when the undo allows it and the command is redoable; either one alone
    // is not enough.
    for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        auto* command = new AppendNameCommand(kSide, "-t");
        command->setRedoable(c.redoable);
        ASSERT_TRUE(controller->executeCommand(command, nullptr));
        controller->Undo(c.disableRedo);
        EXPECT_EQ(controller->isRedoAvailable(), c.redoAvailable) << c.disableRedo << c.redoable;
        EXPECT_EQ(side->getName(), "Side");
        // Empties the history so that the next row does not see this row's entry or its redo tail.
        controller->clearCommandStack();
    }
}

TEST_F(ControllerFixture, ANonUndoableCommandDropsTheRedoTailAndLeavesNoTrace)
{
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-a"), nullptr));
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-b"), nullptr));
    // Leaves "-a" applied and "-b" waiting in the redo tail, so the test can tell the loss of the
    // tail from the loss of the applied entry.
    controller->Undo(false);
    const int current = controller->getCurrentCommandId();
    int destroyed = 0;
    auto* command = new AppendNameCommand(kBottom, "-n");
    command->setUndoable(false);
    command->destroyed = &destroyed;

    EXPECT_TRUE(controller->executeCommand(command, nullptr));

    // A command that cannot be undone is not kept: it is destroyed as soon as it has run, and the
    // current id still belongs to "-a". The next undo therefore takes back "-a" and finds nothing
    // further.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(controller->isRedoAvailable());
    EXPECT_EQ(controller->getCurrentCommandId(), current);
    controller->Undo(false);
    EXPECT_EQ(side->getName(), "Side");
    EXPECT_FALSE(controller->isUndoAvailable());
}

namespace {

// A project never saved before (no database ids), with the board the probe renames.
CProject* savableProject()
{
    // The one board sits at assembly 0, board 0, which is where kSide points, so the probe
    // commands work on this project too. Parents take the raw pointers, and the caller passes the
    // project on to the model.
    auto* project = new CProject;
    project->setName("Saved");
    auto* assembly = new CAssembly;
    assembly->setName("Base");
    project->insertAssembly(assembly, -1);
    auto* board = new CBoard;
    board->setName("Side");
    assembly->insertBoard(board, -1);
    return project;
}

} // namespace

TEST_F(ControllerFixture, ModelChangedFollowsSaveUndoRedoAndNew)
{
    using Step = std::function<void()>;
    const Step execute = [this] { controller->executeCommand(new AppendNameCommand(kSide, "-s"), nullptr); };
    // ASSERT_TRUE returns from the lambda alone, so a failed save is reported but the remaining
    // steps of the case still run.
    const Step save = [this] { ASSERT_TRUE(controller->saveModel()); };
    const Step undo = [this] { controller->Undo(false); };
    const Step redo = [this] { controller->Redo(); };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        bool changed;
    };
    // The flag has to compare the place in the history with the place that was saved. In the last
    // row one command is applied both at the save and at the end, but it is a different one, so
    // comparing mere counts would wrongly report no change.
    const std::vector<Case> cases = {
        {"fresh", {}, false},
        {"one command", {execute}, true},
        {"save, command, undo", {save, execute, undo}, false},
        {"command, save, undo, redo", {execute, save, undo, redo}, false},
        {"command, save, undo", {execute, save, undo}, true},
        {"command, save, undo, new command", {execute, save, undo, execute}, true},
    };
    ProjectDatabase database;
    ASSERT_TRUE(database.ready());
    for (const Case& c : cases) {
        // Drops the history and the saved mark of the case before, then puts in a project that has
        // never been saved.
        controller->newModel();
        model()->setCurrentProject(savableProject());
        for (const Step& step : c.steps)
            step();
        EXPECT_EQ(controller->isModelChanged(), c.changed) << c.name;
    }
    // Without a database service the save fails, and a failed save must not mark the model as
    // saved. Starting a new model does clear the flag.
    CDatabaseServiceManager::init(nullptr);
    execute();
    EXPECT_FALSE(controller->saveModel());
    EXPECT_TRUE(controller->isModelChanged());
    controller->newModel();
    EXPECT_FALSE(controller->isModelChanged());
}

TEST_F(ControllerFixture, UndoOrRedoAskedDuringABroadcastIsRefusedAndLogged)
{
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-a"), nullptr));
    // Lets the last undo of the test run without the listener's own calls.
    bool reenter = true;
    connections.push_back(QObject::connect(controller, &IController::ModelChanged,
                                           [this, &reenter](const std::vector<CActionInfo>&) {
                                               if (!reenter)
                                                   return;
                                               // Both calls arrive while the controller is still
                                               // broadcasting, so each is refused with a warning
                                               // and the history does not move.
                                               controller->Undo(false);
                                               controller->Redo();
                                           }));
    CapturedLog log;
    CapturedLog::warnings().clear();

    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-b"), nullptr));
    controller->Undo(false);
    controller->Redo();

    EXPECT_EQ(side->getName(), "Side-a-b");
    // Three broadcasts, from the command, the undo and the redo, each meet two refused calls: 3 *
    // 2 = 6.
    EXPECT_EQ(CapturedLog::warnings().size(), 6u);
    reenter = false;
    controller->Undo(false);
    EXPECT_EQ(side->getName(), "Side-a");
}

TEST_F(ControllerFixture, TemporaryCommandsKeepTheRedoTail)
{
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-a"), nullptr));
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-b"), nullptr));
    // Creates the redo tail that the temporary command must leave in place; an ordinary command
    // run here would replace it.
    controller->Undo(false);
    const std::string before = dump();
    const int counter = controller->commandCounter();

    ASSERT_TRUE(controller->executeTemporaryCommand(new AppendNameCommand(kBottom, "-print"), nullptr));
    EXPECT_EQ(assembly->getBoardByID(1)->getName(), "Bottom-print");
    controller->undoTemporaryCommand();

    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_TRUE(controller->isRedoAvailable());
    EXPECT_EQ(controller->commandCounter(), counter);
    // The kept tail is also still usable: "-b" goes back on top of "-a".
    controller->Redo();
    EXPECT_EQ(side->getName(), "Side-a-b");
}

TEST_F(ControllerFixture, ATemporaryCommandWhoseUndoThrowsLeavesHistoryAndModelAndSaysWhy)
{
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-a"), nullptr));
    auto* print = new AppendNameCommand(kBottom, "-print");
    // The temporary command runs normally and fails later, when it is taken back.
    print->throwInUndo = true;
    ASSERT_TRUE(controller->executeTemporaryCommand(print, nullptr));
    const std::string printed = dump();
    const int currentId = controller->getCurrentCommandId();
    const int counter = controller->commandCounter();

    controller->undoTemporaryCommand();

    // A half-finished undo would leave a state that no history entry describes, so the command's
    // effect is restored in full. Its entry still leaves the history, and the user is told the
    // reason through the prompt.
    EXPECT_TRUE(sameState(dump(), printed)) << "the failed undo is put back";
    EXPECT_EQ(controller->getCurrentCommandId(), currentId);
    EXPECT_EQ(controller->commandCounter(), counter);
    EXPECT_FALSE(controller->isRedoAvailable());
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_NE(prompt->notes.front().text.indexOf("probe undo failed half-way"), -1)
        << prompt->notes.front().text.toStdString();
    controller->Undo(false);
    EXPECT_EQ(side->getName(), "Side") << "the history's own step still undoes";
    EXPECT_FALSE(controller->isUndoAvailable()) << "the history holds that one step only";
}

TEST_F(ControllerFixture, JoiningChecksItsLengthAndAppendsOneEntry)
{
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-a"), nullptr));
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-b"), nullptr));
    // The return value does not tell success from refusal: it is false here, where 3 exceeds the
    // two entries, and also false for the joins below that succeed. It reports a dropped redo
    // tail, so the tests judge a join by how many undos follow.
    EXPECT_FALSE(controller->joinLastNCommands(3));
    controller->Undo(false);
    controller->Undo(false);
    EXPECT_FALSE(controller->isUndoAvailable());
    controller->Redo();
    controller->Redo();

    // Joining nothing is accepted and adds an empty group. One undo then removes that group, and
    // the name keeps both suffixes.
    EXPECT_FALSE(controller->joinLastNCommands(0));
    controller->Undo(false);
    EXPECT_EQ(side->getName(), "Side-a-b") << "the empty group is its own undo step";
}

TEST_F(ControllerFixture, JoinedCommandsUndoNewestFirstAndRedoInTheirFirstOrder)
{
    std::vector<std::string> dumps{dump()};
    for (const char* suffix : {"-a", "-bb", "-ccc"}) {
        ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, suffix), nullptr));
        dumps.push_back(dump());
    }
    EXPECT_FALSE(controller->joinLastNCommands(3));

    // One undo now covers all three commands. The redo has to run them oldest first, since another
    // order would give a name such as Side-ccc-bb-a.
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), dumps[0]));
    EXPECT_FALSE(controller->isUndoAvailable());
    controller->Redo();
    EXPECT_TRUE(sameState(dump(), dumps[3]));
    EXPECT_EQ(side->getName(), "Side-a-bb-ccc");
}

TEST_F(ControllerFixture, JoiningWithARedoTailDropsItAndSaysSo)
{
    for (const char* suffix : {"-a", "-bb", "-ccc"})
        ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, suffix), nullptr));
    controller->Undo(false);

    // "-ccc" is in the redo tail, so the two joined entries are "-a" and "-bb". The true result
    // announces that the tail was lost, and the later redo brings back the group without "-ccc".
    EXPECT_TRUE(controller->joinLastNCommands(2));

    EXPECT_FALSE(controller->isRedoAvailable());
    controller->Undo(false);
    EXPECT_EQ(side->getName(), "Side");
    controller->Redo();
    EXPECT_EQ(side->getName(), "Side-a-bb");
}

TEST_F(ControllerFixture, TheUndoCountLeavesTheRedoTailOutAndTheHistoryLengthHoldsIt)
{
    // Counts are taken relative to this value, so the test does not rely on the history starting
    // empty.
    const int before = controller->undoCount();
    for (const char* suffix : {"-a", "-bb", "-ccc"})
        ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, suffix), nullptr));
    controller->Undo(false);
    EXPECT_EQ(controller->undoCount(), before + 2);
    EXPECT_EQ(controller->historyLength(), before + 3);
    // The history is long enough for this number, but one of its entries is undone. The limit is
    // undoCount(), here before + 2, and the refused join leaves the tail alone.
    EXPECT_FALSE(controller->joinLastNCommands(before + 3)) << "an entry of the redo tail is never joined";
    EXPECT_TRUE(controller->isRedoAvailable());
}

TEST_F(ControllerFixture, EntriesFromACommandIdStopAtTheFirstOlderOne)
{
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-old"), nullptr));
    controller->Undo(false);
    // Commands created from here on have ids no lower than this one, which makes it a marker for
    // everything that follows.
    const int first = ICommand::nextCommandId();
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-a"), nullptr));
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-b"), nullptr));
    EXPECT_EQ(controller->undoEntriesFrom(first), 2);
    controller->Undo(false);
    EXPECT_EQ(controller->undoEntriesFrom(first), 1) << "an undone entry is not counted";
    controller->Undo(false);
    EXPECT_EQ(controller->undoEntriesFrom(first), 0);

    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-older"), nullptr));
    const int later = ICommand::nextCommandId();
    controller->Undo(false);
    // A redone command keeps the id it was created with. The count runs from the newest entry
    // backwards, so it takes "-c" and stops at "-older", which is below the marker.
    controller->Redo();
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "-c"), nullptr));
    EXPECT_EQ(controller->undoEntriesFrom(later), 1) << "a redone older entry ends the count";
}

namespace {

// Chooses commands by id. A command has its id from construction, so tests note it before handing
// the command to the controller.
struct AcceptIds : ICommandSelectionPredicate
{
    explicit AcceptIds(std::vector<int> ids) : ids(std::move(ids)) {}
    bool operator()(ICommand* command) override
    {
        return std::find(ids.begin(), ids.end(), command->getCommandId()) != ids.end();
    }
    std::vector<int> ids;
};

} // namespace

TEST_F(ControllerFixture, SelectiveUndoReversesTheChosenCommandsAsOneStep)
{
    std::vector<int> ids;
    for (auto [item, suffix] : {std::pair{kSide, "-a"}, std::pair{kBottom, "-b"}, std::pair{kSide, "-ccc"}}) {
        auto* command = new AppendNameCommand(item, suffix);
        ids.push_back(command->getCommandId());
        ASSERT_TRUE(controller->executeCommand(command, nullptr));
    }
    const std::string applied = dump();
    AcceptIds none({});
    // Asking for 5 when the history holds 3 is allowed. With nothing accepted no entry is added,
    // so the newest id stays that of the third command.
    controller->selectiveUndo(5, none);
    EXPECT_TRUE(sameState(dump(), applied));
    EXPECT_EQ(controller->getCurrentCommandId(), ids[2]);

    AcceptIds sideOnly({ids[0], ids[2]});
    // Takes back "-ccc" and "-a" while "-b", which lies between them on another board, stays
    // applied.
    controller->selectiveUndo(3, sideOnly);
    EXPECT_EQ(side->getName(), "Side");
    EXPECT_EQ(assembly->getBoardByID(1)->getName(), "Bottom-b");
    const std::string selectivelyUndone = dump();

    // The selective undo is itself a history entry, so one undo restores both suffixes. They must
    // return as Side-a-ccc; reapplying in the order they were taken back would give Side-ccc-a.
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), applied)) << "re-applied in the order first applied";
    controller->Redo();
    EXPECT_TRUE(sameState(dump(), selectivelyUndone));
}

TEST_F(ControllerFixture, ASelectiveUndoThatThrowsReappliesOnlyWhatItUndid)
{
    auto* older = new MoveCommand(kBack, {10.0, 2.0, 3.0});
    auto* newer = new AppendNameCommand(kSide, "-x");
    newer->throwInUndo = true;
    AcceptIds both({older->getCommandId(), newer->getCommandId()});
    ASSERT_TRUE(controller->executeCommand(older, nullptr));
    ASSERT_TRUE(controller->executeCommand(newer, nullptr));
    const std::string applied = dump();

    // Undoing starts with the newest, so the name change throws before the move is touched. The
    // move must then not be applied a second time, and the unchanged id shows that no entry was
    // added.
    controller->selectiveUndo(2, both);

    EXPECT_TRUE(sameState(dump(), applied));
    EXPECT_EQ(controller->getCurrentCommandId(), newer->getCommandId());
}

TEST_F(ControllerFixture, SelectiveUndoLooksNoFurtherBackThanAsked)
{
    auto* first = new AppendNameCommand(kSide, "-a");
    const int firstId = first->getCommandId();
    ASSERT_TRUE(controller->executeCommand(first, nullptr));
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kBottom, "-b"), nullptr));
    AcceptIds firstOnly({firstId});

    // The number limits how many entries are looked at, not how many are accepted. The one entry
    // in reach is "-b", which the predicate rejects, and "-a" lies beyond it.
    controller->selectiveUndo(1, firstOnly);

    EXPECT_EQ(side->getName(), "Side-a");
    controller->selectiveUndo(0, firstOnly);
    EXPECT_EQ(side->getName(), "Side-a");
}

namespace {

// Undoes its child and, from within that undo, tries to run another command.
class ExecutesWhileUndone : public AppendNameCommand
{
public:
    using AppendNameCommand::AppendNameCommand;
    std::vector<CActionInfo> Undo(IModel* model) override
    {
        std::vector<CActionInfo> records = AppendNameCommand::Undo(model);
        // The inner command is tried while the surrounding undo is still in progress, which is the
        // moment the controller has to refuse it.
        accepted = CController::getController()->executeCommand(new AppendNameCommand(kBottom, "-inner"), &messages);
        return records;
    }
    // Starts as true, so a false value proves that the inner call was made and turned down.
    bool accepted = true;
    std::list<std::string> messages;
};

} // namespace

TEST_F(ControllerFixture, CommandsRunFromANestedUndoAreRefused)
{
    auto* nested = new CNestedCommands;
    nested->pushCommand(new AppendNameCommand(kBack, "-a"));
    auto* probe = new ExecutesWhileUndone(kSide, "-b");
    // The probe has to sit inside a group, because the refusal belongs to the nested undo that
    // isNestedUndo() reports.
    nested->pushCommand(probe);
    ASSERT_TRUE(controller->executeCommand(nested, nullptr));
    const std::string bottom = assembly->getBoardByID(1)->getName();

    controller->Undo(false);

    // The probe is still owned by the undone group in the redo tail, so it is read before the last
    // command of the test replaces that tail. The refusal comes without a message, unlike a
    // cancelled change.
    EXPECT_FALSE(probe->accepted);
    EXPECT_TRUE(probe->messages.empty());
    EXPECT_EQ(assembly->getBoardByID(1)->getName(), bottom);
    EXPECT_FALSE(controller->isNestedUndo());
    EXPECT_TRUE(controller->executeCommand(new AppendNameCommand(kBottom, "-after"), nullptr));
}

TEST_F(ControllerFixture, UndoAndRedoNeitherVerifyNorAskForPermission)
{
    // Runs before the strict verifier is installed, so the history holds a command whose result
    // that verifier would reject.
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, "!"), nullptr));
    controller->setVerifier(failMarked);
    int asked = 0;
    connections.push_back(
        QObject::connect(controller, &IController::aboutToChangeModel, [&asked](bool&) { ++asked; }));

    controller->Undo(false);
    controller->Redo();

    // Had the redo been verified, the name would have been rejected and rolled back to "Side".
    EXPECT_EQ(side->getName(), "Side!");
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(controller->isRedoAvailable());
}
