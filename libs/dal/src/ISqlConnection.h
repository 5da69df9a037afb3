#pragma once

#include <QSqlQuery>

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
    // saving thousands of rows does not parse the same SQL thousands of times. Only for statements
    // that are executed to the end before the next use (inserts, updates, deletes), never for a
    // select that a caller may still be reading.
    virtual QSqlQuery preparedQuery(const QString& sql) = 0;
};
