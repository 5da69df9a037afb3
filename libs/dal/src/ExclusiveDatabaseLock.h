#pragma once

#include <QString>

// An exclusive lock on a database file, taken through SQLite so that it meets the locks of every
// other connection, in this process or another: while it is held nobody else reads or writes the
// file. Taken on construction, waiting a short while for others to finish; released on
// destruction. The file is never changed by it.
class ExclusiveDatabaseLock
{
public:
    explicit ExclusiveDatabaseLock(const QString& path, int waitMilliseconds = 500);
    ~ExclusiveDatabaseLock();
    ExclusiveDatabaseLock(const ExclusiveDatabaseLock&) = delete;
    ExclusiveDatabaseLock& operator=(const ExclusiveDatabaseLock&) = delete;

    // True when another connection holds the file (a transaction, a read in progress); the
    // driver's text is in reason(). A file that is missing or no database is not in use.
    bool inUse() const { return m_inUse; }
    const QString& reason() const { return m_reason; }

private:
    QString m_connectionName;
    bool m_locked = false;
    bool m_inUse = false;
    QString m_reason;
};
