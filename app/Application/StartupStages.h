#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class CDatabase;
class DalContext;
class IRenderEngine;
class MainWindowController;
class SchemaCheck;
class SingleApplication;
struct StartupServices;

// The work of the start-up stages after the hand-over, in order. A stage that ends start-up
// returns its exit code; the others return nothing or kContinue.
class StartupStages
{
    Q_DECLARE_TR_FUNCTIONS(StartupStages)

public:
    static constexpr int kContinue = -1;
    // The last of the eleven announced stages.
    static constexpr int kMainWindowStage = 10;

    // The data-access context is created into context, which the caller keeps beyond the
    // application object.
    StartupStages(SingleApplication& application, const StartupServices& services,
                  std::unique_ptr<DalContext>& context);
    ~StartupStages();

    void loadFonts();
    void loadStyle();
    // kClean when another instance holds the data folder: this start then ends.
    int createFolders();
    int initDatabase();
    void checkBackups();
    int checkDatabaseVersion();
    void initMaterialList();
    int initRenderingEngine();
    int initShaderSystem();
    void initMainWindow();
    // After the event loop.
    void stopRenderingEngine();

    QString resourcesDirectory() const;

private:
    bool provideDatabaseFile(const QString& path);
    bool refuseDamagedDatabase(const QString& path);
    QString unwritableData(const QString& databasePath) const;
    bool refuseUnwritableData(const QString& databasePath);
    void showDataCannotBeKept(const QString& problem) const;
    int engineFailed(const QString& message);
    // The version stage's check, upgrade and, on a refusal, the offer of the backups.
    int takeDatabase();
    bool rowsKeepTheRules(QString& problem) const;
    void showRefusedDatabase(const QString& problem, bool restorable) const;
    bool hasRestorableBackup() const;
    bool lockDataFolder(const QString& folder);
    bool restoreInstead();
    // The tables and columns every opened database must have: those of the prepared one.
    const SchemaCheck& preparedSchema() const;

    SingleApplication& m_application;
    const StartupServices& m_services;
    std::unique_ptr<DalContext>& m_context;
    std::unique_ptr<IRenderEngine> m_engine;
    CDatabase* m_database = nullptr;
    // Why the database's folder takes no file, when that is why the database is missing.
    QString m_unwritableFolder;
};
