#pragma once

#include <QSqlQuery>
#include <QStringList>

class ISqlConnection
{
public:
    virtual ~ISqlConnection() = default;
    virtual bool connect() = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
    // Connects when needed; the query must be destroyed before disconnect.
    virtual QSqlQuery createQuery() = 0;
    // A statement prepared once per connection and handed out again for the same text, so that
    // saving or loading thousands of rows does not parse the same SQL thousands of times. The
    // user runs it to its end (or finishes it) before the same text can be asked for again, and
    // binds every placeholder by name or position each time. It reads forward only.
    virtual QSqlQuery preparedQuery(const QString& sql) = 0;

    // Logs a statement that failed with the driver's text, and keeps that text until the next
    // transaction begins, so that a box can say why a save failed.
    virtual void noteFailure(const QSqlQuery& query) = 0;
    // Why writes into the file fail: the driver's text of the last failure kept, and the
    // system's reason when a write beside the file fails now (read-only file system, no space
    // left on device). Empty when neither says anything.
    virtual QStringList writeFailure() = 0;
};
