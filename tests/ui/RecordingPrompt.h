/*
 * Stands in for the user prompt in tests by storing each request in call order, without opening a
 * window or blocking.
 */
#pragma once

#include "commands/IUserPrompt.h"

#include <vector>

// Keeps every box the program would have shown.
class RecordingPrompt : public IUserPrompt
{
public:
    struct Box
    {
        QString kind;
        QString title;
        QString text;
    };

    int ask(const QString& title, const QString& text, const QStringList&, int, int escapeButton) override
    {
        boxes.push_back({QStringLiteral("question"), title, text});
        // Answers every question as if the user had dismissed it, so code under test takes its
        // escape path.
        return escapeButton;
    }
    void warn(const QString& title, const QString& text) override
    {
        boxes.push_back({QStringLiteral("warning"), title, text});
    }
    void inform(const QString& title, const QString& text) override
    {
        boxes.push_back({QStringLiteral("information"), title, text});
    }

    std::vector<Box> boxes;
};
