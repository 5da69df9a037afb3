#pragma once

#include "Engine/LogManager.h"

namespace render {

// The program's sink: a modal message box per message; log messages are dropped.
class DefaultLogManager : public LogManager
{
public:
    explicit DefaultLogManager(const std::string& name);

    void showMessage(LogType type, const std::string& title, const std::string& text) override;
    void logMessage(LogType type, const std::string& text) override;
    bool askQuestion(const std::string& title, const std::string& text) override;
};

} // namespace render
