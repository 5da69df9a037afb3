/*
 * Runs migration statements and turns the outcome into a bool, so that schema steps can be chained
 * and stop early.
 */
#include "MigrationQuery.h"

#include <QDebug>
#include <QSqlError>
#include <QStringList>

namespace migration
{
bool execAndVerifyQuery(QSqlQuery& query, const QString& text)
{
    const bool ok = text.isEmpty() ? query.exec() : query.exec(text);
    if (ok)
        return true;
    // The query may hold no executed text after a failure, so the log falls back to the text
    // passed in.
    const QString executed = query.executedQuery().isEmpty() ? text : query.executedQuery();
    qWarning().noquote() << "Failed to execute query:" << executed << "\n\t\tdriver's text:"
                         << query.lastError().driverText() << "\n\t\tdatabase's text:"
                         << query.lastError().databaseText();
    return false;
}

// Logs nothing and undoes nothing: statements before the failed one keep their effect.
bool executeAll(const QSqlDatabase& connection, const QStringList& statements)
{
    for (const QString& statement : statements) {
        QSqlQuery query(connection);
        if (!query.exec(statement))
            return false;
    }
    return true;
}
} // namespace migration
