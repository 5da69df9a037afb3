#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

class CDatabase;
class ExchangeFileCopy;
class IEntity;
class IUserPrompt;
class QWidget;

// Moving projects, library objects and the material list between the application database
// and exchange files (complete databases of the application's schema), and bringing database
// files to the current schema. Every file read is hostile input: its values are bound, its
// pictures decoded within limits, no path in it is opened, and a failed import changes nothing.
// Files are written beside their target and renamed over it only when complete.
class ProjectExportImport
{
    Q_DECLARE_TR_FUNCTIONS(ProjectExportImport)

public:
    enum FileValidity
    {
        FileValid = 0,
        FileMissing = 3,
        FileTooOld = 4,
    };

    // Brings the database to the current schema, step by step; a failed walk leaves the file as
    // it was. True when it is at the current version or newer (a newer one is left alone).
    static bool migrateToCurrent(CDatabase* database);
    static bool isMigrationRequired(CDatabase* database);

    // A copy of the application database at the path with every row deleted and the file
    // vacuumed; false when it could not be made (the user was told).
    // path: the writer's partial file of the file shown (the one the user chose).
    static bool create_db_schema(const QString& path, const QString& shown, IUserPrompt& prompt);

    static bool exportProject(const QString& path, int projectId, CDatabase* source, IUserPrompt& prompt);
    // Project 1 of the file under the customer; name receives the name as saved, savedId (when
    // given) the new project's id. The file itself is never written. A file that fails the
    // exchange file check changes nothing; problem (when given) receives the check's message.
    static bool importProject(const QString& path, int customerId, std::string& name, CDatabase* target,
                              int* savedId = nullptr, QString* problem = nullptr);
    static bool transferProject(CDatabase* source, CDatabase* target, int projectId, int customerId,
                                std::string& name, bool importMode, int* savedId = nullptr);

    static bool exportStandard(const QString& path, IEntity* object, IUserPrompt& prompt);
    static bool importStandard(const QString& path, IUserPrompt& prompt);

    static bool exportMaterials(const QString& path, IUserPrompt& prompt);
    // Replaces the application's material rows by the file's, ids included, or changes nothing;
    // problem (when given) receives the exchange file check's message.
    static bool importMaterials(const QString& path, QString* problem = nullptr);
    // The exchange file check's message for a materials file; empty when it can be imported.
    static QString materialsFileProblem(const QString& path);
    // Whether a materials file is a database of this application that passes the exchange file
    // check against the application database; problem receives the check's message.
    static bool materialsFileIsReadable(const QString& path, QString& problem);

    // Whether the file can be read as a database of this application: it must exist and report
    // a schema version above 0. Newer and older supported versions pass. The two flags have no
    // effect.
    static int check_for_file_validity(CDatabase* current, const QString& path, bool, bool);

    // Every project of an older installation's database, under customers copied from it, and
    // its library objects, all from an upgraded private copy; false when anything failed.
    static bool migrateV4Database(const QString& path);

    // With the file dialog and boxes of the prompt. True when a project was imported and the
    // user wants to open it; projectId is then the project imported.
    static bool importProject(int customerId, int& projectId, QWidget* parent, IUserPrompt& prompt);
    static bool exportProject(int projectId, QWidget* parent, IUserPrompt& prompt);

private:
    // Brings the copy up and checks it; true, with the message logged and handed back, when the
    // file is to be refused.
    static bool refused(ExchangeFileCopy& copy, const QString& path, int contents, QString* problem);
};
