#pragma once

#include <QString>
#include <QUrl>

// Builds the address of a help topic and hands it to the web browser. The host is the
// setting "help-host" (a bare host name), "www.plankvane.com" when unset or unusable.
class HelpWidget
{
public:
    static constexpr const char* kHostSetting = "help-host";
    static constexpr const char* kDefaultHost = "www.plankvane.com";

    // Created on first use and never freed.
    static HelpWidget* getInstance();
    static void showHelp(const QString& topic);

    void openHelpFile(const QString& topic);
    // HTTPS, the path "/help/" and, for a topic, the query item "page".
    static QUrl helpAddress(const QString& topic);

private:
    HelpWidget() = default;
};
