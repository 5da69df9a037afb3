/*
 * Remembers the field that last had the focus inside a panel, so that its text can still be
 * applied after the focus has gone elsewhere. followFocus starts the tracking; from then on a
 * focus change may update the last editor and its panel, which editor and aroundEditor fall back
 * on when the focus itself gives no answer. applyFocused finds the panel this way and applies its
 * text, counting as an own edit meanwhile so that applyingOwnEdit can tell.
 */
#include "Widgets/PendingEdits.h"

#include "Widgets/IPendingEdit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace PendingEdits {

namespace {

IPendingEdit* around(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // The interface is not a QWidget, so each parent is cast across to it; the nearest match
        // wins.
        if (auto* pending = dynamic_cast<IPendingEdit*>(widget))
            return pending;
    }
    return nullptr;
}

QPointer<QWidget>& lastEditor()
{
    // The guarded pointer turns null when the widget is destroyed, so a deleted editor is not
    // used.
    static QPointer<QWidget> editor;
    return editor;
}

// The panel or sheet around the last editor: a cell's editor goes when it is left, its sheet
// stays.
QPointer<QWidget>& lastPanel()
{
    static QPointer<QWidget> panel;
    return panel;
}

int& ownEdits()
{
    // A count rather than a flag, so that nested begin and end pairs work: after two begins and
    // one end it is 1, still applying.
    static int depth = 0;
    return depth;
}

const char* const kNoEditor = "pendingEditsNoEditor";

bool isNoEditor(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // The mark on a container covers everything inside it.
        if (widget->property(kNoEditor).toBool())
            return true;
    }
    return false;
}

void focusMoved(QWidget*, QWidget* now)
{
    // A button, a menu or a view taking the focus leaves the last editor as it was.
    IPendingEdit* pending = now && !isNoEditor(now) ? around(now) : nullptr;
    if (!pending)
        return;
    lastEditor() = now;
    lastPanel() = dynamic_cast<QWidget*>(pending);
}

} // namespace

void followFocus()
{
    static bool following = false;
    if (following || !qApp)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &focusMoved);
    // A field may have the focus before tracking starts, and no signal would report it.
    focusMoved(nullptr, QApplication::focusWidget());
}

void markNoEditor(QWidget* widget)
{
    if (widget)
        widget->setProperty(kNoEditor, true);
}

QWidget* editor()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && !isNoEditor(focus) && around(focus))
        return focus;
    QWidget* last = lastEditor();
    // A hidden editor no longer counts, though its panel still may in aroundEditor.
    return last && last->isVisible() ? last : nullptr;
}

IPendingEdit* aroundFocus()
{
    return around(QApplication::focusWidget());
}

IPendingEdit* aroundEditor()
{
    if (QWidget* current = editor())
        return around(current);
    QWidget* panel = lastPanel();
    return panel && panel->isVisible() ? dynamic_cast<IPendingEdit*>(panel) : nullptr;
}

bool applyFocused(QString& reason)
{
    reason.clear();
    IPendingEdit* pending = aroundEditor();
    // Nothing to apply counts as success, with the reason left empty.
    if (!pending)
        return true;
    // What the editor applies is the typed text itself: its commands pass the door.
    beginOwnEdit();
    const bool taken = pending->applyPendingEdit(reason);
    endOwnEdit();
    return taken;
}

bool focusHoldsTypedText()
{
    // Asks about the real focus only, not the remembered editor.
    const IPendingEdit* pending = aroundFocus();
    return pending && pending->holdsPendingEdit();
}

bool isInsidePanel(const QWidget* widget)
{
    return widget && !isNoEditor(widget) && around(const_cast<QWidget*>(widget));
}

void forgetEditor()
{
    lastEditor() = nullptr;
    lastPanel() = nullptr;
}

void beginOwnEdit()
{
    ++ownEdits();
}

void endOwnEdit()
{
    --ownEdits();
}

bool applyingOwnEdit()
{
    return ownEdits() > 0;
}

bool isEditor(const QWidget* widget)
{
    const QWidget* current = editor();
    // A container of the current editor counts too.
    return widget && current && (widget == current || widget->isAncestorOf(current));
}

QString refusalText(const QString& reason)
{
    return QCoreApplication::translate("PendingEdits",
                                       "The project was not saved, as the field being edited cannot be taken:\n%1")
        .arg(reason);
}

QString droppedText(const QString& reason)
{
    return QCoreApplication::translate("PendingEdits",
                                       "The field being edited cannot be taken:\n%1\n\nPress \"Return to the "
                                       "Field\" to mend it there, nothing else done; or \"Drop the Text\" to let "
                                       "what was typed go and carry on.")
        .arg(reason);
}

QStringList dropChoices()
{
    return {QCoreApplication::translate("PendingEdits", "Return to the Field"),
            QCoreApplication::translate("PendingEdits", "Drop the Text")};
}

} // namespace PendingEdits
