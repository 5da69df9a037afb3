#include "commands/VerificationMessages.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"

namespace VerificationMessages {

void show(IUserPrompt& prompt, const std::list<std::string>& messages)
{
    if (messages.empty())
        return;
    QString text = QStringLiteral("The following errors occurred:\n");
    for (const std::string& message : messages)
        text += QString::fromStdString(message) + QChar(0x2028);
    prompt.warn(QStringLiteral("Information"), text);
}

void show(const std::list<std::string>& messages)
{
    show(CController::getController()->prompt(), messages);
}

} // namespace VerificationMessages
