#pragma once

#include <QString>

class IPendingEdit;

// The typed text of the editor that has the keyboard focus, reached through the nearest panel or
// sheet around it that implements IPendingEdit.
namespace PendingEdits {

// The nearest implementer around the focused widget; null without focus or implementer.
IPendingEdit* aroundFocus();
// Applies the focused editor's typed text. True when there was none or it was taken; false with
// the reason when it was refused.
bool applyFocused(QString& reason);
// Whether the focused editor holds typed text not applied yet.
bool focusHoldsTypedText();
// The words that stop a save or a leave for a refused text, with its reason.
QString refusalText(const QString& reason);

} // namespace PendingEdits
