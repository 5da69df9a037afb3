#pragma once

#include <QString>

// Supplies the feed address to the update service and makes room for its announcement.
class PVUpdaterDelegate
{
public:
    static PVUpdaterDelegate* sharedInstance();

    QString feedURLString() const;
    void setFeedURLString(const QString& url);

    // An update was found: the settings dialog, when open, is closed before it is announced.
    void didFindValidUpdate();

private:
    PVUpdaterDelegate() = default;

    QString m_feedURLString;
};
