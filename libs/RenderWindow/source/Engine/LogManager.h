#pragma once

#include <string>

namespace render {

// The render library's one way to tell the user something; the engine owns the sink in use,
// so tests and tools can replace the modal boxes of the program.
class LogManager
{
public:
    enum LogType { LT_INFORMATION = 0, LT_WARNING = 1, LT_ERROR = 2 };

    explicit LogManager(const std::string& /*name*/) {}
    virtual ~LogManager() = default;

    virtual void showMessage(LogType type, const std::string& title, const std::string& text) = 0;
    virtual void logMessage(LogType type, const std::string& text) = 0;
    // A warning question with OK (the default) and Cancel; true for OK. A sink that cannot
    // ask answers Cancel, so nothing changes.
    virtual bool askQuestion(const std::string& /*title*/, const std::string& /*text*/) { return false; }
};

} // namespace render
