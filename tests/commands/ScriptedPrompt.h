#pragma once

#include "commands/IUserPrompt.h"

#include <deque>

// Answers the controller's questions from a script and keeps what was asked.
class ScriptedPrompt : public IUserPrompt
{
public:
    struct Question
    {
        QString title;
        QString text;
        QStringList buttons;
        int defaultButton;
        int escapeButton;
    };

    int ask(const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
            int escapeButton) override
    {
        questions.push_back({title, text, buttons, defaultButton, escapeButton});
        if (answers.empty())
            return escapeButton;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void warn(const QString& title, const QString& text) override { warnings.push_back({title, text, {}, -1, -1}); }
    void inform(const QString& title, const QString& text) override { notes.push_back({title, text, {}, -1, -1}); }

    // The next scripted file name (empty: cancelled); the filters asked with are kept.
    QString saveFileName(const QString&, const QString&, const QString& filter) override
    {
        fileFilters.push_back(filter);
        if (files.empty())
            return QString();
        const QString file = files.front();
        files.pop_front();
        return file;
    }

    std::deque<int> answers;
    std::deque<QString> files;
    std::vector<QString> fileFilters;
    std::vector<Question> questions;
    std::vector<Question> warnings;
    std::vector<Question> notes;
};
