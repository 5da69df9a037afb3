#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

// The workspace's side of the one door for typed text: before an action of the window runs, from
// a menu (the menu bar, the side bar's, a view's context menu), a key or a button outside the
// panels, the text typed into a panel or a sheet is taken as Return takes it, or named in a box
// that lets the user go back to the field (the action not run) or drop the text (the action run).
// Every action passes, those added later too; the ones given here take the text themselves.
class TypedTextDoor : public QObject
{
public:
    // The workspace whose actions are watched, in whatever window it is shown, and the actions whose own handlers take the text
    // (Undo and Redo: a dropped text is what they take back); none is owned.
    TypedTextDoor(QWidget& window, QList<QAction*> ownDoors, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window the workspace is shown in.
    QWidget* host() const;
    // That window is the one the user works in, the workspace shown in it and no dialog over it.
    bool workspaceActive() const;
    // True when the event goes on as it came; false when the door handled it.
    bool passMenu(QMenu& menu, QAction* action);
    bool passButton(QAbstractButton& button);
    bool passShortcut(QObject& target);
    bool mayPass(const QAction* action) const;

    QWidget& m_window;
    QList<QAction*> m_ownDoors;
};
