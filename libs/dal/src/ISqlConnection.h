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
};
