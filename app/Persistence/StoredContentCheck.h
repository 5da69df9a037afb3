#pragma once

#include "IStoredContentCheck.h"
#include "Persistence/StoredRowCheck.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every text and picture a database file holds, held to the table of limits
// (EditLimits::kStoredColumns) by a walk of the file's own tables and columns: texts counted as
// the program reads them (whole, past a NUL, in characters), names without a NUL, JSON by its
// bytes, pictures by their headers against the decoder's limits and their
// kind's bound, before anything is decoded. For an exchange file its material pictures together
// are held to one file's bound too. Then its rows, by the program's rules (StoredRowCheck). Serves
// the import, the restore and the backups found at start.
class StoredContentCheck : public IStoredContentCheck
{
    Q_DECLARE_TR_FUNCTIONS(StoredContentCheck)

public:
    enum Scope
    {
        Database,     // the application database or a backup of it: a note up to what an older
                      // version kept (EditLimits::keptMost)
        // Also the pictures of the file together, each read whole to find a header that lies, and
        // item names not blank, as typing takes them.
        ExchangeFile,
    };

    explicit StoredContentCheck(Scope scope = Database, StoredRowCheck::Tables rows = StoredRowCheck::Everything)
        : m_scope(scope), m_rows(rows)
    {
    }

    QString problemIn(const QSqlDatabase& database) const override;
    // The texts and pictures alone, without the rows.
    QString valueProblemIn(const QSqlDatabase& database) const;

    // The columns of the connection's tables that can hold text or bytes and have no bound in
    // the table of limits, as "table.column": a column added to the schema shows here until it
    // has one.
    static QStringList unboundColumns(const QSqlDatabase& database);

private:
    Scope m_scope;
    StoredRowCheck::Tables m_rows;
};
