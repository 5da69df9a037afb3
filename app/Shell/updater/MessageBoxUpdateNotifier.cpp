/*
 * Builds the text for each outcome of an update check and shows it through show(). The box is
 * modal and runs its own event loop, so each call returns only after the user has closed it, while
 * timers and network signals still arrive.
 */
#include "updater/MessageBoxUpdateNotifier.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace
{
QString title()
{
    return QCoreApplication::translate("SoftwareUpdater", "Software Update");
}

void show(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, title(), text, QMessageBox::Ok);
    // By default Qt detects rich text and renders it; the texts here include words from the feed
    // and from error reasons.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}

void MessageBoxUpdateNotifier::updateAvailable(const AppcastItem& release,
                                               const QString& installedVersion)
{
    // Both values go into one arg() call, so a "%2" inside the feed's version text is not taken
    // for a placeholder.
    QString text = QCoreApplication::translate(
                       "SoftwareUpdater", "A newer version of Plankvane 3D is available: %1.\n"
                                          "You have version %2.")
                       .arg(release.displayVersion, installedVersion);
    // A link with another scheme, or no link, is left out and the text ends after the versions.
    if (release.link.scheme() == QLatin1String("https"))
        text += QLatin1Char('\n')
                + QCoreApplication::translate("SoftwareUpdater", "It can be downloaded from %1")
                      .arg(release.link.toString());
    show(QMessageBox::Information, text);
}

void MessageBoxUpdateNotifier::upToDate(const QString& installedVersion)
{
    show(QMessageBox::Information,
         QCoreApplication::translate("SoftwareUpdater",
                                     "Plankvane 3D %1 is the newest version available.")
             .arg(installedVersion));
}

void MessageBoxUpdateNotifier::checkFailed(const QString& reason)
{
    show(QMessageBox::Warning,
         QCoreApplication::translate("SoftwareUpdater", "The check for updates failed: %1")
             .arg(reason));
}
