#include "Shell/SingleInstanceGuard.h"

#include "Shell/ApplicationSettings.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace
{
constexpr char kIdle = '0';
constexpr char kStartAttempted = '1';
constexpr char kOpenCabinetModel = '2';

// The guard of one poll: an inner poll, from a modal box of the outer one's handlers, is refused.
class PollScope
{
public:
    explicit PollScope(bool& flag)
        : m_flag(flag)
        , m_entered(!flag)
    {
        m_flag = true;
    }
    ~PollScope()
    {
        if (m_entered)
            m_flag = false;
    }
    bool entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};
}

SingleInstanceGuard::SingleInstanceGuard(const QString& key, QObject* parent)
    : QObject(parent)
    , m_segment(key)
{
    claimSegment();
    if (!m_running && m_segment.isAttached())
        startPolling();
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::applicationKey()
{
    // Per user and home folder: one instance per database and settings, so two users of one
    // machine, or one user with a second home, each run their own.
    return QStringLiteral("%1 shared memory key %2 %3")
        .arg(ApplicationSettings::applicationName())
        .arg(getuid())
        .arg(QDir::homePath());
}

bool SingleInstanceGuard::createSegment()
{
    return m_segment.create(kSegmentSize, QSharedMemory::ReadWrite);
}

void SingleInstanceGuard::claimSegment()
{
    if (createSegment())
        return;
    if (m_segment.error() == QSharedMemory::AlreadyExists) {
        // A segment left by an instance that was killed goes away with its last attachment.
        if (m_segment.attach())
            m_segment.detach();
        if (createSegment())
            return;
    }
    if (m_segment.error() != QSharedMemory::AlreadyExists) {
        qWarning() << "Single-instance segment unavailable, running alone:" << m_segment.errorString();
        return;
    }
    m_running = true;
    if (!m_segment.attach(QSharedMemory::ReadWrite))
        qWarning() << "Cannot attach to the running instance's segment:" << m_segment.errorString();
}

void SingleInstanceGuard::startPolling()
{
    writeIdle();
    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &SingleInstanceGuard::checkForMessage);
    m_pollTimer->start(kPollIntervalMs);
}

bool SingleInstanceGuard::sendMessage(const QString& text)
{
    return send(kStartAttempted, text);
}

bool SingleInstanceGuard::sendCWAOpenRequest(const QString& path)
{
    return send(kOpenCabinetModel, path);
}

bool SingleInstanceGuard::send(char command, const QString& text)
{
    if (!m_running)
        return false;
    QByteArray request(1, command);
    request += text.toUtf8();
    request += '\0';
    if (m_segment.isAttached() && m_segment.lock()) {
        const int length = std::min(static_cast<int>(request.size()), m_segment.size());
        std::memcpy(m_segment.data(), request.constData(), static_cast<std::size_t>(length));
        m_segment.unlock();
    }
    return true;
}

void SingleInstanceGuard::writeIdle()
{
    if (!m_segment.lock())
        return;
    static_cast<char*>(m_segment.data())[0] = kIdle;
    m_segment.unlock();
}

void SingleInstanceGuard::checkForMessage()
{
    const PollScope scope(m_polling);
    if (!scope.entered() || !m_segment.isAttached() || !m_segment.lock())
        return;
    const QByteArray content(static_cast<const char*>(m_segment.constData()), m_segment.size());
    m_segment.unlock();
    if (content.at(0) == kIdle)
        return;
    dispatch(content);
    writeIdle();
}

void SingleInstanceGuard::dispatch(const QByteArray& content)
{
    if (content.at(0) == kStartAttempted) {
        emit messageAvailable(tr("Only one instance of application can run at one time"));
    } else if (content.at(0) == kOpenCabinetModel) {
        const QByteArray payload = content.mid(1);
        const int end = payload.indexOf('\0');
        emit openCWAFileRequestReceived(QString::fromUtf8(end < 0 ? payload : payload.left(end)));
    }
}
