#pragma once

#include <QString>

#include <string>
#include <vector>

// The warning for a save that failed: the plain words, then what the store said of it.
inline QString saveFailureText(const QString& heading, const std::vector<std::string>& messages)
{
    QString text = heading;
    for (const std::string& message : messages)
        text += QLatin1Char('\n') + QString::fromStdString(message);
    return text;
}
