#pragma once

#include <QString>
#include <QStringList>

class IPendingEdit;
class QWidget;

// The typed text of the editor the user last typed into, reached through the nearest panel or
// sheet around it that implements IPendingEdit. A click on a tool bar, a side bar or a menu takes
// the keyboard focus before its action runs; the editor left so still holds what was typed.
namespace PendingEdits {

// Follows the keyboard focus from now on, so that the last editor is known after the focus has
// left it. Installed once by the workspace window.
void followFocus();
// The widget and those inside it take the focus to be pointed at, never typed into (a 3D view
// inside a panel): the focus they take leaves the last editor as it was.
void markNoEditor(QWidget* widget);
// The editor whose typed text counts: the focused widget when a panel or sheet is around it,
// else the last such widget that had the focus while it is still shown; null without one.
QWidget* editor();
// The nearest implementer around the focused widget; null without focus or implementer.
IPendingEdit* aroundFocus();
// The nearest implementer around editor(); without one, the panel or sheet that was around the
// last editor while it is still shown (a cell's editor is gone once it is left).
IPendingEdit* aroundEditor();
// Applies the last editor's typed text. True when there was none or it was taken; false with
// the reason when it was refused.
bool applyFocused(QString& reason);
// Whether the focused editor holds typed text not applied yet.
bool focusHoldsTypedText();
// Lets go of the last editor: what it holds is dropped, its panel shows the model again.
void forgetEditor();
// Marks the edit a panel or sheet applies of its own (Return, Tab, a field left): its commands
// are that edit and pass the door without asking. Nested calls count.
void beginOwnEdit();
void endOwnEdit();
bool applyingOwnEdit();
// Whether the widget is part of a panel or sheet the user types into (its fields, its buttons, the
// menus of its fields), not a view marked as no editor.
bool isInsidePanel(const QWidget* widget);
// Whether the widget is editor() or inside it.
bool isEditor(const QWidget* widget);
// The words that stop a save or a leave for a refused text, with its reason.
QString refusalText(const QString& reason);
// The question put when a text is refused before a command, a pick, a switch or an undo: the
// user goes back to the field or drops the text. The buttons in the order of DropChoice.
QString droppedText(const QString& reason);
QStringList dropChoices();
enum DropChoice { GoBackToTheField = 0, DropTheText = 1 };

} // namespace PendingEdits
