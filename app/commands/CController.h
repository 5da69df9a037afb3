#pragma once

#include "commands/CommandHistory.h"
#include "commands/IController.h"
#include "commands/IUserPrompt.h"

#include "Model/IModelEnvironment.h"
#include "Model/eElementChangeSource.h"

#include "Vec3.h"

#include <QMutex>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class AutoContainerResize;
class IOpenSetupGate;
class IPendingEditsGate;
class ICommandSelectionPredicate;
class IEntity;

// The one controller of the process: owns the model root, runs every command, verifies what
// it reports, keeps the undo list and the redo tail, and announces every change.
class CController : public IController, private IModelEnvironment
{
    Q_OBJECT

public:
    // Checks an inserted, cloned or updated entity against its container; see IVerifiable.
    using Verifier = std::function<bool(IEntity* entity, IEntity* container, ICommand* command,
                                        eElementChangeSource source, std::list<std::string>& messages,
                                        geometry::Vec3* requiredSize)>;

    static CController* getController();

    ~CController() override;

    IModel* accessModel() const override;
    bool executeCommand(ICommand* command, std::list<std::string>* messages) override;
    bool isUndoAvailable() const override;
    bool isRedoAvailable() const override;
    void newModel() override;
    bool loadModel(int customerId, int projectId) override;
    void emitModelChanged(const std::vector<CActionInfo>& records) override;
    bool isModelChanged() const override;
    bool isRedoInProgress() const override;
    void changeBoardCount(int delta) override;
    void emitStandartsChangedSignal() override;

    // Runs a command that must leave no trace in the history (a print, a preview): it is
    // verified and announced like any other, but kept apart until undoTemporaryCommand
    // reverses and destroys it. The undo list and the redo tail stay as they are.
    bool executeTemporaryCommand(ICommand* command, std::list<std::string>* messages);
    void undoTemporaryCommand();

    int getCurrentCommandId() const;
    void clearCommandStack();
    // Undoes the commands among the last n applied ones that the predicate accepts, as one
    // new undo step.
    void selectiveUndo(int n, ICommandSelectionPredicate& predicate);
    // Makes the last n entries one undo step; true when a redo tail existed (it is dropped).
    bool joinLastNCommands(int n);

    void setNestedUndo(bool nestedUndo);
    bool isNestedUndo() const;

    // The verification of records; the default asks the entity's IVerifiable, if any.
    void setVerifier(Verifier verifier);
    IUserPrompt& prompt() const;
    void setPrompt(std::unique_ptr<IUserPrompt> prompt);
    // The gate every command passes first (not owned; null for none). Commands run while a
    // change is announced or while the gate itself asks pass without asking again.
    void setPendingEditsGate(IPendingEditsGate* gate);
    IPendingEditsGate* pendingEditsGate() const { return m_pendingEditsGate; }
    // The gate a command passes before it ends a setup that holds what the user set (not owned;
    // null for none). Commands run while a change is announced or while the gate asks pass.
    void setOpenSetupGate(IOpenSetupGate* gate);
    IOpenSetupGate* openSetupGate() const { return m_openSetupGate; }

    // Remembered by the tools that later pass a difference of it to selectiveUndo.
    int commandCounter() const;
    // The entries of the undo list: the steps an undo can take back.
    int undoCount() const;
    // The entries of the undo list and the redo tail together.
    int historyLength() const;
    // The entries on top of the undo list made of commands built from the given command id on
    // (see ICommand::nextCommandId); they stop at the first older one.
    int undoEntriesFrom(int firstCommandId) const;

    using IController::Undo;

public slots:
    bool saveModel() override;
    void setProjectRelatedCoords(bool relative);
    // Positions shown relative to the project (true) or to the item's container.
    bool projectRelatedCoords() const { return m_projectRelative; }
    void Redo() override;
    void Undo(bool disableRedo) override;
    void DeleteSelectedCommand() override;
    // The side is not consulted: the width coordinate is always the one aligned.
    void AlignCommand(eSurfaces alignToSide) override;
    bool orientationChangeCommand(std::vector<ItemIdentifier> itemsArray,
                                  eDimensionNames thicknessDirection) override;

signals:
    void relativeToProjectChanged(bool relativeToProjectNow);
    // Containers grew so that an edit fits; the general spreadsheet reloads its items.
    void containersGrown();
    void broadcastInfoMessage(QString msg);

private:
    CController();

    // One way of running a command: Do or Undo.
    using Run = std::vector<CActionInfo> (ICommand::*)(IModel*);

    int currentUnits() const override;
    const IMaterial* getTexture(int materialId) const override;
    const EntityCollection<IMaterial>* materials() const override;
    void startWorkTime(const QDateTime& timeSpent) override;
    std::optional<QDateTime> workTime() const override;
    int currentLevel() const override;

    void replaceModel();
    void announce(const std::vector<CActionInfo>& records);
    // Asks the listeners whether a model-changing command may run; false (and said so) when one
    // cancels it.
    bool mayChangeModel(ICommand& command, std::list<std::string>* messages);
    // The text typed and not taken yet: taken, dropped, or the user goes back to it (false).
    bool passPendingEdits();
    // Whether the records of a command just done end a setup the gate must ask for first.
    bool endsHeldSetup(const std::vector<CActionInfo>& records) const;
    // Takes the done command back, the selection as it was before it, asks the gate, and runs the
    // command again unless the user went back to the setup.
    bool runAfterHeldSetup(std::unique_ptr<ICommand> command, const std::vector<ItemIdentifier>& selection,
                           std::list<std::string>* messages);
    // The same for an undo or redo just replayed (ways: the run made, its reverse): true when it
    // may be announced; false when it was taken back (gone back to the setup, or the setup's add
    // is the newest step now, which leaves no redo).
    bool stepPastHeldSetup(ICommand& command, std::pair<Run, Run> ways, const std::vector<ItemIdentifier>& selection,
                           std::vector<CActionInfo>& records);
    // Do, then verify; on failure (or an exception) the command is undone again and the
    // records cleared.
    bool applyVerified(ICommand& command, std::vector<CActionInfo>& records, AutoContainerResize* resize,
                       std::list<std::string>* messages);
    bool commit(std::unique_ptr<ICommand> command, const std::vector<CActionInfo>& records);
    // Runs the command again inside a group that first grows the containers it needs, when the
    // command allows it and the user does not cancel.
    bool offerGrowth(std::unique_ptr<ICommand> command, const AutoContainerResize& resize,
                     std::list<std::string>* messages);
    bool checkRecords(const std::vector<CActionInfo>& records, ICommand* command, AutoContainerResize* resize,
                      std::list<std::string>* messages);
    bool checkForErrors(const CActionInfo& record, ICommand* command, AutoContainerResize* resize,
                        std::list<std::string>* messages);
    // Runs a history command one way; when that throws, the other way puts the model back, the
    // user is shown the message, and the result is false.
    bool replay(ICommand& command, Run run, Run reverse, std::vector<CActionInfo>& records);
    // Puts back what a failed run changed; a failure of that is only logged.
    void reverseAfterFailure(ICommand& command, Run reverse);
    // False (and logged) while a change is being announced or another undo or redo runs.
    bool enterHistoryChange(const char* what);
    void logHistory(const char* when) const;
    // The item to select once the selection is deleted: the container's first child left,
    // else the container (or the nearest ancestor that still exists).
    ItemIdentifier selectionAfterDelete(ItemIdentifier container) const;

    bool m_nestedUndo = false;
    CommandHistory m_history;
    std::unique_ptr<IModel> m_model;
    int m_savedCommandId = -1;
    bool m_redoInProgress = false;
    QMutex m_mutex;
    bool m_projectRelative = false;
    int m_boardCount = 0;
    int m_announcing = 0;
    std::vector<std::unique_ptr<ICommand>> m_temporaryCommands;
    Verifier m_verifier;
    std::unique_ptr<IUserPrompt> m_prompt;
    IPendingEditsGate* m_pendingEditsGate = nullptr;
    bool m_askingPendingEdits = false;
    IOpenSetupGate* m_openSetupGate = nullptr;
    bool m_askingOpenSetups = false;
};
