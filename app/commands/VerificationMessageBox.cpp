#include "commands/VerificationMessageBox.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QObject>

namespace
{
const QChar kLineSeparator(0x2028);
}

void VerificationMessageBox::show(QWidget*, const std::list<std::string>& messages)
{
    show(CController::getController()->prompt(), messages);
}

void VerificationMessageBox::show(QWidget* parent, const std::string& message)
{
    show(parent, std::list<std::string>{message});
}

void VerificationMessageBox::show(IUserPrompt& prompt, const std::list<std::string>& messages)
{
    if (messages.empty())
        return;
    prompt.inform(QObject::tr("Information"), text(messages));
}

QString VerificationMessageBox::text(const std::list<std::string>& messages)
{
    QString text = QObject::tr("The following errors occurred:\n");
    for (const std::string& message : messages)
        text += QString::fromUtf8(message.c_str()) + kLineSeparator;
    return text;
}
