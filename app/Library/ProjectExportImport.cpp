#include "Library/ProjectExportImport.h"

#include "CDatabase.h"

#include <QDebug>
#include <QFileInfo>

#include <memory>

int ProjectExportImport::check_for_file_validity(CDatabase* current, const QString& path, bool, bool)
{
    if (!QFileInfo(path).isFile())
        return FileMissing;
    const std::unique_ptr<CDatabase> candidate(CDatabase::local(path));
    const int version = candidate->version();
    if (version <= 0)
        return FileTooOld;
    qDebug() << "Trying to determine the version of imported database " << path << ". Current version is "
             << (current ? current->version() : 0) << ". Candidate version is " << version;
    return FileValid;
}
