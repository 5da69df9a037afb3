#pragma once

#include "commands/IUserPrompt.h"

#include "MessageBoxDatabasePrompt.h"

// Asks with modal message boxes on the active window.
class MessageBoxPrompt : public IUserPrompt
{
public:
    // The dialogs that ask for a text live above this module; the program installs its own,
    // else a plain input dialog asks.
    using TextDialog = std::optional<QString> (*)(const QString& title, const QString& label, const QString& text);
    static void setTextDialog(TextDialog dialog);

    int ask(const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
            int escapeButton) override;
    void warn(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    void warnRichText(const QString& title, const QString& html) override;
    void informRichText(const QString& title, const QString& html) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& proposed, const QString& filter) override;
    QColor chooseColor(const QColor& initial, const QString& title) override;
    int choose(const QString& title, const QString& text, const QStringList& entries, bool fitRows) override;
    std::optional<QString> askText(const QString& title, const QString& label, const QString& text) override;
    void warnList(const QString& title, const QString& text, const QStringList& lines) override;
    IDatabasePrompt* databasePrompt() override { return &m_databasePrompt; }

private:
    MessageBoxDatabasePrompt m_databasePrompt;
};
