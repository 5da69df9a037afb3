#pragma once

// The sign-up prompt's network for tests: reachable or not, and an access manager that answers
// every request from memory with a fixed body, status or transport error, keeping the URLs asked.

#include "ui/dialogs/SignUpNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <vector>

class MemoryReply : public QNetworkReply
{
    Q_OBJECT
public:
    MemoryReply(const QNetworkRequest& request, const QByteArray& body, int status, NetworkError error,
                QObject* parent)
        : QNetworkReply(parent)
        , m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
        if (error == NoError)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        else
            setError(error, QStringLiteral("Host unreachable"));
        QTimer::singleShot(0, this, [this, error] {
            if (error != NoError)
                emit errorOccurred(error);
            setFinished(true);
            emit readyRead();
            emit finished();
        });
    }

    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, static_cast<qint64>(m_body.size()) - m_read);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_body.constData() + m_read, static_cast<size_t>(count));
        m_read += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

class MemoryAccessManager : public QNetworkAccessManager
{
public:
    MemoryAccessManager(QObject* parent, std::vector<QUrl>& asked, const QByteArray& body, int status,
                        QNetworkReply::NetworkError error)
        : QNetworkAccessManager(parent)
        , m_asked(asked)
        , m_body(body)
        , m_status(status)
        , m_error(error)
    {
    }

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        m_asked.push_back(request.url());
        return new MemoryReply(request, m_body, m_status, m_error, this);
    }

private:
    std::vector<QUrl>& m_asked;
    QByteArray m_body;
    int m_status;
    QNetworkReply::NetworkError m_error;
};

class MemoryNetwork : public SignUpNetwork
{
public:
    MemoryNetwork() { SignUpNetwork::install(this); }
    ~MemoryNetwork() override { SignUpNetwork::install(nullptr); }

    bool isReachable() const override { return reachable; }
    QNetworkAccessManager* createAccessManager(QObject* parent) const override
    {
        return new MemoryAccessManager(parent, asked, body, status, error);
    }

    bool reachable = true;
    QByteArray body = "<html>Thank you</html>";
    int status = 200;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    mutable std::vector<QUrl> asked;
};
