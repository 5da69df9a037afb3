#pragma once

#include <QCoreApplication>
#include <QString>

class CDatabase;

// Moving projects and library objects between the application database and exchange files.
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

    // Whether the file can be read as a database of this application: it must exist and report
    // a schema version above 0. Newer and older supported versions pass. The two flags have no
    // effect.
    static int check_for_file_validity(CDatabase* current, const QString& path, bool, bool);
};
