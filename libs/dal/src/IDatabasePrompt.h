#pragma once

#include <QString>
#include <QStringList>

// Every question the database layer asks the user; message boxes in the program, a script in tests.
class IDatabasePrompt
{
public:
    enum class Icon
    {
        Information,
        Critical,
    };

    virtual ~IDatabasePrompt() = default;
    // The list of backups to restore from; false when the user cancels, else the chosen row
    // (-1 when none could be chosen).
    virtual bool chooseBackup(const QStringList& backups, int& row) = 0;
    virtual bool askYesNo(const QString& title, const QString& text, bool yesIsDefault) = 0;
    virtual void showMessage(Icon icon, const QString& title, const QString& text) = 0;
};
