#pragma once

#include <QSqlDatabase>
#include <QString>

// What the rows of a database file hold, held to the program's table of limits, which lives
// above this layer: the start-up installs the check (BackupCheck::setContentCheck), so that a
// restored backup or one found at start is held to the same bounds as an exchange file.
class IStoredContentCheck
{
public:
    virtual ~IStoredContentCheck() = default;
    // Empty when every text and picture of the open connection is within its bound; otherwise
    // why not, naming the table, row and column.
    virtual QString problemIn(const QSqlDatabase& database) const = 0;
};
