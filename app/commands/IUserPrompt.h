#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class IDatabasePrompt;

// Every question the controller and its commands put to the user. The program answers
// through message boxes; tests install a script.
class IUserPrompt
{
public:
    virtual ~IUserPrompt() = default;
    // The index of the chosen button; the escape button's index when the box is dismissed.
    virtual int ask(const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
                    int escapeButton) = 0;
    virtual void warn(const QString& title, const QString& text) = 0;
    // An information box of its own, over no window.
    virtual void inform(const QString& title, const QString& text) = 0;
    // A warning whose text is rich text (HTML); model text in it is escaped by the caller.
    // Prompts that keep plain text get the text as it is.
    virtual void warnRichText(const QString& title, const QString& html) { warn(title, html); }
    // An information box whose text is rich text (HTML); model text in it is escaped by the caller.
    virtual void informRichText(const QString& title, const QString& html) { inform(title, html); }
    // A file to read or to write, chosen in a file dialog with a caption, a start folder (or a
    // proposed path) and a filter; empty when the user cancels. Prompts without dialogs cancel.
    virtual QString openFileName(const QString&, const QString&, const QString&) { return QString(); }
    virtual QString saveFileName(const QString&, const QString&, const QString&) { return QString(); }
    // A colour chosen in a colour dialog starting at initial; an invalid colour when the user
    // cancels. Prompts without dialogs cancel.
    virtual QColor chooseColor(const QColor&, const QString&) { return QColor(); }
    // One entry of a list chosen in a box with "Ok" and "Cancel": its index, or -1 when the box
    // is cancelled or closed. fitRows makes the list tall enough for every entry (at most 500
    // pixels). Prompts without dialogs cancel.
    virtual int choose(const QString&, const QString&, const QStringList&, bool) { return -1; }
    // A line of text asked for in a box with a label, starting at text; none when the user
    // cancels. Prompts without dialogs cancel.
    virtual std::optional<QString> askText(const QString&, const QString&, const QString&) { return std::nullopt; }
    // A warning over a list of lines.
    virtual void warnList(const QString& title, const QString& text, const QStringList& lines)
    {
        warn(title, text + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
    // The database layer's questions (the backup list) in the same manner; null when there are none.
    virtual IDatabasePrompt* databasePrompt() { return nullptr; }
};
