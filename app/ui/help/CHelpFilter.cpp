#include "ui/help/CHelpFilter.h"

#include "ui/help/Help.h"

#include <QWidget>

CHelpFilter::CHelpFilter(const QString& helpTopic, QObject* parent)
    : QObject(parent)
    , m_helpTopic(helpTopic)
{
}

bool CHelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->isVisible() && Help::handleEvent(event, m_helpTopic);
}
