/*
 * Runs a list of commands as one and joins their records in the order the children ran. Do and
 * Undo share one pass routine, which remembers how far it got when a child throws, so that the
 * next pass in either direction covers just that range. The undone flag, set at the start of a
 * pass, decides which end of the list gives the group's change source.
 */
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
    runChildren(reversed, [this, model](ICommand* child) {
        std::vector<CActionInfo> records = child->Do(model);
        m_records.insert(m_records.end(), records.begin(), records.end());
    });
    return m_records;
}

void CNestedCommands::runChildren(bool reversed, const std::function<void(ICommand*)>& step)
{
    // The range is taken and reset before a child runs, so a pass that completes leaves the whole
    // list to the next one. The std::min turns kAllChildren into the real count.
    const std::size_t first = m_reachedFirst;
    const std::size_t end = std::min(m_reachedEnd, m_children.size());
    m_reachedFirst = 0;
    m_reachedEnd = kAllChildren;
    for (std::size_t n = 0; first + n < end; ++n) {
        const std::size_t index = reversed ? end - 1 - n : first + n;
        try {
            step(m_children[index]);
        } catch (...) {
            // Reversing a child this run never reached would apply it instead (most commands
            // exchange values), so the run that reverses this one stops where it stopped.
            m_reachedFirst = reversed ? index : first;
            // With five children, a forward pass that throws at index 2 leaves the range 0 up to
            // but not including 3, and a reversed one leaves 2 up to 5. The child that threw is
            // part of both.
            m_reachedEnd = reversed ? end : index + 1;
            throw;
        }
    }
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
    runChildren(false, [this, model, controller](ICommand* child) {
        std::vector<CActionInfo> records = child->Undo(model);
        m_records.insert(m_records.end(), records.begin(), records.end());
        // Set after a child is undone, so the first child still runs without the flag and the
        // later ones run with it.
        controller->setNestedUndo(true);
    });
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

// Forgetting the pointers keeps the destructor from deleting commands that belong to someone else.
void CNestedCommands::releaseChildren()
{
    m_children.clear();
}
