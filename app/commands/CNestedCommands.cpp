#include "commands/CNestedCommands.h"

#include "commands/CController.h"

#include <algorithm>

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
    m_reachedFirst = 0;
    m_reachedEnd = kAllChildren;
    const std::size_t count = m_children.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = reversed ? count - 1 - step : step;
        try {
            std::vector<CActionInfo> records = m_children[index]->Do(model);
            m_records.insert(m_records.end(), records.begin(), records.end());
        } catch (...) {
            // Undoing a child that never ran would apply it (most commands exchange values),
            // so the undo after this failure stops at the children this run reached.
            m_reachedFirst = reversed ? index : 0;
            m_reachedEnd = reversed ? count : index + 1;
            throw;
        }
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
    const std::size_t end = std::min(m_reachedEnd, m_children.size());
    for (std::size_t index = m_reachedFirst; index < end; ++index) {
        std::vector<CActionInfo> records = m_children[index]->Undo(model);
        m_records.insert(m_records.end(), records.begin(), records.end());
        controller->setNestedUndo(true);
    }
    m_reachedFirst = 0;
    m_reachedEnd = kAllChildren;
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
