/*
 * Declares the message box form of IDatabasePrompt, which keeps only the parent window for its
 * boxes.
 */
#pragma once

#include "IDatabasePrompt.h"

class QWidget;

// The program's prompt: modal message boxes.
class MessageBoxDatabasePrompt : public IDatabasePrompt
{
public:
    explicit MessageBoxDatabasePrompt(QWidget* parent = nullptr);

    bool chooseBackup(const QStringList& backups, int& row) override;
    bool askYesNo(const QString& title, const QString& text, bool yesIsDefault) override;
    void showMessage(Icon icon, const QString& title, const QString& text) override;

private:
    // Not owned; when null, the boxes open without a parent.
    QWidget* m_parent;
};
