#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "commands/IController.h"
#include "ui/misc/ShadowBorderGraphicsEffect.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/PendingEdits.h"

#include "Model/IModel.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
constexpr int kBlinkingIntervalMs = 500;

// The widget or the nearest one around it of that class.
template <class Widget>
Widget* enclosing(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* found = qobject_cast<Widget*>(widget))
            return found;
    return nullptr;
}
} // namespace

CAbstractForm::CAbstractForm(QWidget* parent) : QWidget(parent), m_blinker(this)
{
    connect(GET_CONTROLLER(), &IController::ModelChanged, this, &CAbstractForm::Update);
    connect(&m_blinker, qOverload<QColor*>(&CBlinker::stateChanged), this,
            qOverload<QColor*>(&CAbstractForm::onBlinking));
    connect(&m_blinker, qOverload<bool>(&CBlinker::stateChanged), this, qOverload<bool>(&CAbstractForm::onBlinking));
    m_blinker.setBlinkingInterval(kBlinkingIntervalMs);
    // The derived form builds its widgets after this constructor; they get their shadow
    // borders on the next turn of the event loop.
    QTimer::singleShot(0, this, [this] { ShadowBorderGraphicsEffect::assignEffect(this); });
}

CAbstractForm::~CAbstractForm() = default;

void CAbstractForm::ItemDeleteAction() {}

GeneralDimLocWidget* CAbstractForm::getDimLocWidget() const
{
    return nullptr;
}

void CAbstractForm::setDefaults() {}

bool CAbstractForm::applyPendingEdit(QString& reason)
{
    QStringList refusals;
    QStringList* outer = std::exchange(m_refusals, &refusals);
    const bool taken = applyFocusedEditor(reason);
    m_refusals = outer;
    if (taken && !refusals.isEmpty())
        reason = refusals.join(QLatin1Char('\n'));
    return taken && refusals.isEmpty();
}

bool CAbstractForm::holdsPendingEdit() const
{
    // A form that does not tell leaves the undo keys to its editors, as they always had them.
    return true;
}

void CAbstractForm::dropPendingEdit()
{
    QWidget* editor = PendingEdits::editor();
    PendingEdits::forgetEditor();
    if (editor && isAncestorOf(editor)) {
        if (QAbstractItemView* view = viewEditing(editor)) {
            QWidget* cell = editor;
            while (cell->parentWidget() != view->viewport())
                cell = cell->parentWidget();
            emit view->itemDelegate(view->currentIndex())->closeEditor(cell, QAbstractItemDelegate::RevertModelCache);
        }
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setModified(false);
        if (auto* text = qobject_cast<QTextEdit*>(editor))
            text->document()->setModified(false);
        editor->clearFocus();
    }
    letGoOfRefusals();
    m_updating = true;
    RealUpdate(GET_CONTROLLER()->accessModel(), eAllItems, nullptr);
    m_updating = false;
}

void CAbstractForm::letGoOfRefusals()
{
    for (FractionSpinBox* field : findChildren<FractionSpinBox*>())
        field->dropRefusal();
    leaveNotVerified();
}

bool CAbstractForm::applyFocusedEditor(QString& reason)
{
    // The panels and sheets that tell nothing better (the joinery, contouring and hole setups,
    // the hole sheet): the field last typed into takes its text as Return takes it.
    QWidget* editor = PendingEdits::editor();
    if (!editor || !isAncestorOf(editor))
        return true;
    if (QAbstractItemView* view = viewEditing(editor))
        return commitCell(*view, *editor, reason);
    if (auto* field = enclosing<FractionSpinBox>(editor)) {
        field->commitTyped();
        // A setup checks all its fields live: one still to fill is no refusal of this text, which
        // the setup holds until its own OK or Save.
        if (m_refusals)
            m_refusals->clear();
        reason = field->refusal();
        return reason.isEmpty();
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->isModified()) {
        emit line->editingFinished();
        if (m_refusals)
            m_refusals->clear();
    }
    return true;
}

QAbstractItemView* CAbstractForm::viewEditing(QWidget* editor) const
{
    for (QWidget* up = editor->parentWidget(); up && up != this; up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up->parentWidget()); view && up == view->viewport())
            return view;
    return nullptr;
}

bool CAbstractForm::commitCell(QAbstractItemView& view, QWidget& editor, QString& reason)
{
    // The cell's editor is the viewport's child that holds the editor typed into.
    QWidget* cell = &editor;
    while (cell->parentWidget() != view.viewport())
        cell = cell->parentWidget();
    if (auto* field = enclosing<FractionSpinBox>(&editor)) {
        field->commitTyped();
        reason = field->refusal();
        if (!reason.isEmpty())
            return false;
    }
    // The cell being edited is the current one; its column may have a delegate of its own.
    QAbstractItemDelegate* delegate = view.itemDelegate(view.currentIndex());
    emit delegate->commitData(cell);
    emit delegate->closeEditor(cell, QAbstractItemDelegate::NoHint);
    return true;
}

void CAbstractForm::Update(const std::vector<CActionInfo>& upd_data)
{
    if (m_skipNextUpdate) {
        m_skipNextUpdate = false;
        return;
    }
    // A reload may lead to another broadcast; the count is read again at every step.
    for (std::size_t i = 0; i < upd_data.size(); ++i) {
        const eElementChangeSource source = upd_data[i].getChangeSource();
        ActionDetails* details = upd_data[i].getDetails();
        if (isLeaveAllowed(source, details))
            leaveNotVerified();
        if (source == eAllItems || FilterUpdateSources(source)) {
            m_updating = true;
            RealUpdate(GET_CONTROLLER()->accessModel(), source, details);
            m_updating = false;
        }
        if (source == eHierarchyLevel)
            updateWindowTitle();
    }
}

void CAbstractForm::EnterNotVierifiedState(std::list<std::string>&) {}

void CAbstractForm::LeaveNotVierifiedState() {}

bool CAbstractForm::isLeaveAllowed(eElementChangeSource, ActionDetails*)
{
    return true;
}

void CAbstractForm::updateWindowTitle() {}

void CAbstractForm::onBlinking(QColor*) {}

void CAbstractForm::onBlinking(bool) {}

void CAbstractForm::VerifyAndApply()
{
    if (!RealVerify() || m_updating)
        return;
    ICommand* command = RealApply();
    if (!command)
        return;
    std::list<std::string> messages;
    if (!command->isValid()) {
        delete command;
        reloadFromModel();
        enterNotVerified(messages);
        return;
    }
    PendingEdits::beginOwnEdit();
    const bool applied = executeOwnCommand(command, messages);
    PendingEdits::endOwnEdit();
    if (applied) {
        leaveNotVerified();
        return;
    }
    reloadFromModel();
    enterNotVerified(messages);
}

bool CAbstractForm::reloadsAfterRefusal() const
{
    return false;
}

void CAbstractForm::reloadFromModel()
{
    // The refused values are not the model's: the form never shows them as if applied.
    if (!reloadsAfterRefusal())
        return;
    m_updating = true;
    RealUpdate(GET_CONTROLLER()->accessModel(), eAllItems, nullptr);
    m_updating = false;
}

bool CAbstractForm::executeOwnCommand(ICommand* command, std::list<std::string>& messages)
{
    m_skipNextUpdate = true;
    const bool applied = GET_CONTROLLER()->executeCommand(command, &messages);
    // A command whose broadcast never came must not swallow a later, foreign update.
    m_skipNextUpdate = false;
    return applied;
}

void CAbstractForm::NotifyNotVerified(std::list<std::string>& p_lsMessages)
{
    enterNotVerified(p_lsMessages);
}

void CAbstractForm::NotifyVerified()
{
    leaveNotVerified();
}

void CAbstractForm::enterNotVerified(std::list<std::string>& messages)
{
    if (m_refusals) {
        for (const std::string& message : messages)
            m_refusals->append(QString::fromStdString(message));
        if (messages.empty())
            m_refusals->append(tr("The panel refused the values typed."));
    }
    m_skipNextUpdate = false;
    LeaveNotVierifiedState();
    EnterNotVierifiedState(messages);
    m_blinker.startBlinking();
}

void CAbstractForm::leaveNotVerified()
{
    m_blinker.stopBlinking();
    LeaveNotVierifiedState();
}

void CAbstractForm::Revert()
{
    const ItemIdentifier current = GET_CONTROLLER()->accessModel()->getCurrentItemIdentifier();
    auto details = std::make_shared<ActionDetails>();
    details->actionType = ActionDetails::eUpdateAction;
    details->setIdentifier(current);
    Update({CActionInfo(static_cast<eElementChangeSource>(current.type), details)});
}

void CAbstractForm::showEvent(QShowEvent* event)
{
    updateWindowTitle();
    QWidget::showEvent(event);
}
