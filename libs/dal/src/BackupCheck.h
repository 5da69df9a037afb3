#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Whether a file can take the place of the application database: it must be a whole SQLite
// database (every page there, the integrity check passed), carry a schema version this program
// knows in PRAGMA user_version and pass the installed schema check at that version (the program's
// tables exactly, or tables the upgrade steps from that version bring to them). The file is only
// read, through a read-only connection of its own, so a damaged file stays as it is.
class QSqlDatabase;
class IStoredContentCheck;

class BackupCheck
{
    Q_DECLARE_TR_FUNCTIONS(BackupCheck)

public:
    // Empty when the file is a whole database of this program; otherwise why it is not, for the user.
    static QString problemOf(const QString& path);
    // problemOf of each file, in their order, for a list of backups: the files are checked side by
    // side, and a file judged before and unchanged since is not checked again (BackupVerdicts).
    static QStringList listedProblemsOf(const QStringList& paths);
    // Only whether it is a whole SQLite database, whatever its schema: for files whose rows are
    // read by code that checks the schema itself (exchange files).
    static QString damageOf(const QString& path);
    // The check of texts and pictures that problemOf runs last (not owned; null for none). The
    // verdicts of the files listed so far are forgotten.
    static void setContentCheck(const IStoredContentCheck* check);

private:
    static QString headerProblem(const QString& path);
    // schemaToo: the version and the tables as well as the integrity check.
    static QString contentProblem(const QString& path, bool schemaToo);
    static QString integrityProblem(QSqlDatabase& db);
    static QString schemaProblem(QSqlDatabase& db);
    static QString versionProblem(int version);
    static QString shapeProblem(const QSqlDatabase& db);
};
