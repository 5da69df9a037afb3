/*
 * Applies commands to the model it owns and decides whether each one stays. A command passes the
 * gates, is done and has its records verified; then it is committed to the history and announced,
 * or undone again, possibly to be rerun in a group that grows containers first. Undo and Redo
 * replay history entries under a mutex without verifying them, and move the history position only
 * once the replay stands. The announcing depth and the asking flags are shared by these paths and
 * let commands started by listeners or gates pass without a second question.
 */
#include "commands/CController.h"

#include "commands/ActionDetails.h"
#include "commands/AutoContainerResize.h"
#include "commands/CHistoryGroupCommand.h"
#include "commands/CNegateWrapperCommand.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ICommandSelectionPredicate.h"
#include "commands/IOpenSetupGate.h"
#include "commands/IPendingEditsGate.h"
#include "Model/IModel.h"
#include "commands/MessageBoxPrompt.h"
#include "commands/ProjectEditModes.h"
#include "commands/VerificationMessageBox.h"

#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/IVerifiable.h"
#include "Model/ModelEnvironment.h"
#include "Shell/TimeManager.h"
#include "Engine/OgreEngine.h"

#include <QDebug>

#include <exception>

namespace {

const char* const kCanceled = "Last operation has been canceled";
const char* const kNoReasonGiven = "The change failed inside the program, which gave no reason.";

bool defaultVerifier(IEntity* entity, IEntity* container, ICommand* command, eElementChangeSource source,
                     std::list<std::string>& messages, geometry::Vec3* requiredSize)
{
    auto* verifiable = dynamic_cast<IVerifiable*>(entity);
    return !verifiable || verifiable->Verify(container, command, source, messages, requiredSize);
}

// Rethrows the stored exception to learn its type. One not derived from std::exception, or one
// with an empty text, gives the fixed sentence, so the result is never empty.
std::string messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const std::string what = e.what();
        return what.empty() ? kNoReasonGiven : what;
    } catch (...) {
        return kNoReasonGiven;
    }
}

// A refusal the checks gave no words for still names the item, so that the user sees what
// was refused.
std::string refusalOf(const IEntity& entity)
{
    return "\"" + entity.getName() + "\" does not pass the checks of its container.";
}

bool isVerifiedAction(int actionType)
{
    return actionType == ActionDetails::eInsertAction || actionType == ActionDetails::eCloneAction
           || actionType == ActionDetails::eUpdateAction;
}

bool isItemSource(int source)
{
    // The first test is a range over the enum's order, so a value added between its two ends
    // counts as an item source too.
    return (source >= eAssemblyItem && source <= eBoardInHardwareInDrawer) || source == eHoleInEdge
           || source == eHoleInSurface;
}

// A selective undo: undoes the borrowed commands as one step, and owns the group it wraps.
class SelectiveUndoCommand : public CNegateWrapperCommand
{
public:
    explicit SelectiveUndoCommand(CHistoryGroupCommand* group) : CNegateWrapperCommand(group), m_group(group) {}

private:
    std::unique_ptr<CHistoryGroupCommand> m_group;
};

// Unlocks a mutex taken with tryLock on every way out of a scope.
struct MutexRelease
{
    QMutex& mutex;
    ~MutexRelease() { mutex.unlock(); }
};

// Restores a flag on every way out of a scope.
struct FlagScope
{
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    // Sets false, not the earlier value, so two scopes on one flag must not nest: the inner one
    // would clear it for the outer. The users here test the flag or hold the mutex first.
    ~FlagScope() { m_flag = false; }
    bool& m_flag;
};

} // namespace

CController* CController::getController()
{
    // Built on the first call. The constructor must not reach this function while it runs; the
    // lambda it registers calls it only when the current project is asked for.
    static CController controller;
    return &controller;
}

IController* GET_CONTROLLER()
{
    return CController::getController();
}

CController::CController() : m_verifier(defaultVerifier), m_prompt(std::make_unique<MessageBoxPrompt>())
{
    m_model = std::make_unique<CModel>();
    qRegisterMetaType<ItemIdentifier>("ItemIdentifier");
    QMetaType::registerComparators<ItemIdentifier>();
    ModelEnvironment::install(this);
    CProject::setCurrentProjectSource([]() { return getController()->accessModel()->getCurrentProject(); });
}

CController::~CController()
{
    // Commands go first, while the model and the environment they may refer to still exist. The
    // two hooks are withdrawn before the model itself is destroyed.
    clearCommandStack();
    m_temporaryCommands.clear();
    CProject::setCurrentProjectSource(nullptr);
    ModelEnvironment::install(nullptr);
    m_model.reset();
}

IModel* CController::accessModel() const
{
    return m_model.get();
}

int CController::currentUnits() const
{
    return static_cast<int>(m_model->getCurrentUnits());
}

const IMaterial* CController::getTexture(int materialId) const
{
    return m_model->getTexture(materialId);
}

const EntityCollection<IMaterial>* CController::materials() const
{
    // replaceModel leaves m_model empty while the new CModel is being built; a call arriving then
    // gets null.
    return m_model ? &m_model->getTextures() : nullptr;
}

void CController::startWorkTime(const QDateTime& timeSpent)
{
    GET_TIME_MANAGER()->startTimer(timeSpent);
}

std::optional<QDateTime> CController::workTime() const
{
    const TimeManager* tracker = GET_TIME_MANAGER();
    return tracker->isRunning() ? std::optional<QDateTime>(tracker->m_currentTime) : std::nullopt;
}

int CController::currentLevel() const
{
    return m_model ? m_model->getCurrentLevel() : -1;
}

// Takes ownership of the command on every path, so the caller must not delete it, whatever the
// result. False means that the command did not stay applied: a gate or listener stopped it, it
// failed, its records were refused, or the user gave it up.
bool CController::executeCommand(ICommand* command, std::list<std::string>* messages)
{
    std::unique_ptr<ICommand> owned(command);
    if (!command || !passPendingEdits() || !mayChangeModel(*command, messages))
        return false;
    // Taken before Do, which may itself change the selection, as CCloneObjectCommand::Do does.
    const std::vector<ItemIdentifier> selection = m_model ? m_model->getCurrentSelection() : std::vector<ItemIdentifier>();
    AutoContainerResize resize;
    std::vector<CActionInfo> records;
    if (!applyVerified(*command, records, &resize, messages))
        return false;
    if (endsHeldSetup(records))
        return runAfterHeldSetup(std::move(owned), selection, messages);
    if (resize.isEmpty())
        return commit(std::move(owned), records);
    // The containers grow first, in a group of their own that ends with this command.
    reverseAfterFailure(*command, &ICommand::Undo);
    return offerGrowth(std::move(owned), resize, messages);
}

bool CController::mayChangeModel(ICommand& command, std::list<std::string>* messages)
{
    if (!command.editModel())
        return true;
    qDebug() << "CController: model is about to be changed. Destructive command in the queue.";
    bool cancel = false;
    // Listeners write their veto through the reference, so it needs directly connected slots.
    // Without a listener the flag stays false and the command runs.
    emit aboutToChangeModel(cancel);
    if (!cancel)
        return true;
    qDebug() << "CController:" << kCanceled;
    if (messages)
        messages->push_back(kCanceled);
    return false;
}

bool CController::passPendingEdits()
{
    // A command run while a change is announced, or while the typed text is being taken, is
    // part of what is going on, not a new step of the user's.
    if (!m_pendingEditsGate || m_announcing > 0 || m_askingPendingEdits)
        return true;
    FlagScope asking(m_askingPendingEdits);
    return m_pendingEditsGate->mayRunCommand();
}

void CController::setPendingEditsGate(IPendingEditsGate* gate)
{
    m_pendingEditsGate = gate;
}

bool CController::endsHeldSetup(const std::vector<CActionInfo>& records) const
{
    // A command run while a change is announced, or while the setup is being taken (its own
    // add among them), is part of what is going on, not a new step of the user's.
    return m_openSetupGate && m_announcing == 0 && !m_askingOpenSetups && m_openSetupGate->endsHeldSetup(records);
}

bool CController::runAfterHeldSetup(std::unique_ptr<ICommand> command, const std::vector<ItemIdentifier>& selection,
                                    std::list<std::string>* messages)
{
    // The model goes back to where the setup was made while the user answers: adding what it
    // holds is a command of its own on that model. An undo of a pick need not give back the
    // selection it replaced exactly (its level change selects the container).
    reverseAfterFailure(*command, &ICommand::Undo);
    if (m_model)
        m_model->setCurrentSelection(selection);
    // The flag stays set through the second executeCommand as well; otherwise the same records
    // would lead back here and the gate would be asked again.
    FlagScope asking(m_askingOpenSetups);
    if (!m_openSetupGate->takeHeldSetups())
        return false;
    return executeCommand(command.release(), messages);
}

bool CController::stepPastHeldSetup(ICommand& command, std::pair<Run, Run> ways,
                                    const std::vector<ItemIdentifier>& selection, std::vector<CActionInfo>& records)
{
    if (!endsHeldSetup(records))
        return true;
    reverseAfterFailure(command, ways.second);
    records.clear();
    if (m_model)
        m_model->setCurrentSelection(selection);
    // Compared after the gate has run, because an add made through the history changes the
    // counter. For a redo, that add also drops the tail the command belonged to, so the command
    // must not be used once the counter differs.
    const int steps = commandCounter();
    FlagScope asking(m_askingOpenSetups);
    // What the setup held, once added, is the latest step: the undo or redo asked for is not made.
    if (!m_openSetupGate->takeHeldSetups() || commandCounter() != steps)
        return false;
    return replay(command, ways.first, ways.second, records);
}

void CController::setOpenSetupGate(IOpenSetupGate* gate)
{
    m_openSetupGate = gate;
}

bool CController::applyVerified(ICommand& command, std::vector<CActionInfo>& records, AutoContainerResize* resize,
                                std::list<std::string>* messages)
{
    try {
        records = command.Do(m_model.get());
        // With nested undo set, even a command that passes its checks is undone and reported as
        // not run.
        if (checkRecords(records, &command, resize, messages) && !m_nestedUndo)
            return true;
    } catch (...) {
        const std::string message = messageOf(std::current_exception());
        qWarning() << "CController: command failed:" << QString::fromStdString(message);
        if (messages)
            messages->push_back(message);
    }
    // Also reached when Do threw halfway, so a command's Undo has to cope with a change that was
    // only partly made or never begun. CCloneObjectCommand::Undo does so by testing the id of its
    // copy.
    reverseAfterFailure(command, &ICommand::Undo);
    records.clear();
    return false;
}

// The history is updated before the announcement, so listeners already see the new undo and redo
// state.
bool CController::commit(std::unique_ptr<ICommand> command, const std::vector<CActionInfo>& records)
{
    // A command the history does not keep lives until its change is announced.
    const std::unique_ptr<ICommand> unkept = m_history.commit(std::move(command));
    announce(records);
    return true;
}

bool CController::offerGrowth(std::unique_ptr<ICommand> command, const AutoContainerResize& resize,
                              std::list<std::string>* messages)
{
    // confirm returns true when the user cancels. The command has already been undone by
    // executeCommand, so returning here only destroys it.
    if (!AutoContainerResize::checkCommand(command.get()) || resize.confirm(*m_prompt))
        return false;
    if (messages)
        messages->clear();
    if (!executeCommand(resize.createCommand(command.release(), *m_prompt), messages))
        return false;
    emit containersGrown();
    return true;
}

void CController::reverseAfterFailure(ICommand& command, Run reverse)
{
    try {
        (command.*reverse)(m_model.get());
    } catch (...) {
        qCritical() << "CController: putting back what a failed command changed failed:"
                    << QString::fromStdString(messageOf(std::current_exception()));
    }
}

// Unlike applyVerified, this checks no records; only an exception makes it fail. An undo that
// throws is answered by Do and a redo that throws by Undo, so the entry can keep its place in the
// history.
bool CController::replay(ICommand& command, Run run, Run reverse, std::vector<CActionInfo>& records)
{
    try {
        records = (command.*run)(m_model.get());
        return true;
    } catch (...) {
        const std::string message = messageOf(std::current_exception());
        qWarning() << "CController: command failed:" << QString::fromStdString(message);
        reverseAfterFailure(command, reverse);
        VerificationMessageBox::show(*m_prompt, {message});
        return false;
    }
}

// Stops at the first refused record, so later ones add no messages. An empty list passes.
bool CController::checkRecords(const std::vector<CActionInfo>& records, ICommand* command,
                               AutoContainerResize* resize, std::list<std::string>* messages)
{
    for (const CActionInfo& record : records) {
        if (!checkForErrors(record, command, resize, messages))
            return false;
    }
    return true;
}

// True means "not refused", not "checked": a record without details, without an identifier or
// whose entity no longer exists passes, and so does a source that is neither an item, a board
// shape nor the project.
bool CController::checkForErrors(const CActionInfo& record, ICommand* command, AutoContainerResize* resize,
                                 std::list<std::string>* messages)
{
    const ActionDetails* details = record.getDetails();
    if (!details || !isVerifiedAction(details->actionType))
        return true;
    eElementChangeSource source = record.getChangeSource();
    IEntity* entity = nullptr;
    IEntity* container = nullptr;
    if (isItemSource(source) || source == eBoardShape) {
        if (!details->getIdentifier())
            return true;
        entity = m_model->getEntityFromId(*details->getIdentifier());
        if (!entity)
            return true;
        container = entity->getParent();
        // A shape change is judged by the kind of item it was made on, so the verifier gets the
        // entity's own type.
        if (source == eBoardShape)
            source = entity->getType();
    } else if (source == eProjectItem) {
        entity = m_model->getCurrentProject();
        if (!entity)
            return true;
    } else {
        return true;
    }
    const bool offerSize = resize && AutoContainerResize::checkCommand(command);
    geometry::Vec3 requiredSize{0.0, 0.0, 0.0};
    std::list<std::string> discarded;
    std::list<std::string>& said = messages ? *messages : discarded;
    const std::size_t before = said.size();
    const bool valid = m_verifier(entity, container, nullptr, source, said, offerSize ? &requiredSize : nullptr);
    // The list may already hold messages, so its length shows whether the verifier spoke: 2 before
    // and still 2 after a refusal means that refusalOf's sentence is added.
    if (!valid && said.size() == before)
        said.push_back(refusalOf(*entity));
    if (offerSize)
        resize->addItem(container, requiredSize);
    return valid;
}

// Skips the gates for typed text and held setups, and offers no growth since resize is null.
// Listeners can still cancel the command, and its records are verified.
bool CController::executeTemporaryCommand(ICommand* command, std::list<std::string>* messages)
{
    std::unique_ptr<ICommand> owned(command);
    if (!command || !mayChangeModel(*command, messages))
        return false;
    std::vector<CActionInfo> records;
    if (!applyVerified(*command, records, nullptr, messages))
        return false;
    m_temporaryCommands.push_back(std::move(owned));
    announce(records);
    return true;
}

void CController::undoTemporaryCommand()
{
    if (m_temporaryCommands.empty())
        return;
    std::vector<CActionInfo> records;
    // A throwing undo is put back and reported; the command stays applied and kept.
    if (!replay(*m_temporaryCommands.back(), &ICommand::Undo, &ICommand::Do, records))
        return;
    const std::unique_ptr<ICommand> command = std::move(m_temporaryCommands.back());
    m_temporaryCommands.pop_back();
    announce(records);
}

bool CController::isUndoAvailable() const
{
    return m_history.lastApplied() != nullptr;
}

bool CController::isRedoAvailable() const
{
    return m_history.nextToRedo() != nullptr;
}

int CController::commandCounter() const
{
    return m_history.counter();
}

int CController::undoCount() const
{
    return m_history.undoCount();
}

int CController::historyLength() const
{
    return m_history.size();
}

int CController::undoEntriesFrom(int firstCommandId) const
{
    return m_history.appliedFrom(firstCommandId);
}

// True leaves the mutex locked, so the caller must open a MutexRelease at once; false leaves
// nothing to unlock. The mutex is not recursive, so an undo asked for from within an undo is
// refused here instead of waiting forever.
bool CController::enterHistoryChange(const char* what)
{
    if (m_announcing > 0 || !m_mutex.tryLock()) {
        qWarning() << "CController:" << what << "refused while a change is being announced";
        return false;
    }
    return true;
}

void CController::logHistory(const char* when) const
{
    qDebug() << when << m_history.undoCount() << "of" << m_history.size();
}

void CController::Undo(bool disableRedo)
{
    if (!enterHistoryChange("Undo"))
        return;
    const MutexRelease release{m_mutex};
    logHistory("Undo before:");
    std::vector<CActionInfo> records;
    ICommand* command = m_history.lastApplied();
    const std::vector<ItemIdentifier> selection = m_model ? m_model->getCurrentSelection() : std::vector<ItemIdentifier>();
    if (command && replay(*command, &ICommand::Undo, &ICommand::Do, records)
        && stepPastHeldSetup(*command, {&ICommand::Undo, &ICommand::Do}, selection, records)) {
        // The position moves only now, so a step that threw or was taken back for a held setup
        // stays where it was in the history.
        m_history.steppedBack(disableRedo || !command->isRedoable());
        announce(records);
    }
    logHistory("Undo after:");
}

void CController::Redo()
{
    if (!enterHistoryChange("Redo"))
        return;
    const MutexRelease release{m_mutex};
    // Stays set through the announcement, so listeners can tell a redo from a first run by
    // isRedoInProgress.
    FlagScope redoing(m_redoInProgress);
    logHistory("Redo before:");
    std::vector<CActionInfo> records;
    ICommand* command = m_history.nextToRedo();
    const std::vector<ItemIdentifier> selection = m_model ? m_model->getCurrentSelection() : std::vector<ItemIdentifier>();
    if (command && replay(*command, &ICommand::Do, &ICommand::Undo, records)
        && stepPastHeldSetup(*command, {&ICommand::Do, &ICommand::Undo}, selection, records)) {
        m_history.steppedForward();
        announce(records);
    }
    logHistory("Redo after:");
}

void CController::clearCommandStack()
{
    m_history.clear();
    m_savedCommandId = -1;
}

void CController::replaceModel()
{
    // The old model outlives the temporary commands, which may refer to it, and the new one is
    // already in place when it is destroyed. The history is left to the callers, which clear it
    // after modelReset.
    std::unique_ptr<IModel> old = std::move(m_model);
    m_model = std::make_unique<CModel>();
    m_temporaryCommands.clear();
    old.reset();
    ProjectEditModes::forgetAll();
}

void CController::newModel()
{
    replaceModel();
    emit modelReset();
    clearCommandStack();
    announce({CActionInfo(eModelReset)});
    if (render::OgreEngine* engine = render::OgreEngine::instance())
        engine->removeMaterialsAndTextures();
    announce({CActionInfo(eAllItems), CActionInfo(eHierarchyLevel), CActionInfo(eNestedCommands)});
    // Cleared a second time to drop commands that listeners may have run during the announcements.
    clearCommandStack();
}

bool CController::loadModel(int customerId, int projectId)
{
    replaceModel();
    emit modelReset();
    clearCommandStack();
    emit modelLoadStarted();
    announce({CActionInfo(eModelReset)});
    const ModelLoadResult result = m_model->load(customerId, projectId);
    // A project the file cannot give is told with the reason, never opened empty without a word.
    if (result.outcome == ModelLoadResult::eUnreadable) {
        const QString reason = QString::fromStdString(result.message);
        qWarning().noquote() << "The project" << projectId << "cannot be opened:" << reason;
        m_prompt->warn(tr("Plankvane 3D"), tr("The project cannot be opened:\n%1").arg(reason));
    }
    emit modelLoaded();
    announce({CActionInfo(eModelLoaded), CActionInfo(eAllItems), CActionInfo(eHierarchyLevel)});
    std::unique_ptr<CSelectItemsCommand> selectProject(
        CSelectItemsCommand::create(ItemIdentifier(eProjectItem, {}), false));
    // Run directly on the model, so selecting the project does not become an undo step.
    selectProject->Do(m_model.get());
    return result.outcome != ModelLoadResult::eUnreadable;
}

bool CController::saveModel()
{
    const bool saved = m_model->save();
    // A failed save keeps the earlier id, so isModelChanged answers as it did before.
    if (saved)
        m_savedCommandId = getCurrentCommandId();
    return saved;
}

void CController::emitModelChanged(const std::vector<CActionInfo>& records)
{
    announce(records);
}

void CController::announce(const std::vector<CActionInfo>& records)
{
    // A depth, not a flag: a listener may run a command that announces in turn, taking it from 1
    // to 2 and back to 1 while the outer change is still being announced.
    ++m_announcing;
    struct Done
    {
        int& depth;
        // Runs even when a listener throws; a depth left above 0 would refuse every later undo and
        // redo and bypass both gates.
        ~Done() { --depth; }
    } done{m_announcing};
    emit ModelChanged(records);
}

int CController::getCurrentCommandId() const
{
    return m_history.currentCommandId();
}

bool CController::isModelChanged() const
{
    // Any difference counts, in either direction: with 7 saved, a current id of 6 means changed,
    // and coming back to 7 means unchanged.
    return getCurrentCommandId() != m_savedCommandId;
}

bool CController::isRedoInProgress() const
{
    return m_redoInProgress;
}

void CController::changeBoardCount(int delta)
{
    m_boardCount += delta;
    emit boardCountChanged(m_boardCount);
}

void CController::emitStandartsChangedSignal()
{
    emit standartsChangedSignal();
}

void CController::setProjectRelatedCoords(bool relative)
{
    if (relative == m_projectRelative)
        return;
    m_projectRelative = relative;
    emit relativeToProjectChanged(relative);
}

// n counts the commands looked at, not those accepted: 5 looked at and 2 accepted give one new
// step that undoes those 2. The originals stay in the history, and the group only borrows them.
void CController::selectiveUndo(int n, ICommandSelectionPredicate& predicate)
{
    if (n <= 0)
        return;
    auto group = std::make_unique<CHistoryGroupCommand>(false);
    for (ICommand* command : m_history.recentlyApplied(n)) {
        if (predicate(command))
            group->pushCommand(command);
    }
    if (group->children().empty())
        return;
    executeCommand(new SelectiveUndoCommand(group.release()), nullptr);
}

// Nothing is run or announced, since the commands are already applied; only their grouping
// changes. False means either too few entries (5 asked for, 3 undoable) or a join that found no
// redo tail.
bool CController::joinLastNCommands(int n)
{
    // Only undoable entries can be joined: the redo tail is dropped, not counted.
    if (n < 0 || m_history.undoCount() < n)
        return false;
    const bool hadRedoTail = isRedoAvailable();
    auto group = std::make_unique<CHistoryGroupCommand>(true);
    for (std::unique_ptr<ICommand>& command : m_history.takeLast(n))
        group->pushCommand(command.release());
    m_history.append(std::move(group));
    return hadRedoTail;
}

// While this is set, applyVerified lets no command stay applied, so executeCommand and
// executeTemporaryCommand return false.
void CController::setNestedUndo(bool nestedUndo)
{
    m_nestedUndo = nestedUndo;
}

bool CController::isNestedUndo() const
{
    return m_nestedUndo;
}

void CController::setVerifier(Verifier verifier)
{
    // An empty function brings back the default, so checkForErrors can call m_verifier without
    // testing it.
    m_verifier = verifier ? std::move(verifier) : Verifier(defaultVerifier);
}

IUserPrompt& CController::prompt() const
{
    return *m_prompt;
}

void CController::setPrompt(std::unique_ptr<IUserPrompt> prompt)
{
    // Null is ignored, which keeps m_prompt set, so that prompt() can dereference it.
    if (prompt)
        m_prompt = std::move(prompt);
}
