#include "ui/help/CHelpDialog.h"

#include "ui/help/Help.h"

CHelpDialog::CHelpDialog(const QString& helpTopic, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_helpTopic(helpTopic)
{
}

bool CHelpDialog::event(QEvent* event)
{
    if (isVisible() && Help::handleEvent(event, m_helpTopic))
        return true;
    return QWidget::event(event);
}
