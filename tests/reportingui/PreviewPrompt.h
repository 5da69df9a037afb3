/*
 * Takes the user's place: it records what is shown or asked, in order, and answers from queues
 * that a test fills beforehand. An empty queue never blocks, as a question then gets its escape
 * button and a file request an empty name.
 */
#pragma once

#include "commands/IUserPrompt.h"

#include <deque>
#include <vector>

// Keeps every box the preview shows and answers its file questions from a script.
class PreviewPrompt : public IUserPrompt
{
public:
    struct Box
    {
        QString title;
        QString text;
        bool richText;
    };
    struct FileQuestion
    {
        QString folder;
        QString filter;
    };

    // The next scripted answer, else the escape button.
    int ask(const QString& title, const QString& text, const QStringList&, int, int escapeButton) override
    {
        questions.push_back({title, text, false});
        if (answers.empty())
            return escapeButton;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Warnings and notices share one list, so only their title and text tell them apart.
    void warn(const QString& title, const QString& text) override { boxes.push_back({title, text, false}); }
    void inform(const QString& title, const QString& text) override { boxes.push_back({title, text, false}); }
    void informRichText(const QString& title, const QString& html) override { boxes.push_back({title, html, true}); }
    QString saveFileName(const QString&, const QString& folder, const QString& filter) override
    {
        fileQuestions.push_back({folder, filter});
        if (files.empty())
            return QString();
        const QString file = files.front();
        files.pop_front();
        return file;
    }

    // Each name is used once: with one file queued, the first request gets it and the second gets
    // an empty name.
    std::deque<QString> files;
    std::deque<int> answers;
    std::vector<Box> questions;
    std::vector<Box> boxes;
    std::vector<FileQuestion> fileQuestions;
};
