/*
 * Appends each message text to the caller's Kept while keeping is set, dropping type and title,
 * and otherwise passes the message unchanged to the base class.
 */
#include "Shell/StartupMessageSink.h"

StartupMessageSink::StartupMessageSink(Kept& kept)
    : render::DefaultLogManager("Plankvane")
    , m_kept(kept)
{
}

void StartupMessageSink::showMessage(LogType type, const std::string& title, const std::string& text)
{
    if (!m_kept.keeping) {
        render::DefaultLogManager::showMessage(type, title, text);
        return;
    }
    if (!m_kept.text.isEmpty())
        m_kept.text += QLatin1Char('\n');
    m_kept.text += QString::fromStdString(text);
}
