#include "Widgets/UserEditWatch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace
{
// Keys that move about or commit and change nothing by themselves.
bool movesOnly(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

bool isEditor(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
            || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
            || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget))
            return true;
    return false;
}

bool isChoice(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget)
           || isEditor(widget);
}
} // namespace

UserEditWatch::UserEditWatch(QWidget* root) : QObject(root), m_root(root)
{
    root->installEventFilter(this);
    listen(root->isVisible());
}

void UserEditWatch::reset()
{
    m_touched = false;
}

void UserEditWatch::listen(bool on)
{
    if (on == m_listening || !qApp)
        return;
    m_listening = on;
    // The root's own events do not reach it from its children: the application's do.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool UserEditWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_root && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        listen(event->type() == QEvent::Show);
    else if (!m_touched && isUserChange(watched, event))
        m_touched = true;
    return QObject::eventFilter(watched, event);
}

bool UserEditWatch::isUserChange(QObject* watched, QEvent* event) const
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_root || !m_root->isAncestorOf(widget) || !widget->isEnabled())
        return false;
    if (type == QEvent::KeyPress)
        return isEditor(widget) && !movesOnly(static_cast<QKeyEvent*>(event)->key());
    return isChoice(widget);
}
