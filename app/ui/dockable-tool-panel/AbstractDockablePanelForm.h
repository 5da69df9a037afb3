#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include <QString>

// The base of the forms shown in the tool-panel dock: hooks for being placed on and taken off
// the dock's page, and the panel's lines in the message strip, tagged with its message group.
class AbstractDockablePanelForm : public CAbstractForm
{
    Q_OBJECT
public:
    explicit AbstractDockablePanelForm(QWidget* parent = nullptr);

    // The dock placed the form on its visible page.
    virtual void onActivated();
    // The dock took the form off its page; its lines leave the strip.
    virtual void onDeactivated();
    // The panel's class name, such as "BoardForm".
    virtual QString getMessageGroup() const = 0;

    void writeMessage(Messaging::MessageType messageType, const QString& messageText) const;
    void eraseMessage(const QString& messageText) const;
    void eraseAllMessages() const;

signals:
    void writeMessageSignal(Messaging::MessageType messageType, QString messageGroup, QString messageText) const;
    void eraseMessageSignal(QString messageGroup, QString messageText) const;
    void eraseAllMessagesSignal(QString messageGroup) const;
};
