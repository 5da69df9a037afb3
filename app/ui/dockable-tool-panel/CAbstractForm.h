#pragma once

#include "commands/CActionInfo.h"
#include "ui/widgets/CBlinker.h"
#include "Widgets/IPendingEdit.h"

#include "Model/eElementChangeSource.h"

#include <QStringList>
#include <QWidget>

#include <list>
#include <string>
#include <vector>

class ActionDetails;
class QAbstractItemView;
class GeneralDimLocWidget;
class ICommand;
class IModel;

// The base of every form that shows model data and edits it through commands.
// Model-driven cycle: each change broadcast reaches Update, which hands the records the form
// accepts to RealUpdate. Edit cycle: VerifyAndApply checks the input (RealVerify), lets the
// form build one command (RealApply) and has the controller run it. A refused input or
// command puts the form into the not-verified state (its messages shown, a 500 ms blinking)
// until a later change or a successful apply ends it.
class CAbstractForm : public QWidget, public IPendingEdit
{
    Q_OBJECT

public:
    explicit CAbstractForm(QWidget* parent = nullptr);
    ~CAbstractForm() override;

    // Panels that show an item delete it.
    virtual void ItemDeleteAction();
    // Null unless the form embeds a size-and-location widget.
    virtual GeneralDimLocWidget* getDimLocWidget() const;

    // The focused editor's typed text applied as Return applies it; a refusal of the form's
    // check or of the controller on the way is the reason.
    bool applyPendingEdit(QString& reason) override;
    // True unless the form tells better: its editors then keep the undo keys.
    bool holdsPendingEdit() const override;
    // The last editor's text and every refused text let go: the form is loaded from the model.
    void dropPendingEdit() override;
    // Every refused text let go, as when the form is given another item to show.
    void letGoOfRefusals();

public slots:
    virtual void setDefaults();
    virtual void Update(const std::vector<CActionInfo>& upd_data);

protected:
    // One new command from the form's values, or null when there is nothing to apply.
    virtual ICommand* RealApply() = 0;
    // Reloads the form for one change record; details may be null.
    virtual void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) = 0;
    // Checks the input; a form reports its own messages.
    virtual bool RealVerify() = 0;
    // True for the change sources the form reacts to (source 0 reaches it regardless).
    virtual bool FilterUpdateSources(eElementChangeSource source) const = 0;
    virtual void EnterNotVierifiedState(std::list<std::string>& messages);
    virtual void LeaveNotVierifiedState();
    // False for the records that must not end the not-verified state.
    virtual bool isLeaveAllowed(eElementChangeSource source, ActionDetails* details);
    virtual void updateWindowTitle();

public slots:
    // The blink colour: black and red alternately while not verified, black when it stops.
    virtual void onBlinking(QColor* p_pColor);
    virtual void onBlinking(bool p_bModified);

    void VerifyAndApply();
    void NotifyNotVerified(std::list<std::string>& p_lsMessages);
    void NotifyVerified();

public:
    // Reloads the form from the model's current item through the whole update cycle.
    void Revert();

signals:
    void windowTitleUpdated(QString title);

protected:
    void showEvent(QShowEvent* event) override;

    // Runs a command of the form's own without reloading the form for its broadcast; the
    // controller owns the command. True when it was applied.
    bool executeOwnCommand(ICommand* command, std::list<std::string>& messages);
    bool isUpdating() const { return m_updating; }
    // Whether the form shows the model's values again when its edit is refused; the popups of
    // the 3D view stay as the user left them.
    virtual bool reloadsAfterRefusal() const;
    // The form's part of applyPendingEdit: the editor last typed into commits what it holds;
    // false with the editor's own reason. By default a length field, a cell or a line edit of
    // the form commits as Return commits it.
    virtual bool applyFocusedEditor(QString& reason);

private:
    // The item view of the form whose cell editor holds the editor; null outside one.
    QAbstractItemView* viewEditing(QWidget* editor) const;
    static bool commitCell(QAbstractItemView& view, QWidget& editor, QString& reason);

    void enterNotVerified(std::list<std::string>& messages);
    void leaveNotVerified();
    // After a refusal, in forms that reload then: the model's values again, loaded as a change
    // of source 0 loads them; the not-verified state is left as it is.
    void reloadFromModel();

    bool m_updating = false;
    // Consumed by the first Update after the form's own command, normally its broadcast.
    bool m_skipNextUpdate = false;
    CBlinker m_blinker;
    // While applyPendingEdit runs: the messages of every refusal met.
    QStringList* m_refusals = nullptr;
};
