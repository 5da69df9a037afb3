#include "ui/misc/FocusTrackerEventFilter.h"

#include <QEvent>
#include <QWidget>

FocusTrackerEventFilter::FocusTrackerEventFilter()
{
    m_entries.max_load_factor(1.0f);
}

void FocusTrackerEventFilter::addEntry(QWidget* input, QWidget* label)
{
    m_entries[input] = label;
    input->installEventFilter(this);
}

void FocusTrackerEventFilter::removeEntry(QWidget* widget)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->first == widget || it->second == widget) {
            it->first->removeEventFilter(this);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

bool FocusTrackerEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    const auto entry = m_entries.find(static_cast<QWidget*>(watched));
    if (entry != m_entries.end())
        entry->second->setStyleSheet(type == QEvent::FocusIn ? m_focusInStylesheet : m_focusOutStylesheet);
    return false;
}
