#include "ui/misc/TypedTextBeforeSwitch.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Widgets/IPendingEdit.h"
#include "Widgets/PendingEdits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace TypedTextBeforeSwitch {

namespace {

void goBackTo(QWidget* editor)
{
    if (!editor || !editor->isVisible())
        return;
    editor->window()->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    // Once more when the click or key that started the route is done and the window is active
    // again, either of which may give the focus elsewhere.
    const QPointer<QWidget> field(editor);
    QTimer::singleShot(0, editor, [field] {
        if (field && field->isVisible())
            field->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace

Outcome take()
{
    QPointer<QWidget> editor = PendingEdits::editor();
    QString reason;
    if (PendingEdits::applyFocused(reason))
        return Outcome::Taken;
    if (IPendingEdit* pending = PendingEdits::aroundEditor(); pending && pending->refusedEditor())
        editor = pending->refusedEditor();
    // A menu the route was chosen from goes before the box opens over the window.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const int answer = CController::getController()->prompt().ask(
        QCoreApplication::translate("TypedTextBeforeSwitch", "Plankvane 3D"), PendingEdits::droppedText(reason),
        PendingEdits::dropChoices(), PendingEdits::GoBackToTheField, PendingEdits::GoBackToTheField);
    if (answer != PendingEdits::DropTheText) {
        goBackTo(editor);
        return Outcome::WentBack;
    }
    if (IPendingEdit* pending = PendingEdits::aroundEditor())
        pending->dropPendingEdit();
    PendingEdits::forgetEditor();
    return Outcome::Dropped;
}

bool mayGoOn()
{
    return take() != Outcome::WentBack;
}

} // namespace TypedTextBeforeSwitch
