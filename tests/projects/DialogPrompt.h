/*
 * Answers file dialogs, backup lists and yes/no questions from queues that a test fills
 * beforehand, and records what was asked for checking afterwards. Each call takes one entry from
 * the front of its queue, and an empty queue acts as a cancel or a no. For real modal dialogs,
 * whenModal runs an action from a timer instead.
 */
#pragma once

// The controller's scripted prompt with file dialogs and the database layer's backup list.

#include "../commands/ScriptedPrompt.h"

#include "IDatabasePrompt.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class DialogPrompt : public ScriptedPrompt, public IDatabasePrompt
{
public:
    QString openFileName(const QString& caption, const QString&, const QString&) override
    {
        fileDialogs.push_back(caption);
        return next(openFiles);
    }
    QString saveFileName(const QString& caption, const QString&, const QString&) override
    {
        fileDialogs.push_back(caption);
        return next(saveFiles);
    }
    // One object serves both interfaces, so a test scripts and inspects everything in one place.
    IDatabasePrompt* databasePrompt() override { return this; }

    // No scripted choice cancels the list.
    bool chooseBackup(const QStringList& backups, int& row) override
    {
        backupLists.push_back(backups);
        if (backupChoices.empty())
            return false;
        // Set only when a choice is scripted; after a cancel the caller's row is unchanged.
        row = backupChoices.front();
        backupChoices.pop_front();
        return true;
    }
    // No when no answer is scripted.
    bool askYesNo(const QString&, const QString& text, bool) override
    {
        yesNoQuestions.push_back(text);
        if (yesNoAnswers.empty())
            return false;
        const bool yes = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return yes;
    }
    void showMessage(Icon, const QString& title, const QString& text) override
    {
        databaseMessages.push_back({title, text, {}, -1, -1});
    }

    std::deque<QString> openFiles;
    std::deque<QString> saveFiles;
    std::deque<int> backupChoices;
    std::deque<bool> yesNoAnswers;
    QStringList fileDialogs;
    std::vector<QStringList> backupLists;
    QStringList yesNoQuestions;
    std::vector<Question> databaseMessages;

private:
    static QString next(std::deque<QString>& paths)
    {
        // An empty path is also what Qt's file dialogs return when the user cancels.
        if (paths.empty())
            return QString();
        QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

// Runs the action on the next modal dialog from inside its own event loop.
inline void whenModal(std::function<void(QWidget*)> action)
{
    // Has to be set up before the call that opens the dialog, since that call blocks. The timer
    // polls every 10 ms until a modal widget is active.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before the action, which may run an event loop itself and would otherwise be
        // started again.
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}
