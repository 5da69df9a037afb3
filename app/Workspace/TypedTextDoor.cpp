#include "Workspace/TypedTextDoor.h"

#include "ui/misc/TypedTextBeforeSwitch.h"
#include "Widgets/PendingEdits.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

using TypedTextBeforeSwitch::Outcome;

namespace {

// What the menu does on a click of the action: the action, then the menu's triggered, up the
// menus it was opened from.
void runAsChosen(QMenu& menu, QAction& action)
{
    const QPointer<QMenu> guard(&menu);
    action.activate(QAction::Trigger);
    for (QWidget* up = guard.data(); up; up = up->parentWidget())
        if (auto* each = qobject_cast<QMenu*>(up))
            emit each->triggered(&action);
}

} // namespace

TypedTextDoor::TypedTextDoor(QWidget& window, QList<QAction*> ownDoors, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_ownDoors(std::move(ownDoors))
{
}

QWidget* TypedTextDoor::host() const
{
    // The workspace is a page of the main window's stack; standing alone it is its own window.
    return m_window.window();
}

bool TypedTextDoor::workspaceActive() const
{
    // A menu is a window of its own; the one the user works in stays active while it is open.
    return m_window.isVisible() && QApplication::activeWindow() == host() && !QApplication::activeModalWidget();
}

bool TypedTextDoor::mayPass(const QAction* action) const
{
    // Nothing typed: nothing to ask, the quick way for almost every action.
    return (action && (m_ownDoors.contains(const_cast<QAction*>(action)) || !action->isEnabled() || action->menu()
                       || action->isSeparator()))
           || !PendingEdits::aroundEditor();
}

bool TypedTextDoor::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        return workspaceActive() && !passShortcut(*watched);
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !workspaceActive())
            return false;
        if (auto* menu = qobject_cast<QMenu*>(watched))
            return !passMenu(*menu, menu->actionAt(mouse->pos()));
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && button->window() == host() && button->rect().contains(mouse->pos()))
            return !passButton(*button);
        return false;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || !workspaceActive() || (key != Qt::Key_Return && key != Qt::Key_Enter))
            return false;
        return !passMenu(*menu, menu->activeAction());
    }
    default: return false;
    }
}

bool TypedTextDoor::passMenu(QMenu& menu, QAction* action)
{
    // A panel's own menus (a field's Cut and Paste, a step size) are part of the typing.
    if (!action || mayPass(action) || PendingEdits::isInsidePanel(menu.parentWidget()))
        return true;
    QPointer<QMenu> guard(&menu);
    switch (TypedTextBeforeSwitch::take()) {
    case Outcome::Taken:
        // No box came: the menu is still open and runs the action itself.
        return !guard.isNull() && guard->isVisible();
    case Outcome::WentBack: return false;
    case Outcome::Dropped:
        // The box closed the menu; the action runs as the user chose it.
        if (guard)
            runAsChosen(*guard, *action);
        return false;
    }
    return false;
}

bool TypedTextDoor::passButton(QAbstractButton& button)
{
    const auto* push = qobject_cast<QPushButton*>(&button);
    const QAction* action = button.actions().value(0);
    if (!button.isEnabled() || (push && push->menu()) || PendingEdits::isInsidePanel(&button) || mayPass(action))
        return true;
    QPointer<QAbstractButton> guard(&button);
    const Outcome outcome = TypedTextBeforeSwitch::take();
    if (outcome == Outcome::Taken)
        return true;
    if (guard) {
        guard->setDown(false);
        if (outcome == Outcome::Dropped)
            guard->click();
    }
    return false;
}

bool TypedTextDoor::passShortcut(QObject& target)
{
    auto* action = qobject_cast<QAction*>(&target);
    if (!action && !qobject_cast<QShortcut*>(&target))
        return true;
    if (mayPass(action))
        return true;
    const Outcome outcome = TypedTextBeforeSwitch::take();
    if (outcome == Outcome::Taken)
        return true;
    if (outcome == Outcome::Dropped) {
        if (action)
            action->activate(QAction::Trigger);
        else
            emit static_cast<QShortcut&>(target).activated();
    }
    return false;
}
