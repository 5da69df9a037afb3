#include "ui/help/HelpWidget.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrlQuery>

namespace
{
QString helpHost()
{
    const QString configured = QSettings().value(QLatin1String(HelpWidget::kHostSetting)).toString().trimmed();
    // Only a host name is taken from the setting, so it cannot change scheme, path or query.
    QUrl probe;
    probe.setHost(configured, QUrl::StrictMode);
    if (configured.isEmpty() || !probe.isValid() || probe.host().isEmpty())
        return QString::fromLatin1(HelpWidget::kDefaultHost);
    return probe.host();
}
}

HelpWidget* HelpWidget::getInstance()
{
    static HelpWidget* instance = new HelpWidget;
    return instance;
}

void HelpWidget::showHelp(const QString& topic)
{
    getInstance()->openHelpFile(topic);
}

void HelpWidget::openHelpFile(const QString& topic)
{
    QDesktopServices::openUrl(helpAddress(topic));
}

QUrl HelpWidget::helpAddress(const QString& topic)
{
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setHost(helpHost());
    address.setPath(QStringLiteral("/help/"));
    if (!topic.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("page"), QString::fromUtf8(QUrl::toPercentEncoding(topic)));
        address.setQuery(query);
    }
    return address;
}
