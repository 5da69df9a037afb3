#include "DalTestSupport.h"

#include "CDatabase.h"
#include "SchemaCheck.h"

#include <QApplication>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>
#include <zip.h>

namespace dal_test
{
namespace
{
// Qt registers connections under a name, and adding a second one with the same name replaces the
// first. The counter gives dal_test_0, dal_test_1 and so on, also across threads.
QString uniqueConnectionName()
{
    static QAtomicInt counter;
    return QString("dal_test_%1").arg(counter.fetchAndAddRelaxed(1));
}

template <class Work>
auto withConnection(const QString& databasePath, Work work)
{
    const QString name = uniqueConnectionName();
    // The inner lambda ends the life of the QSqlDatabase handle before removeDatabase, which warns
    // when a connection is still in use. For the same reason work must return plain values, not a
    // query or a handle.
    auto result = [&] {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(databasePath);
        db.open();
        auto value = work(db);
        db.close();
        return value;
    }();
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Qt's message handler is a plain function without state, so the capture in use is kept here.
// There is room for one at a time: a second LogCapture would take the place of the first.
LogCapture* activeCapture = nullptr;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (activeCapture)
        activeCapture->lines.append(text);
    // Messages are passed on as well, so a capture does not silence the normal log.
    if (previousHandler)
        previousHandler(type, context, text);
}
} // namespace

// Relative to the test program's own directory, so a QCoreApplication must exist before this is
// called.
QString shareDirectory()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

void makeProgramDatabase(const QString& path, const QString& marker)
{
    // QFile::copy does not overwrite, so an earlier file has to go first. The copy also takes over
    // the permissions of its source, which may be read-only; hence the line after it.
    QFile::remove(path);
    QFile::copy(shareDirectory() + "/woodworking.local.db3", path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The marker is put into the statement as text, so it must not contain a single quote.
    runSql(path, {QString("INSERT INTO machines (machines_machines_name) VALUES ('%1')").arg(marker)});
}

QString markerOf(const QString& path)
{
    // Joins all names with commas, so a database with two markers gives both, as in "a,b". A file
    // that cannot be queried gives an empty string.
    return queryValue(path, "SELECT group_concat(machines_machines_name, ',') FROM machines").toString();
}

QByteArray programDatabaseBytes(const QString& marker)
{
    QTemporaryDir dir;
    makeProgramDatabase(dir.filePath("made.db3"), marker);
    return readFile(dir.filePath("made.db3"));
}

// Stops at the first statement that fails and records a test failure, so callers may ignore the
// result. There is no transaction: the statements before it stay in effect.
bool runSql(const QString& databasePath, const QStringList& statements)
{
    return withConnection(databasePath, [&](QSqlDatabase& db) {
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                ADD_FAILURE() << "fixture statement failed: " << statement.toStdString();
                return false;
            }
        }
        return true;
    });
}

// Reads one statement per line: a statement spread over several lines would be cut apart. Blank
// lines and lines that start with two dashes are skipped.
bool runSqlFile(const QString& databasePath, const QString& sqlPath)
{
    QStringList statements;
    for (const QString& line : QString::fromUtf8(readFile(sqlPath)).split('\n')) {
        const QString statement = line.trimmed();
        if (!statement.isEmpty() && !statement.startsWith("--"))
            statements.append(statement);
    }
    return runSql(databasePath, statements);
}

// Gives each schema object a key such as "table board" and a list of details, so two databases can
// be compared as maps. Column types are put in lower case, so a difference in case alone does not
// count.
QMap<QString, QStringList> schemaOf(const QString& databasePath)
{
    return withConnection(databasePath, [](QSqlDatabase& db) {
        QMap<QString, QStringList> schema;
        QSqlQuery objects(db);
        // Leaves out the indexes SQLite makes by itself for UNIQUE and PRIMARY KEY constraints.
        objects.exec("SELECT type, name, tbl_name FROM sqlite_master WHERE name NOT LIKE 'sqlite_autoindex%'");
        while (objects.next()) {
            const QString type = objects.value(0).toString();
            const QString name = objects.value(1).toString();
            QSqlQuery details(db);
            QStringList& entry = schema[type + " " + name];
            if (type == "table") {
                details.exec(QString("PRAGMA table_info(\"%1\")").arg(name));
                while (details.next())
                    entry << QString("%1 %2 notnull=%3 default=%4 pk=%5")
                                 .arg(details.value(1).toString(), details.value(2).toString().toLower(),
                                      details.value(3).toString(), details.value(4).toString(), details.value(5).toString());
            } else {
                entry << "on " + objects.value(2).toString();
                details.exec(QString("PRAGMA index_info(\"%1\")").arg(name));
                while (details.next())
                    entry << details.value(2).toString();
            }
        }
        return schema;
    });
}

// Gives the first column of the first row. A failed statement and an empty result both give an
// invalid QVariant.
QVariant queryValue(const QString& databasePath, const QString& sql)
{
    return withConnection(databasePath, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    });
}

// Replaces the content of an existing file. The ASSERT leaves only this helper, so the calling
// test goes on after a failure.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeZip(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const auto& entry : entries) {
        // The last argument, 0, leaves the buffer with the caller, and libzip reads it only in
        // zip_close. The entries must therefore stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), entry.second.size(), 0);
        ASSERT_GE(zip_file_add(archive, entry.first.constData(), source, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

LogCapture::LogCapture()
{
    activeCapture = this;
    previousHandler = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    // The handler is put back before the pointer is cleared, the reverse of the order in the
    // constructor.
    qInstallMessageHandler(previousHandler);
    activeCapture = nullptr;
}

bool LogCapture::contains(const QString& text) const
{
    for (const QString& line : lines)
        if (line.contains(text))
            return true;
    return false;
}

TestLocations::TestLocations(const QString& root)
    : m_databasePath(root + "/woodworking.local.db3")
    , m_root(root)
{
}

ProgramSchemaScope::ProgramSchemaScope()
{
    // Built once, on first use, and then shared by all later scopes. Being static, it outlives
    // every pointer handed to install.
    static const SchemaCheck program = SchemaCheck::ofPreparedDatabase(shareDirectory() + "/woodworking.local.db3");
    SchemaCheck::install(&program);
    CDatabase::setMigrationAssetPolicy(&policy);
}

ProgramSchemaScope::~ProgramSchemaScope()
{
    // policy is a member of this scope, so CDatabase must let go of its address before the scope
    // is gone.
    CDatabase::setMigrationAssetPolicy(nullptr);
    SchemaCheck::install(nullptr);
}

QString TestAssetPolicy::migrationArchivePath(const QString& archiveName) const
{
    return archiveDirectory + "/" + archiveName;
}

// Stands in for a real hash with a readable one: a file that holds "abc" gives "file:abc", so
// equal contents give equal hashes.
QString TestAssetPolicy::imageHashForFile(const QString& filePath) const
{
    return "file:" + QString::fromLatin1(readFile(filePath));
}

// Writes the bytes as they are, without any conversion. NewOnly makes it return false when the
// file already exists, and an empty blob creates no file.
bool TestAssetPolicy::writeImageBlobAsPng(const QByteArray& blob, const QString& filePath) const
{
    if (blob.isEmpty())
        return false;
    QFile file(filePath);
    return file.open(QIODevice::NewOnly) && file.write(blob) == blob.size();
}

// Takes the next scripted choice. A scripted -1 means the user cancelled; row is then set to -1 as
// well. With no choice left the answer is also false, but row stays untouched.
bool ScriptedPrompt::chooseBackup(const QStringList& backups, int& row)
{
    listsShown.append(backups);
    if (choices.empty())
        return false;
    row = choices.front();
    choices.pop_front();
    return row != -1;
}

bool ScriptedPrompt::askYesNo(const QString&, const QString& text, bool)
{
    questions.append(text);
    // Runs before the answer is taken, so a test can look at the files at the moment of the
    // question or still queue an answer.
    if (onQuestion)
        onQuestion(text);
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedPrompt::showMessage(Icon, const QString&, const QString& text)
{
    messages.append(text);
}

// Gives 3 for a missing file, 4 for a database whose version is zero or less, and 0 otherwise.
int TestBackupsHost::checkFileValidity(CDatabase&, const QString& path)
{
    if (!QFileInfo::exists(path))
        return 3;
    std::unique_ptr<CDatabase> candidate(CDatabase::local(path));
    return candidate->version() <= 0 ? 4 : 0;
}

// Looks every 10 ms for an active modal window and runs the action once on the first one found. It
// returns at once and needs a running event loop, such as that of the dialog about to open. While
// no modal window appears it goes on looking.
void whenModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before the action, which may open another event loop in which the timer would
        // fire again. deleteLater is used because the running lambda belongs to the timer's own
        // connection.
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}
} // namespace dal_test
