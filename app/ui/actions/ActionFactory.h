#pragma once

#include <QObject>
#include <QString>

#include <map>

class QAction;

// The application-wide named actions: created once, looked up by name, shared by the tool bar,
// menus, docks and dialogs so that one user action runs one handler. The actions are children
// of the factory; handlers are connected by their owners.
class ActionFactory : public QObject
{
    Q_OBJECT
public:
    ActionFactory();

    // The action of that name; null for a name that is not one of the 34.
    QAction* get(const QString& name) const;

private:
    void add(const QString& name, QAction* action);

    std::map<QString, QAction*> m_actions;
};
