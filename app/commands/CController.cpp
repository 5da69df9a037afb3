#include "commands/CController.h"

#include "commands/ActionDetails.h"
#include "commands/AutoContainerResize.h"
#include "commands/CHistoryGroupCommand.h"
#include "commands/CNegateWrapperCommand.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ICommandSelectionPredicate.h"
#include "Model/IModel.h"
#include "commands/MessageBoxPrompt.h"
#include "commands/ProjectEditModes.h"

#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/IVerifiable.h"
#include "Model/ModelEnvironment.h"
#include "Engine/OgreEngine.h"

#include <QDebug>

#include <exception>
#include <iterator>

namespace {

const char* const kCanceled = "Last operation has been canceled";

bool defaultVerifier(IEntity* entity, IEntity* container, ICommand* command, eElementChangeSource source,
                     std::list<std::string>& messages, geometry::Vec3* requiredSize)
{
    auto* verifiable = dynamic_cast<IVerifiable*>(entity);
    return !verifiable || verifiable->Verify(container, command, source, messages, requiredSize);
}

std::string messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

bool isVerifiedAction(int actionType)
{
    return actionType == ActionDetails::eInsertAction || actionType == ActionDetails::eCloneAction
           || actionType == ActionDetails::eUpdateAction;
}

bool isItemSource(int source)
{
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
    ~FlagScope() { m_flag = false; }
    bool& m_flag;
};

} // namespace

CController* CController::getController()
{
    static CController controller;
    return &controller;
}

IController* GET_CONTROLLER()
{
    return CController::getController();
}

CController::CController()
    : m_redoPosition(m_commands.end()), m_verifier(defaultVerifier), m_prompt(std::make_unique<MessageBoxPrompt>())
{
    m_model = std::make_unique<CModel>();
    qRegisterMetaType<ItemIdentifier>("ItemIdentifier");
    QMetaType::registerComparators<ItemIdentifier>();
    ModelEnvironment::install(this);
    CProject::setCurrentProjectSource([]() { return getController()->accessModel()->getCurrentProject(); });
}

CController::~CController()
{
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

bool CController::executeCommand(ICommand* command, std::list<std::string>* messages)
{
    if (!command)
        return false;
    std::unique_ptr<ICommand> owned(command);
    AutoContainerResize resize;
    if (command->editModel()) {
        qDebug() << "CController: model is about to be changed. Destructive command in the queue.";
        bool cancel = false;
        emit aboutToChangeModel(cancel);
        if (cancel) {
            qDebug() << "CController:" << kCanceled;
            if (messages)
                messages->push_back(kCanceled);
            return false;
        }
    }
    std::vector<CActionInfo> records;
    const bool passed = runVerified(command, records, &resize, messages);
    if (passed && resize.isEmpty()) {
        dropRedoTail();
        if (command->isUndoable())
            m_commands.push_back(owned.release());
        m_redoPosition = m_commands.end();
        announce(records);
        return true;
    }
    if (passed) {
        undoAfterFailure(command);
        --m_commandCounter;
    }
    if (!passed || m_nestedUndo || !AutoContainerResize::checkCommand(command) || resize.confirm(*m_prompt))
        return false;
    return growContainers(std::move(owned), resize, messages);
}

bool CController::growContainers(std::unique_ptr<ICommand> command, AutoContainerResize& resize,
                                 std::list<std::string>* messages)
{
    if (messages)
        messages->clear();
    return executeCommand(resize.createCommand(command.release(), *m_prompt), messages);
}

bool CController::runVerified(ICommand* command, std::vector<CActionInfo>& records, AutoContainerResize* resize,
                              std::list<std::string>* messages)
{
    bool applied = false;
    bool passed = false;
    try {
        records = command->Do(m_model.get());
        applied = true;
        ++m_commandCounter;
        passed = checkRecords(records, command, resize, messages);
    } catch (...) {
        const std::string message = messageOf(std::current_exception());
        qWarning() << "CController: command failed:" << QString::fromStdString(message);
        if (messages)
            messages->push_back(message);
    }
    if (passed && !m_nestedUndo)
        return true;
    undoAfterFailure(command);
    if (applied)
        --m_commandCounter;
    records.clear();
    return false;
}

void CController::undoAfterFailure(ICommand* command)
{
    try {
        command->Undo(m_model.get());
    } catch (...) {
        qCritical() << "CController: undoing a failed command failed:"
                    << QString::fromStdString(messageOf(std::current_exception()));
    }
}

bool CController::checkRecords(const std::vector<CActionInfo>& records, ICommand* command,
                               AutoContainerResize* resize, std::list<std::string>* messages)
{
    for (const CActionInfo& record : records) {
        if (!checkForErrors(record, command, resize, messages))
            return false;
    }
    return true;
}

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
    const bool valid = m_verifier(entity, container, nullptr, source, messages ? *messages : discarded,
                                  offerSize ? &requiredSize : nullptr);
    if (offerSize)
        resize->addItem(container, requiredSize);
    return valid;
}

bool CController::executeTemporaryCommand(ICommand* command, std::list<std::string>* messages)
{
    if (!command)
        return false;
    std::unique_ptr<ICommand> owned(command);
    if (command->editModel()) {
        bool cancel = false;
        emit aboutToChangeModel(cancel);
        if (cancel) {
            qDebug() << "CController:" << kCanceled;
            if (messages)
                messages->push_back(kCanceled);
            return false;
        }
    }
    std::vector<CActionInfo> records;
    const int counter = m_commandCounter;
    const bool passed = runVerified(command, records, nullptr, messages);
    m_commandCounter = counter;
    if (!passed)
        return false;
    m_temporaryCommands.push_back(std::move(owned));
    announce(records);
    return true;
}

void CController::undoTemporaryCommand()
{
    if (m_temporaryCommands.empty())
        return;
    std::unique_ptr<ICommand> command = std::move(m_temporaryCommands.back());
    m_temporaryCommands.pop_back();
    announce(command->Undo(m_model.get()));
}

bool CController::isUndoAvailable() const
{
    return m_redoPosition != m_commands.begin();
}

bool CController::isRedoAvailable() const
{
    return m_redoPosition != m_commands.end();
}

int CController::undoCount() const
{
    return static_cast<int>(std::distance(m_commands.begin(), CommandList::const_iterator(m_redoPosition)));
}

bool CController::enterHistoryChange(const char* what)
{
    if (m_announcing > 0 || !m_mutex.tryLock()) {
        qWarning() << "CController:" << what << "refused while a change is being announced";
        return false;
    }
    return true;
}

void CController::Undo(bool disableRedo)
{
    if (!enterHistoryChange("Undo"))
        return;
    const MutexRelease release{m_mutex};
    qDebug() << "Undo before:" << undoCount() << "of" << m_commands.size();
    if (isUndoAvailable()) {
        --m_redoPosition;
        ICommand* command = *m_redoPosition;
        const std::vector<CActionInfo> records = command->Undo(m_model.get());
        --m_commandCounter;
        if (disableRedo || !command->isRedoable())
            dropRedoTail();
        announce(records);
    }
    qDebug() << "Undo after:" << undoCount() << "of" << m_commands.size();
}

void CController::Redo()
{
    if (!enterHistoryChange("Redo"))
        return;
    const MutexRelease release{m_mutex};
    FlagScope redoing(m_redoInProgress);
    qDebug() << "Redo before:" << undoCount() << "of" << m_commands.size();
    if (isRedoAvailable()) {
        const std::vector<CActionInfo> records = (*m_redoPosition)->Do(m_model.get());
        ++m_commandCounter;
        ++m_redoPosition;
        announce(records);
    }
    qDebug() << "Redo after:" << undoCount() << "of" << m_commands.size();
}

void CController::dropRedoTail()
{
    for (auto it = m_redoPosition; it != m_commands.end(); ++it)
        delete *it;
    m_commands.erase(m_redoPosition, m_commands.end());
    m_redoPosition = m_commands.end();
}

void CController::clearCommandStack()
{
    for (ICommand* command : m_commands)
        delete command;
    m_commands.clear();
    m_redoPosition = m_commands.end();
    m_savedCommandId = -1;
}

void CController::replaceModel()
{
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
    clearCommandStack();
}

void CController::loadModel(int customerId, int projectId)
{
    replaceModel();
    emit modelReset();
    clearCommandStack();
    emit modelLoadStarted();
    announce({CActionInfo(eModelReset)});
    m_model->load(customerId, projectId);
    emit modelLoaded();
    announce({CActionInfo(eModelLoaded), CActionInfo(eAllItems), CActionInfo(eHierarchyLevel)});
    std::unique_ptr<CSelectItemsCommand> selectProject(
        CSelectItemsCommand::create(ItemIdentifier(eProjectItem, {}), false));
    selectProject->Do(m_model.get());
}

bool CController::saveModel()
{
    const bool saved = m_model->save();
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
    ++m_announcing;
    struct Done
    {
        int& depth;
        ~Done() { --depth; }
    } done{m_announcing};
    emit ModelChanged(records);
}

int CController::getCurrentCommandId() const
{
    if (m_redoPosition == m_commands.begin())
        return -1;
    return (*std::prev(m_redoPosition))->getCommandId();
}

bool CController::isModelChanged() const
{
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

void CController::selectiveUndo(int n, ICommandSelectionPredicate& predicate)
{
    if (n <= 0 || m_commands.empty())
        return;
    auto group = std::make_unique<CHistoryGroupCommand>(false);
    auto it = m_redoPosition;
    for (int examined = 0; examined < n && it != m_commands.begin(); ++examined) {
        --it;
        if (predicate(*it))
            group->pushCommand(*it);
    }
    if (group->children().empty())
        return;
    executeCommand(new SelectiveUndoCommand(group.release()), nullptr);
}

bool CController::joinLastNCommands(int n)
{
    if (n < 0 || static_cast<int>(m_commands.size()) < n)
        return false;
    const bool hadRedoTail = isRedoAvailable();
    dropRedoTail();
    auto* group = new CHistoryGroupCommand(true);
    for (int joined = 0; joined < n && !m_commands.empty(); ++joined) {
        group->pushCommand(m_commands.back());
        m_commands.pop_back();
    }
    m_commands.push_back(group);
    m_redoPosition = m_commands.end();
    return hadRedoTail;
}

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
    m_verifier = verifier ? std::move(verifier) : Verifier(defaultVerifier);
}

IUserPrompt& CController::prompt() const
{
    return *m_prompt;
}

void CController::setPrompt(std::unique_ptr<IUserPrompt> prompt)
{
    if (prompt)
        m_prompt = std::move(prompt);
}
