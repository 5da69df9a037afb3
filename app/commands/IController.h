#pragma once

#include "commands/CActionInfo.h"

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"
#include "Model/eSurfaces.h"

#include <QObject>

#include <list>
#include <string>
#include <vector>

class ICommand;
class IModel;

// The one way into the model: runs commands, keeps their history and announces every change.
class IController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual IModel* accessModel() const = 0;
    // Takes ownership of the command. Messages (may be null) receive what verification or
    // a cancellation reports. True when the command was applied.
    virtual bool executeCommand(ICommand* command, std::list<std::string>* messages) = 0;
    virtual bool isUndoAvailable() const = 0;
    virtual bool isRedoAvailable() const = 0;
    virtual void newModel() = 0;
    // False when the project could not be opened; the user was told why.
    virtual bool loadModel(int customerId, int projectId) = 0;
    virtual bool saveModel() = 0;
    virtual void emitModelChanged(const std::vector<CActionInfo>& records) = 0;
    virtual bool isModelChanged() const = 0;
    virtual bool isRedoInProgress() const = 0;
    virtual void changeBoardCount(int delta) = 0;
    virtual void emitStandartsChangedSignal() = 0;

public slots:
    virtual void Redo() = 0;
    virtual void Undo(bool disableRedo) = 0;
    void Undo() { Undo(false); }
    // Deletes the selected items and selects a neighbour, as one undo step.
    virtual void DeleteSelectedCommand() = 0;
    // Moves the selected items to the first one's width coordinate, as one undo step.
    virtual void AlignCommand(eSurfaces alignToSide) = 0;
    // Gives the boards among the items that thickness axis, growing containers as needed;
    // tells the user what went wrong. True when a change was handed over.
    virtual bool orientationChangeCommand(std::vector<ItemIdentifier> itemsArray,
                                          eDimensionNames thicknessDirection) = 0;

signals:
    void ModelChanged(const std::vector<CActionInfo>& records);
    void aboutToChangeModel(bool& requestCancel);
    void boardCountChanged(int count);
    void standartsChangedSignal();
    void modelLoaded();
    void modelLoadStarted();
    void modelReset();
};

IController* GET_CONTROLLER();
