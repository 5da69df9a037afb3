/*
 * Translates the text first and then inserts the name, so the lookup uses the unfilled text.
 */
#include "Persistence/UserMessage.h"

#include <QCoreApplication>

namespace persistence {

std::string userMessage(const char* text, const std::string& name)
{
    return QCoreApplication::translate("ModelPersistence", text).arg(QString::fromStdString(name)).toStdString();
}

} // namespace persistence
