#pragma once

#include <QString>

#include <list>
#include <string>

class IUserPrompt;
class QWidget;

// Shows the verification messages of an operation all together in one information box, as
// plain text through the prompt interface. Nothing is shown for an empty list.
class VerificationMessageBox
{
public:
    // Through the controller's prompt, which places the box over the active window.
    static void show(QWidget* parent, const std::list<std::string>& messages);
    static void show(QWidget* parent, const std::string& message);
    static void show(IUserPrompt& prompt, const std::list<std::string>& messages);

    // "The following errors occurred:" and a line break, then each message (UTF-8) followed
    // by a line separator (U+2028).
    static QString text(const std::list<std::string>& messages);
};
