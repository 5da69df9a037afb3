#include "commands/CNestedCommands.h"

#include "commands/CController.h"

CNestedCommands::~CNestedCommands()
{
    for (ICommand* child : m_children)
        delete child;
}

void CNestedCommands::pushCommand(ICommand* command)
{
    if (command)
        m_children.push_back(command);
}

std::vector<CActionInfo> CNestedCommands::Do(IModel* model)
{
    return doChildren(model, false);
}

std::vector<CActionInfo> CNestedCommands::doChildren(IModel* model, bool reversed)
{
    m_undone = false;
    m_records.clear();
    const auto run = [this, model](ICommand* child) {
        std::vector<CActionInfo> records = child->Do(model);
        m_records.insert(m_records.end(), records.begin(), records.end());
    };
    if (reversed) {
        for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
            run(*it);
    } else {
        for (ICommand* child : m_children)
            run(child);
    }
    return m_records;
}

bool CNestedCommands::isUndone() const
{
    return m_undone;
}

std::vector<CActionInfo> CNestedCommands::Undo(IModel* model)
{
    m_undone = true;
    m_records.clear();
    CController* controller = CController::getController();
    // Cleared however the children end, so a throwing child cannot leave the controller
    // refusing every later command.
    struct NestedUndoScope
    {
        CController* controller;
        ~NestedUndoScope() { controller->setNestedUndo(false); }
    } scope{controller};
    for (ICommand* child : m_children) {
        std::vector<CActionInfo> records = child->Undo(model);
        m_records.insert(m_records.end(), records.begin(), records.end());
        controller->setNestedUndo(true);
    }
    return m_records;
}

eElementChangeSource CNestedCommands::getChangeSource() const
{
    if (m_children.empty())
        return eNestedCommands;
    return m_undone ? m_children.front()->getChangeSource() : m_children.back()->getChangeSource();
}

bool CNestedCommands::editModel()
{
    for (ICommand* child : m_children) {
        if (child->editModel())
            return true;
    }
    return false;
}

bool CNestedCommands::IsNestedUndoable() const
{
    for (ICommand* child : m_children) {
        if (child->isUndoable())
            return true;
    }
    return false;
}

const std::vector<ICommand*>& CNestedCommands::children() const
{
    return m_children;
}

int CNestedCommands::getAutoResizeMarker() const
{
    return m_autoResizeMarker;
}

void CNestedCommands::setAutoResizeMarker(int marker)
{
    m_autoResizeMarker = marker;
}

void CNestedCommands::releaseChildren()
{
    m_children.clear();
}
