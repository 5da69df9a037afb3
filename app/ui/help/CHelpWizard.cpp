#include "ui/help/CHelpWizard.h"

#include "ui/help/Help.h"

CHelpWizard::CHelpWizard(const QString& helpTopic, QWidget* parent, Qt::WindowFlags flags)
    : QWizard(parent, flags)
    , m_helpTopic(helpTopic)
{
}

bool CHelpWizard::event(QEvent* event)
{
    if (isVisible() && Help::handleEvent(event, m_helpTopic))
        return true;
    return QWizard::event(event);
}
