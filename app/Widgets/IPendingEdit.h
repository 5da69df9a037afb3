#pragma once

#include <QString>

class QWidget;

// A panel or sheet whose editors take what is typed only on Return or when they are left. Before
// the project is written or left, the one that holds the keyboard focus applies what is typed.
class IPendingEdit
{
public:
    // Applies what the focused editor holds as Return applies it. False, with the reason, when
    // the text is refused; nothing is applied then.
    virtual bool applyPendingEdit(QString& reason) = 0;
    // Whether the focused editor holds typed text not applied yet (its own undo then owns the
    // undo keys).
    virtual bool holdsPendingEdit() const = 0;
    // Lets go of what the last editor holds and of every refused text: the panel or sheet shows
    // the model's values again.
    virtual void dropPendingEdit() = 0;
    // The field a refusal speaks of when it is not the editor last typed into (a size left
    // refused beside a name typed); null when it is that editor.
    virtual QWidget* refusedEditor() const { return nullptr; }

protected:
    ~IPendingEdit() = default;
};
