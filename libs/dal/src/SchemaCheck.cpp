#include "SchemaCheck.h"

#include "CDatabase.h"
#include "DatabaseMigrations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <utility>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("SchemaCheck", text); }

// The table name comes from the database's own catalogue and is quoted as an identifier.
bool readColumns(ISqlConnection& connection, const QString& table, QStringList& columns, QString& error)
{
    QSqlQuery query = connection.createQuery();
    QString quoted = table;
    quoted.replace('"', "\"\"");
    if (!query.exec("PRAGMA table_info(\"" + quoted + "\");")) {
        error = query.lastError().text();
        return false;
    }
    while (query.next())
        columns << query.value(1).toString();
    return true;
}

} // namespace

SchemaCheck::SchemaCheck(Tables required)
    : m_required(std::move(required))
{
}

SchemaCheck SchemaCheck::ofPreparedDatabase(const QString& preparedPath)
{
    Tables tables;
    if (!QFileInfo(preparedPath).isFile())
        return SchemaCheck(tables);
    CDatabase prepared("schema-check-" + QUuid::createUuid().toString(QUuid::WithoutBraces), preparedPath);
    QString error;
    if (!prepared.connect() || !readTables(prepared, tables, error))
        tables.clear();
    prepared.disconnect();
    return SchemaCheck(tables);
}

bool SchemaCheck::readTables(ISqlConnection& connection, Tables& tables, QString& error)
{
    QSqlQuery query = connection.createQuery();
    if (!query.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%';")) {
        error = query.lastError().text();
        return false;
    }
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    for (const QString& table : names) {
        if (!readColumns(connection, table, tables[table], error))
            return false;
    }
    return true;
}

QString SchemaCheck::problemIn(ISqlConnection& connection) const
{
    Tables present;
    QString error;
    if (!readTables(connection, present, error))
        return tr("The file cannot be read as a database: %1").arg(error);
    for (const auto& required : m_required) {
        const auto found = present.find(required.first);
        if (found == present.end())
            return tr("The database lacks the table '%1'.").arg(required.first);
        for (const QString& column : required.second) {
            if (!found->second.contains(column))
                return tr("The table '%1' of the database lacks the column '%2'.").arg(required.first, column);
        }
    }
    return QString();
}

bool SchemaCheck::upToDate(CDatabase& database, QString& message) const
{
    if (!DatabaseMigrations::migrateToCurrent(database)) {
        message = tr("The database could not be brought to the current version.");
        return false;
    }
    const bool wasConnected = database.isConnected();
    message = database.connect() ? problemIn(database) : tr("The database cannot be opened.");
    if (!wasConnected)
        database.disconnect();
    return message.isEmpty();
}
