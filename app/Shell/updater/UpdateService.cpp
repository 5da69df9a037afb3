/*
 * Checks the update feed on request, or once the stored time of the last check is older than the
 * interval, and reports through the notifier. The poll timer leads to checkIfDue() and on to
 * checkForUpdates(), which starts a request; onReplyFinished() passes the received bytes to
 * handleFeed(). m_reply is set while a request runs, and m_replyInteractive and m_replyTooLarge
 * describe that request. Failures end in fail() and evaluated feeds in handleFeed(), and both emit
 * checkFinished(). The delegate must be set before a check, as it supplies the address.
 */
#include "updater/UpdateService.h"

#include "Shell/Config.h"
#include "updater/AppcastParser.h"
#include "updater/MessageBoxUpdateNotifier.h"
#include "updater/PVUpdaterDelegate.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace
{
constexpr double kDefaultIntervalSeconds = 86400.0;
constexpr double kLongestPollSeconds = 3600.0;
constexpr int kTransferTimeoutMs = 30000;
const QString kLastCheckKey = QStringLiteral("SoftwareUpdate/last-check-time");
}

UpdateService& UpdateService::shared()
{
    static UpdateService* service = new UpdateService();
    return *service;
}

UpdateService::UpdateService(QObject* parent)
    : QObject(parent)
    , m_notifier(std::make_unique<MessageBoxUpdateNotifier>())
    , m_intervalSeconds(kDefaultIntervalSeconds)
{
    connect(&m_pollTimer, &QTimer::timeout, this, &UpdateService::checkIfDue);
}

// Defined here, where UpdateNotifier is a complete type, because the unique_ptr member has to
// delete it.
UpdateService::~UpdateService() = default;

void UpdateService::setDelegate(PVUpdaterDelegate* delegate)
{
    m_delegate = delegate;
}

void UpdateService::setNotifier(std::unique_ptr<UpdateNotifier> notifier)
{
    m_notifier = std::move(notifier);
}

void UpdateService::setUpdateCheckInterval(double seconds)
{
    // The lower bound keeps the poll timer from getting a zero or negative period.
    m_intervalSeconds = std::max(seconds, 1.0);
    restartPollTimer();
}

double UpdateService::updateCheckInterval() const
{
    return m_intervalSeconds;
}

void UpdateService::setAutomaticallyChecksForUpdates(bool enabled)
{
    m_automatic = enabled;
    restartPollTimer();
    // The first check waits for the event loop instead of running inside this setter, and
    // checkIfDue() still skips it when the last check is recent.
    if (enabled)
        QTimer::singleShot(0, this, &UpdateService::checkIfDue);
}

bool UpdateService::automaticallyChecksForUpdates() const
{
    return m_automatic;
}

void UpdateService::restartPollTimer()
{
    m_pollTimer.stop();
    if (!m_automatic)
        return;
    // A month does not fit a timer; poll at most hourly and compare with the last check.
    const double poll = std::min(m_intervalSeconds, kLongestPollSeconds);
    m_pollTimer.start(static_cast<int>(poll * 1000.0));
}

void UpdateService::checkIfDue()
{
    if (!m_automatic)
        return;
    // The time is kept in the settings, so it counts across restarts. With an interval of 86400
    // and hourly polls, a poll at 83600 seconds skips and the next one at 87200 checks, so a check
    // can be up to one poll period late.
    const QDateTime last = QSettings().value(kLastCheckKey).toDateTime();
    if (last.isValid() && last.secsTo(QDateTime::currentDateTimeUtc()) < m_intervalSeconds)
        return;
    checkForUpdates(false);
}

void UpdateService::checkForUpdates(bool interactive)
{
    // Only one request runs at a time. A later call joins it, and one interactive call is enough
    // to have the outcome reported in full.
    if (m_reply) {
        m_replyInteractive = m_replyInteractive || interactive;
        return;
    }
    const QString feed = m_delegate ? m_delegate->feedURLString() : QString();
    if (feed.isEmpty()) {
        fail(tr("No address of the update feed is set."), interactive);
        return;
    }
    const QUrl url(feed);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        fail(tr("The update feed must be an HTTPS address: %1").arg(feed), interactive);
        return;
    }
    // Stored before the transfer, so a failed one also waits a full interval before the next
    // automatic check; an address refused above leaves the stored time alone.
    QSettings().setValue(kLastCheckKey, QDateTime::currentDateTimeUtc());
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Plankvane3D/%1").arg(Config::buildVersion()));
    m_replyInteractive = interactive;
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateService::onDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateService::onReplyFinished);
}

// total is -1 while the size is unknown, and then the bytes received so far decide. When the
// server states the size, an oversized feed is stopped at the first report.
void UpdateService::onDownloadProgress(qint64 received, qint64 total)
{
    // A feed larger than any real one is not downloaded to the end.
    if (m_reply && std::max(received, total) > AppcastParser::kMaxFeedBytes) {
        // Set before abort(), because abort() emits finished() and onReplyFinished() reads the
        // flag.
        m_replyTooLarge = true;
        m_reply->abort();
    }
}

void UpdateService::onReplyFinished()
{
    QNetworkReply* reply = m_reply;
    // Cleared before anything is reported, so a check requested from a handler or during an open
    // message box starts a new request instead of joining this finished one.
    m_reply = nullptr;
    if (!reply)
        return;
    // Deletion is left to the event loop because this slot runs inside a signal of the reply.
    reply->deleteLater();
    const bool interactive = m_replyInteractive;
    // Resets the flag for the next request. It is tested ahead of error(), since an aborted reply
    // also carries an error and the user would read about a cancelled operation instead of the
    // size.
    const bool tooLarge = std::exchange(m_replyTooLarge, false);
    if (tooLarge) {
        fail(tr("The update feed is larger than %1 bytes.").arg(AppcastParser::kMaxFeedBytes),
             interactive);
        return;
    }
    // A redirect may not leave HTTPS.
    if (reply->url().scheme() != QLatin1String("https")) {
        fail(tr("The update feed was redirected away from HTTPS."), interactive);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString(), interactive);
        return;
    }
    handleFeed(reply->readAll(), interactive);
}

void UpdateService::handleFeed(const QByteArray& feed, bool interactive)
{
    QList<AppcastItem> items;
    QString error;
    if (!AppcastParser::parse(feed, items, error)) {
        fail(tr("The update feed could not be read (%1).").arg(error), interactive);
        return;
    }
    const QString installed = Config::buildVersion();
    AppcastItem newest;
    // A feed without usable releases makes latest() return false and is treated like an up-to-date
    // installation.
    if (AppcastParser::latest(items, newest)
        && AppcastParser::compareVersions(newest.version, installed) > 0) {
        qInfo() << "Update available:" << newest.version << "installed:" << installed;
        if (m_delegate)
            m_delegate->didFindValidUpdate();
        m_notifier->updateAvailable(newest, installed);
    } else if (interactive) {
        m_notifier->upToDate(installed);
    }
    // With the message box notifier this comes only after the user has closed the box.
    emit checkFinished();
}

// A missing or refused address gets here before checkForUpdates() returns, so checkFinished() must
// be connected before the check is started.
void UpdateService::fail(const QString& reason, bool interactive)
{
    qWarning() << "Update check failed:" << reason;
    if (interactive)
        m_notifier->checkFailed(reason);
    emit checkFinished();
}
