#pragma once

#include <QString>

class QEvent;

namespace Help
{
// Opens the topic's help page in the web browser.
void showHelp(const QString& topic);

// The context-help test shared by the help-aware windows: entering What's This mode is turned
// into opening the topic at once (and consumed); F1 opens the topic and travels on.
bool handleEvent(QEvent* event, const QString& topic);
}
