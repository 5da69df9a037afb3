#pragma once

#include "Model/eElementChangeSource.h"

#include <vector>

class CActionInfo;
class IModel;

// One undoable change of the model or of what the user looks at. Whoever receives a
// command (the controller, a nested command) owns it.
class ICommand
{
public:
    ICommand();
    ICommand(const ICommand&) = delete;
    ICommand& operator=(const ICommand&) = delete;
    virtual ~ICommand();

    virtual std::vector<CActionInfo> Do(IModel* model) = 0;
    virtual std::vector<CActionInfo> Undo(IModel* model) = 0;
    virtual eElementChangeSource getChangeSource() const = 0;
    virtual void setUndoable(bool undoable);
    virtual bool isUndoable() const;
    virtual void setRedoable(bool redoable);
    virtual bool isRedoable() const;
    virtual bool isValid() const;
    // False for commands that change only the view state; the controller then does not ask
    // its listeners for permission.
    virtual bool editModel();

    int getCommandId() const;
    // The id the next command built will get.
    static int nextCommandId();

    // Counts every command ever built in this process, so ids stay unique and ordered.
    static int m_nCommandCount;

private:
    int m_commandId;
    bool m_undoable = true;
    bool m_redoable = true;
};
