#pragma once

#include "SchemaShape.h"

#include <QString>

class CDatabase;
class ISqlConnection;
class QSqlDatabase;

// The schema a database must have to be worked on: the program's own, read from the prepared
// database of the current version together with what the program adds to it on demand. Nothing is
// listed by hand, so a table or column the program gains is checked as soon as it is made.
class SchemaCheck
{
public:
    // The program's schema; a check that knows no tables when the file cannot be read.
    static SchemaCheck ofPreparedDatabase(const QString& preparedPath);

    // Empty when the open connection's database can be worked on; otherwise the message for the
    // user, naming the table, column, index, trigger or view at fault:
    // - at the current version its schema must be exactly the program's: every table with the
    //   same columns, types, keys and constraints, and no table, column, index, trigger or view
    //   the program does not make (what it makes on demand may be there or not);
    // - at an older version, its schema without the rows, taken through the upgrade steps in
    //   memory, must come out so: a version the steps cannot take, or tables that do not fit it,
    //   are refused before the file itself is touched;
    // - at a newer version it must have every table and column of the program's (what the newer
    //   program added does no harm).
    QString problemIn(ISqlConnection& connection) const;
    QString problemIn(const QSqlDatabase& connection) const;
    // Only whether every table and column of the program's is there, whatever else the file holds:
    // what a load or a save needs, on a database that passed the whole check at start.
    QString missingIn(ISqlConnection& connection) const;
    // Checks the database, brings it to the current version and checks it again; false with the
    // message when any of it fails, and the file is not to be worked on.
    bool upToDate(CDatabase& database, QString& message) const;
    bool knowsTables() const { return !m_base.tables.empty(); }

    // The check the backup checks use; start-up installs the program's. Not owned.
    static void install(const SchemaCheck* check);
    static const SchemaCheck* installed();

private:
    QString problemWith(const SchemaShape::NewQuery& newQuery) const;
    QString exactProblem(const SchemaShape& found) const;
    QString tableProblem(const QString& name, const SchemaShape::Table& found) const;
    QString indexProblem(const SchemaShape& found) const;
    QString coverageProblem(const SchemaShape& found) const;
    QString upgradedProblem(const SchemaShape::NewQuery& newQuery, int storedVersion) const;

    SchemaShape m_base; // the prepared database
    SchemaShape m_full; // and what the program adds on demand
};
