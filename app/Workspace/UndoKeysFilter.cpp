/*
 * Settles who gets an undo key while a field has the focus. Qt offers the key as a
 * ShortcutOverride first; swallowing that event hides it from the editor, so the window's action
 * runs. With typed text pending, the event goes on to the editor.
 */
#include "Workspace/UndoKeysFilter.h"

#include "Widgets/PendingEdits.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

UndoKeysFilter::UndoKeysFilter(QWidget& window, QList<QAction*> actions, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_actions(std::move(actions))
{
}

bool UndoKeysFilter::isUndoKey(const QEvent& event) const
{
    const auto& key = static_cast<const QKeyEvent&>(event);
    // Key and modifiers form one code, so Ctrl+Z does not match Ctrl+Shift+Z.
    const QKeySequence pressed(static_cast<int>(key.modifiers()) | key.key());
    // A disabled action claims no key, which then stays with the editor.
    for (const QAction* action : m_actions)
        if (action && action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    return false;
}

bool UndoKeysFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Both casts rely on these tests.
    if (event->type() != QEvent::ShortcutOverride || watched != QApplication::focusWidget())
        return false;
    const auto* focus = static_cast<QWidget*>(watched);
    if (!m_window.isAncestorOf(focus) || !isUndoKey(*event) || !PendingEdits::aroundFocus())
        return false;
    // Kept from the editor, the override goes unaccepted and the window's shortcut takes the key.
    return !PendingEdits::focusHoldsTypedText();
}
