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

    // The next scripted file, or a cancel when none is left.
    QString openFileName(const QString& caption, const QString&, const QString&) override
    {
        fileCaptions.push_back(caption);
        return takeFront(files, QString());
    }

    // The next scripted file to write, or a cancel when none is left.
    QString saveFileName(const QString& caption, const QString&, const QString& filter) override
    {
        fileCaptions.push_back(caption);
        saveFilters.push_back(filter);
        return takeFront(saveFiles, QString());
    }

    // The next scripted text, or a cancel when none is left.
    std::optional<QString> askText(const QString& title, const QString& label, const QString&) override
    {
        textQuestions.push_back({title, label, {}, -1, -1});
        return takeFront(texts, std::optional<QString>());
    }

    // The next scripted colour, or a cancel (an invalid colour) when none is left.
    QColor chooseColor(const QColor&, const QString&) override { return takeFront(colours, QColor()); }
    void inform(const QString& title, const QString& text) override { notes.push_back({title, text, {}, -1, -1}); }

    template <class Value>
    static Value takeFront(std::deque<Value>& values, Value none)
    {
        if (values.empty())
            return none;
        Value front = values.front();
        values.pop_front();
        return front;
    }

    std::deque<int> answers;
    std::deque<QString> files;
    std::deque<QColor> colours;
    std::deque<QString> saveFiles;
    std::deque<std::optional<QString>> texts;
    std::vector<QString> saveFilters;
    std::vector<Question> textQuestions;
    std::vector<QString> fileCaptions;
    std::vector<Question> questions;
    std::vector<Question> warnings;
    std::vector<Question> notes;
};
