#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class PVUpdaterDelegate;
class QNetworkReply;
class UpdateNotifier;

// The shared updater behind SoftwareUpdater: fetches the feed over HTTPS, compares the newest
// release with the running version and tells the user. It never downloads or runs anything.
class UpdateService : public QObject
{
    Q_OBJECT
public:
    static UpdateService& shared();

    explicit UpdateService(QObject* parent = nullptr);
    ~UpdateService() override;

    void setDelegate(PVUpdaterDelegate* delegate);
    void setNotifier(std::unique_ptr<UpdateNotifier> notifier);

    // Interactive checks report every outcome; background checks only a newer version.
    void checkForUpdates(bool interactive);

    void setUpdateCheckInterval(double seconds);
    double updateCheckInterval() const;
    void setAutomaticallyChecksForUpdates(bool enabled);
    bool automaticallyChecksForUpdates() const;

    // Evaluates a fetched feed against the running version.
    void handleFeed(const QByteArray& feed, bool interactive);

signals:
    void checkFinished();

private:
    void checkIfDue();
    void restartPollTimer();
    void onDownloadProgress(qint64 received, qint64 total);
    void onReplyFinished();
    void fail(const QString& reason, bool interactive);

    QNetworkAccessManager m_network;
    QTimer m_pollTimer;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<UpdateNotifier> m_notifier;
    PVUpdaterDelegate* m_delegate = nullptr;
    double m_intervalSeconds;
    bool m_automatic = false;
    bool m_replyInteractive = false;
    bool m_replyTooLarge = false;
};
