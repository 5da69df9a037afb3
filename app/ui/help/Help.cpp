#include "ui/help/Help.h"

#include "ui/help/HelpWidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWhatsThis>

namespace Help
{
void showHelp(const QString& topic)
{
    HelpWidget::showHelp(topic);
}

bool handleEvent(QEvent* event, const QString& topic)
{
    if (event->type() == QEvent::EnterWhatsThisMode) {
        QWhatsThis::leaveWhatsThisMode();
        showHelp(topic);
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
        showHelp(topic);
    return false;
}
}
