#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

// The window's Undo and Redo keys for the project once a panel's or sheet's field has applied
// its edit: the focused editor keeps them (its own undo of the typing) only while it holds typed
// text not applied yet. Watches the application's events for shortcut overrides.
class UndoKeysFilter : public QObject
{
public:
    // The window whose fields are watched and its undo and redo actions; none is owned.
    UndoKeysFilter(QWidget& window, QList<QAction*> actions, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isUndoKey(const QEvent& event) const;

    QWidget& m_window;
    QList<QAction*> m_actions;
};
