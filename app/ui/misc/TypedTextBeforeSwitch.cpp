#include "ui/misc/TypedTextBeforeSwitch.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Widgets/IPendingEdit.h"
#include "Widgets/PendingEdits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace TypedTextBeforeSwitch {

namespace {

void goBackTo(QWidget* editor)
{
    if (!editor || !editor->isVisible())
        return;
    editor->window()->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
}

} // namespace

Outcome take()
{
    const QPointer<QWidget> editor = PendingEdits::editor();
    QString reason;
    if (PendingEdits::applyFocused(reason))
        return Outcome::Taken;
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

} // namespace TypedTextBeforeSwitch
