/*
 * Compares a database's schema with the one the program makes and words the first difference for
 * the user. The reference is two shapes read from one in-memory copy of the prepared database:
 * m_base before the on-demand statements run on it, m_full after. problemWith reads the stored
 * version and picks the route: an older schema is first upgraded in memory, the current one must
 * match, a newer one must merely cover m_base. An empty message means no problem, also when the
 * check knows no tables. upToDate runs this check before and after the real migration.
 */
#include "SchemaCheck.h"

#include "CDatabase.h"
#include "DatabaseMigrations.h"
#include "DatabaseVersion.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "OnDemandSchema.h"
#include "QuotedText.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// SchemaCheck is no QObject, so the unqualified tr calls in its methods reach this function and
// share one translation context.
QString tr(const char* text) { return QCoreApplication::translate("SchemaCheck", text); }

// A name or a statement read from the file, as a box or a list shows it: quoted, cut short and
// with no character that turns or breaks the box's own words.
QString named(const QString& name)
{
    return QuotedText::quoted(name, QLatin1Char('\''), QuotedText::kMaxShownName);
}
QString statement(const QString& sql)
{
    return QuotedText::quoted(sql, QLatin1Char('"'), QuotedText::kMaxShownName);
}

// Null until install is called. A plain pointer without a lock, so it is to be set before other
// threads ask for it.
const SchemaCheck* s_installed = nullptr;

QString uniqueConnectionName(const char* use)
{
    // One counter serves every use, so two names never meet even for the same use: the first calls
    // give SCHEMA_PREPARED_1, then SCHEMA_PROGRAM_2. addDatabase would replace a connection that
    // already bears the name.
    static QAtomicInt counter;
    return QStringLiteral("SCHEMA_%1_%2").arg(QLatin1String(use)).arg(counter.fetchAndAddRelaxed(1) + 1);
}

SchemaShape::NewQuery queriesOn(const QString& connectionName)
{
    // Captures the name, not a QSqlDatabase: a handle kept in the function would still be in use
    // when removeDatabase runs. The false keeps the lookup from opening a closed connection.
    return [connectionName] { return QSqlQuery(QSqlDatabase::database(connectionName, false)); };
}

// A connection of its own for as long as it lives: a file opened read-only, or an empty
// database in memory.
class OwnConnection
{
public:
    OwnConnection(const char* use, const QString& path, bool readOnly)
        : m_name(uniqueConnectionName(use))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Connect options count only when set before open. Read-only also keeps SQLite from
        // creating the file when it is absent.
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
    }
    ~OwnConnection()
    {
        // The handle is a temporary that is gone at the end of this line, because removeDatabase
        // needs a connection with no handle left. Queries made through newQuery must be gone by
        // then too.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would close and remove the same named connection a second time.
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }
    SchemaShape::NewQuery newQuery() const { return queriesOn(m_name); }

    // Stops at the first statement that fails. There is no transaction, so the earlier ones stay
    // applied; the callers here give up the whole copy then.
    bool run(const QStringList& statements, QString& error) const
    {
        for (const QString& statement : statements) {
            QSqlQuery query(connection());
            if (!query.exec(statement)) {
                error = query.lastError().text();
                return false;
            }
        }
        return true;
    }

private:
    QString m_name;
    bool m_open = false;
};

// As the database layer reports a stored number: 1 for the older generation, 0 for none it knows.
DatabaseVersion reportedVersion(int stored)
{
    // 5000 and up stand for themselves, so 5002 stays 5002; a number isV4 accepts becomes 1,
    // whatever it was.
    if (stored >= 5000)
        return stored;
    return isV4(stored) ? 1 : 0;
}

bool storedVersion(const SchemaShape::NewQuery& newQuery, int& version, QString& error)
{
    QSqlQuery query = newQuery();
    if (!query.exec(QStringLiteral("PRAGMA user_version;")) || !query.next()) {
        error = query.lastError().text();
        return false;
    }
    version = query.value(0).toInt();
    return true;
}

} // namespace

SchemaCheck SchemaCheck::ofPreparedDatabase(const QString& preparedPath)
{
    SchemaCheck check;
    if (!QFileInfo(preparedPath).isFile())
        return check;
    const OwnConnection prepared("PREPARED", preparedPath, true);
    const OwnConnection copy("PROGRAM", QStringLiteral(":memory:"), false);
    QStringList statements;
    QString error;
    // The order carries the meaning: m_base must be read before the on-demand statements run on
    // the copy, or it would equal m_full and every on-demand table would become compulsory. The
    // copy takes those statements because the prepared file is open read-only.
    const bool read = prepared.isOpen() && copy.isOpen()
        && SchemaShape::statements(prepared.newQuery(), statements, error) && copy.run(statements, error)
        && SchemaShape::read(copy.newQuery(), check.m_base, error) && copy.run(OnDemandSchema::statements(), error)
        && SchemaShape::read(copy.newQuery(), check.m_full, error);
    if (!read) {
        qWarning() << "The schema of the prepared database cannot be read:" << preparedPath << error;
        // A fresh object, not check: m_base may be filled already when a later step fails, and
        // knowsTables would then answer true for half a reference.
        return SchemaCheck();
    }
    return check;
}

void SchemaCheck::install(const SchemaCheck* check)
{
    // Keeps the bare pointer, so the check must outlive its last use through installed().
    s_installed = check;
}

const SchemaCheck* SchemaCheck::installed()
{
    return s_installed;
}

QString SchemaCheck::problemIn(ISqlConnection& connection) const
{
    // The lambda holds a reference to the connection, which is enough because problemWith uses it
    // only during this call.
    return problemWith([&connection] { return connection.createQuery(); });
}

QString SchemaCheck::problemIn(const QSqlDatabase& connection) const
{
    // Goes by the connection's name, so it must be registered with QSqlDatabase and open already.
    return problemWith(queriesOn(connection.connectionName()));
}

QString SchemaCheck::missingIn(ISqlConnection& connection) const
{
    if (!knowsTables())
        return QString();
    SchemaShape found;
    QString error;
    // ColumnNames leaves indexes, triggers, views and the make text unread; coverageProblem looks
    // at none of them.
    if (!SchemaShape::read([&connection] { return connection.createQuery(); }, found, error,
                           SchemaShape::ColumnNames))
        return tr("The file cannot be read as a database: %1").arg(QuotedText::reported(error));
    return coverageProblem(found);
}

QString SchemaCheck::problemWith(const SchemaShape::NewQuery& newQuery) const
{
    if (!knowsTables())
        return QString();
    int version = 0;
    QString error;
    if (!storedVersion(newQuery, version, error))
        return tr("The file cannot be read as a database: %1").arg(QuotedText::reported(error));
    // Older files go first, since their tables are expected to differ from m_base until the
    // upgrade steps have run on the copy.
    if (version < CURRENT_DB_VERSION)
        return upgradedProblem(newQuery, version);
    SchemaShape found;
    if (!SchemaShape::read(newQuery, found, error))
        return tr("The file cannot be read as a database: %1").arg(QuotedText::reported(error));
    return version > CURRENT_DB_VERSION ? coverageProblem(found) : exactProblem(found);
}

// Only the schema goes through the steps, in memory: neither the file nor any texture folder is
// touched, and what the steps would do to these tables shows before the real upgrade runs.
QString SchemaCheck::upgradedProblem(const SchemaShape::NewQuery& newQuery, int storedVersion) const
{
    DatabaseVersion version = reportedVersion(storedVersion);
    if (version == 0)
        return tr("Its schema version %1 is older than any this version of Plankvane 3D can upgrade.")
            .arg(storedVersion);
    // The steps need the policy as an argument, so without one the file is refused rather than let
    // through unchecked.
    const IDatabaseMigrationAssetPolicy* policy = CDatabase::migrationAssetPolicy();
    if (!policy)
        return tr("Its version %1 cannot be checked here: the upgrade steps are not installed.").arg(storedVersion);
    // Only the statements are copied, not the stored version: the copy's own user_version says
    // nothing, and the loop below keeps count in version instead.
    const OwnConnection copy("UPGRADE", QStringLiteral(":memory:"), false);
    QStringList statements;
    QString error;
    if (!copy.isOpen() || !SchemaShape::statements(newQuery, statements, error) || !copy.run(statements, error))
        return tr("Its schema cannot be read: %1").arg(QuotedText::reported(error));
    qDebug() << "Trying the upgrade from version" << storedVersion << "on the schema alone";
    while (version < CURRENT_DB_VERSION) {
        // The older generation jumps from 1 to 5000, and from there each step adds one: 1, 5000,
        // 5001 and so on up to CURRENT_DB_VERSION. A file at 5002 starts with the step to 5003.
        const DatabaseVersion next = version == 1 ? 5000 : version + 1;
        if (!DatabaseMigrations::migrateSchema(copy.connection(), version, next, *policy))
            return tr("Its tables do not fit its version %1: the upgrade from version %2 to %3 fails on them.")
                .arg(storedVersion)
                .arg(version)
                .arg(next);
        version = next;
    }
    SchemaShape upgraded;
    if (!SchemaShape::read(copy.newQuery(), upgraded, error))
        return tr("Its schema cannot be read: %1").arg(QuotedText::reported(error));
    return exactProblem(upgraded);
}

QString SchemaCheck::exactProblem(const SchemaShape& found) const
{
    // The loop returns on its first round, so a single trigger is enough to refuse; the views
    // below work alike. Neither is looked up in m_base or m_full, so one in the prepared database
    // would be refused as well.
    for (const auto& trigger : found.triggers)
        return tr("It holds the trigger %1 on the table %2, which Plankvane 3D does not make.")
            .arg(named(trigger.first), named(trigger.second));
    for (const auto& view : found.views)
        return tr("It holds the view %1, which Plankvane 3D does not make.").arg(named(view.first));
    // Looks in m_base only, so an on-demand table may be absent. Tables the program does not know
    // are found by tableProblem, which looks in m_full.
    for (const auto& table : m_base.tables)
        if (!found.tables.count(table.first))
            return tr("It is not a database of Plankvane 3D: it lacks the table %1.").arg(named(table.first));
    for (const auto& table : found.tables) {
        const QString problem = tableProblem(table.first, table.second);
        if (!problem.isEmpty())
            return problem;
    }
    return indexProblem(found);
}

// A table the program makes on demand may have its columns with or without what it adds later.
QString SchemaCheck::tableProblem(const QString& name, const SchemaShape::Table& found) const
{
    const auto full = m_full.tables.find(name);
    if (full == m_full.tables.end())
        return tr("It holds the table %1, which Plankvane 3D does not make.").arg(named(name));
    const auto base = m_base.tables.find(name);
    // A table that is not in m_base is on demand as a whole and is measured by m_full. The true
    // set here also short-circuits the loop below, which would otherwise use base at its end.
    bool onDemandPartThere = base == m_base.tables.end();
    for (const QString& column : found.columns)
        onDemandPartThere = onDemandPartThere
            || (full->second.columns.contains(column) && !base->second.columns.contains(column));
    // One on-demand column calls for all of them. With id and name in m_base and also a and b in
    // m_full, a table of id and name passes, but one of id, name and a is told that it lacks b.
    const SchemaShape::Table& wanted = onDemandPartThere ? full->second : base->second;
    for (const QString& column : wanted.columns)
        if (!found.columns.contains(column))
            return tr("Its table %1 lacks the column %2.").arg(named(name), named(column));
    for (const QString& column : found.columns)
        if (!wanted.columns.contains(column))
            return tr("Its table %1 holds the column %2, which Plankvane 3D does not make.")
                .arg(named(name), named(column));
    for (int i = 0; i < wanted.columns.size(); ++i) {
        // Never -1: the two loops above have shown that both sides hold the same names. They are
        // matched by name, so a changed type is reported as such even when the order differs too.
        const int at = found.columns.indexOf(wanted.columns.at(i));
        if (found.descriptions.at(at) != wanted.descriptions.at(i))
            return tr("The column %1 of its table %2 is %3 where Plankvane 3D makes %4.")
                .arg(named(wanted.columns.at(i)), named(name), statement(found.descriptions.at(at)),
                     statement(wanted.descriptions.at(i)));
    }
    // With names and descriptions equal, only the order can still differ, as name, id against id,
    // name.
    if (found.columns != wanted.columns)
        return tr("The columns of its table %1 are not in the order Plankvane 3D makes them.").arg(named(name));
    if (found.make != wanted.make)
        return tr("Its table %1 is not made as Plankvane 3D makes it: %2 where Plankvane 3D has %3.")
            .arg(named(name), statement(found.make), statement(wanted.make));
    return QString();
}

QString SchemaCheck::indexProblem(const SchemaShape& found) const
{
    // What is there is measured by m_full and what is lacking by m_base, so an on-demand index may
    // be absent but, when present, must be made as the program makes it.
    for (const auto& index : found.indexes) {
        const auto wanted = m_full.indexes.find(index.first);
        if (wanted == m_full.indexes.end())
            return tr("It holds the index %1 (%2), which Plankvane 3D does not make.")
                .arg(named(index.first), statement(index.second));
        if (wanted->second != index.second)
            return tr("Its index %1 is %2 where Plankvane 3D makes %3.")
                .arg(named(index.first), statement(index.second), statement(wanted->second));
    }
    for (const auto& index : m_base.indexes)
        if (!found.indexes.count(index.first))
            return tr("It lacks the index %1 (%2).").arg(named(index.first), statement(index.second));
    return QString();
}

QString SchemaCheck::coverageProblem(const SchemaShape& found) const
{
    // Compares names alone; types, order, keys and whatever else the file holds are passed over,
    // and on-demand parts are not asked for.
    for (const auto& table : m_base.tables) {
        const auto present = found.tables.find(table.first);
        if (present == found.tables.end())
            return tr("The database lacks the table %1.").arg(named(table.first));
        for (const QString& column : table.second.columns)
            if (!present->second.columns.contains(column))
                return tr("Its table %1 lacks the column %2.").arg(named(table.first), named(column));
    }
    return QString();
}

bool SchemaCheck::upToDate(CDatabase& database, QString& message) const
{
    // Remembered so that a connection opened here is closed again at the end, while one the caller
    // had open is left open.
    const bool wasConnected = database.isConnected();
    if (!database.connect()) {
        message = tr("The database cannot be opened.");
        return false;
    }
    message = problemIn(database);
    // The real migration runs only after the first check found nothing, so a refused file is not
    // changed by it.
    if (message.isEmpty() && !DatabaseMigrations::migrateToCurrent(database))
        message = tr("The database could not be brought to the current version.");
    // Connects again first, as the second check needs an open connection whatever state the
    // migration leaves it in.
    if (message.isEmpty())
        message = database.connect() ? problemIn(database) : tr("The database cannot be opened.");
    if (!wasConnected)
        database.disconnect();
    return message.isEmpty();
}
