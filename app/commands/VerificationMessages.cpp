#include "commands/VerificationMessages.h"

#include "commands/CController.h"

namespace VerificationMessages {

void show(const std::list<std::string>& messages)
{
    if (messages.empty())
        return;
    QString text = QStringLiteral("The following errors occurred:\n");
    for (const std::string& message : messages)
        text += QString::fromStdString(message) + QChar(0x2028);
    CController::getController()->prompt().warn(QStringLiteral("Information"), text);
}

} // namespace VerificationMessages
