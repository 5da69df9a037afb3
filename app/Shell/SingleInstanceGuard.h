#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QTimer;

// Keeps the application to one running instance per user. The first instance holds a named
// shared memory segment and polls it once a second; a later start writes its request into the
// segment and ends. Layout: byte 0 the command ("0" idle, "1" start attempted, "2" open a
// cabinet model file), then the UTF-8 payload and a zero byte, cut at the segment's end.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSegmentSize = 4096;
    static constexpr int kPollIntervalMs = 1000;

    // Claims or finds the segment of that key; see isRunning.
    explicit SingleInstanceGuard(const QString& key, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // The key of this user's application segment.
    static QString applicationKey();

    // True when another instance already holds the segment: this process is a later start.
    bool isRunning() const { return m_running; }
    // In a later start writes the request and returns true; in the first instance false.
    bool sendMessage(const QString& text);
    bool sendCWAOpenRequest(const QString& path);
    // The first instance's poll; a poll started from inside a previous poll's handlers does nothing.
    void checkForMessage();

signals:
    void messageAvailable(const QString& text);
    void openCWAFileRequestReceived(const QString& path);

private:
    void claimSegment();
    bool createSegment();
    void startPolling();
    bool send(char command, const QString& text);
    void writeIdle();
    void dispatch(const QByteArray& content);

    QSharedMemory m_segment;
    QTimer* m_pollTimer = nullptr;
    bool m_running = false;
    bool m_polling = false;
};
