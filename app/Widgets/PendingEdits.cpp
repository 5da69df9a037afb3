#include "Widgets/PendingEdits.h"

#include "Widgets/IPendingEdit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace PendingEdits {

IPendingEdit* aroundFocus()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* pending = dynamic_cast<IPendingEdit*>(widget))
            return pending;
    }
    return nullptr;
}

bool applyFocused(QString& reason)
{
    reason.clear();
    IPendingEdit* pending = aroundFocus();
    return !pending || pending->applyPendingEdit(reason);
}

bool focusHoldsTypedText()
{
    const IPendingEdit* pending = aroundFocus();
    return pending && pending->holdsPendingEdit();
}

QString refusalText(const QString& reason)
{
    return QCoreApplication::translate("PendingEdits",
                                       "The text being typed was refused, so the project was not saved:\n%1")
        .arg(reason);
}

} // namespace PendingEdits
