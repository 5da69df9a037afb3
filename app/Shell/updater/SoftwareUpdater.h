#pragma once

#include <QObject>
#include <QString>

// The application's handle on the shared update service; it keeps no state of its own.
class SoftwareUpdater : public QObject
{
    Q_OBJECT
public:
    explicit SoftwareUpdater(QObject* parent = nullptr);

    void checkUpdates(bool interactive);
    void setAutoUpdateCheckInterval(unsigned seconds);
    unsigned autoUpdateCheckInterval() const;
    // Nothing is ever downloaded, so only the automatic checks are switched.
    void setAutoUpdateEnabled(bool enabled);
    bool autoUpdateEnabled() const;
    void setAppcastFeedUrl(const QString& url);
};
