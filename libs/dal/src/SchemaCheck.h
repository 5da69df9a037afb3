#pragma once

#include <QString>
#include <QStringList>

#include <map>

class CDatabase;
class ISqlConnection;

// The tables and columns a database must have: those of the prepared database of the current
// schema. A database that lacks one of them cannot be worked on; tables and columns that only
// it has (a newer version's) do no harm.
class SchemaCheck
{
public:
    using Tables = std::map<QString, QStringList>;

    explicit SchemaCheck(Tables required);
    // The tables and columns of the prepared database file; none when it cannot be read.
    static SchemaCheck ofPreparedDatabase(const QString& preparedPath);

    // Empty when the open connection has every required table and column; otherwise the
    // message for the user: the first table or column missing, or why the schema could not
    // be read at all (a file that is no database).
    QString problemIn(ISqlConnection& connection) const;
    // Brings the database to the current schema and checks it then; false with the message
    // when either fails, and the file is not to be worked on.
    bool upToDate(CDatabase& database, QString& message) const;
    bool knowsTables() const { return !m_required.empty(); }

    // The tables of the open connection with their columns; false with the driver's text when
    // they cannot be read.
    static bool readTables(ISqlConnection& connection, Tables& tables, QString& error);

private:
    Tables m_required;
};
