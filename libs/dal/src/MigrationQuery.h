#pragma once

#include <QSqlQuery>
#include <QString>

namespace migration
{
// Runs the text, or the prepared statement when the text is empty; a failure is logged in full.
bool execAndVerifyQuery(QSqlQuery& query, const QString& text);
// Runs the statements in order on the connection and stops at the first error.
bool executeAll(const QSqlDatabase& connection, const QStringList& statements);
} // namespace migration
