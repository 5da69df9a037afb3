#pragma once

#include "IBackupsFoundHost.h"
#include "IDatabaseLocations.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "IDatabasePrompt.h"

#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <deque>
#include <functional>
#include <utility>

namespace dal_test
{
// The folder the build puts the prepared database and the migration archives in.
QString shareDirectory();
// Runs one statement per line (blank lines and "--" comments skipped) on a fresh connection.
bool runSqlFile(const QString& databasePath, const QString& sqlPath);
bool runSql(const QString& databasePath, const QStringList& statements);
// A database of this program as a new installation has it (the prepared one of the build), with a
// machine named by the marker, so that tests can tell copies apart.
void makeProgramDatabase(const QString& path, const QString& marker);
// The names of the machines, in order, separated by commas.
QString markerOf(const QString& path);
QByteArray programDatabaseBytes(const QString& marker);
// Tables with their columns (type, not-null, default, key) and indexes with their columns.
QMap<QString, QStringList> schemaOf(const QString& databasePath);
QVariant queryValue(const QString& databasePath, const QString& sql);
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
void writeZip(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& entries);
// Collects Qt log lines while alive.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    bool contains(const QString& text) const;
    QStringList lines;
};

class TestLocations : public IDatabaseLocations
{
public:
    explicit TestLocations(const QString& root);
    QString databasePath() const override { return m_databasePath; }
    QString dataDirectory() const override { return m_root; }
    QString backupDirectory() const override { return m_root + "/DBBackups"; }
    QString m_databasePath;

private:
    QString m_root;
};

// Pictures are plain bytes here: a "PNG" is the blob written as it is, its hash the file's bytes.
class TestAssetPolicy : public IDatabaseMigrationAssetPolicy
{
public:
    QString migrationArchivePath(const QString& archiveName) const override;
    QString userTextureDirectory() const override { return userTextures; }
    QString stockTextureDirectory() const override { return stockTextures; }
    QString path(const QString& folder, const QString& fileName) const override { return folder + "/" + fileName; }
    QString colorHashForImageBlob(const QByteArray& blob) const override { return "#" + blob.toHex(); }
    QString imageHashForFile(const QString& filePath) const override;
    bool writeImageBlobAsPng(const QByteArray& blob, const QString& filePath) const override;
    bool imageBlobIsEmpty(const QByteArray& blob) const override { return blob.isEmpty(); }

    QString archiveDirectory = shareDirectory() + "/migrations";
    QString userTextures;
    QString stockTextures;
};

// Answers the questions from a script and records what was shown.
class ScriptedPrompt : public IDatabasePrompt
{
public:
    bool chooseBackup(const QStringList& backups, int& row) override;
    bool askYesNo(const QString& title, const QString& text, bool yesIsDefault) override;
    void showMessage(Icon icon, const QString& title, const QString& text) override;

    std::deque<int> choices;       // a row, or -1 for "Cancel"
    std::deque<bool> answers;      // Yes or No, in order
    std::function<void(const QString&)> onQuestion; // runs before a question is answered
    QList<QStringList> listsShown;
    QStringList questions;
    QStringList messages;
};

class TestBackupsHost : public IBackupsFoundHost
{
public:
    int checkFileValidity(CDatabase& database, const QString& path) override;
    void clearRecentMaterials() override { ++recentCleared; }
    int recentCleared = 0;
};

// The program's schema check (from the build's prepared database) and the upgrade steps of the
// build, installed for the life of the object as start-up installs them.
class ProgramSchemaScope
{
public:
    ProgramSchemaScope();
    ~ProgramSchemaScope();
    ProgramSchemaScope(const ProgramSchemaScope&) = delete;
    ProgramSchemaScope& operator=(const ProgramSchemaScope&) = delete;

    TestAssetPolicy policy;
};

// Clicks through the next modal widget from inside its event loop.
void whenModal(std::function<void(QWidget*)> action);
} // namespace dal_test
