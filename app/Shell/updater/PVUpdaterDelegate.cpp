/*
 * Holds the feed address that the update check reads and closes a settings dialog before the
 * announcement, all in one shared object that is never deleted.
 */
#include "updater/PVUpdaterDelegate.h"

#include <QApplication>
#include <QWidget>

namespace
{
bool isSettingsDialog(const QWidget* widget)
{
    // Climbs from the widget's own class to its bases, so subclasses match too. The namespace is
    // cut off first: "a::SettingsDialog" compares as "SettingsDialog". Matching by name spares a
    // dependency on the dialog's header.
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name.section(QStringLiteral("::"), -1) == QLatin1String("SettingsDialog"))
            return true;
    }
    return false;
}
}

PVUpdaterDelegate* PVUpdaterDelegate::sharedInstance()
{
    static PVUpdaterDelegate* delegate = new PVUpdaterDelegate();
    return delegate;
}

QString PVUpdaterDelegate::feedURLString() const
{
    return m_feedURLString;
}

void PVUpdaterDelegate::setFeedURLString(const QString& url)
{
    m_feedURLString = url;
}

void PVUpdaterDelegate::didFindValidUpdate()
{
    const QList<QWidget*> widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (isSettingsDialog(widget)) {
            widget->close();
            return;
        }
    }
}
