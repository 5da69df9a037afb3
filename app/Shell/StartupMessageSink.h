#pragma once

#include "Engine/DefaultLogManager.h"

#include <QString>

// The engine's message sink in the program. While the start-up runs the engine's steps, what the
// engine would show is kept for the start-up to show through its prompt; after that it is shown
// in the program's modal boxes. The kept text lives with the caller: a failed start destroys
// the engine, and the sink with it, before the start-up reads the reason.
class StartupMessageSink : public render::DefaultLogManager
{
public:
    struct Kept
    {
        bool keeping = true;
        QString text; // one message a line
    };

    explicit StartupMessageSink(Kept& kept);

    void showMessage(LogType type, const std::string& title, const std::string& text) override;

private:
    Kept& m_kept;
};
