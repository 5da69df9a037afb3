#include "ui/materials/MaterialCatalogueFiles.h"

#include "CDatabase.h"
#include "ImportExport/ProjectExportImport.h"
#include "ui/materials/MaterialDialogSupport.h"

MaterialCatalogueExchange materialCatalogueFiles()
{
    MaterialCatalogueExchange files;
    files.exportTo = [](const QString& path) {
        return ProjectExportImport::exportMaterials(path, MaterialDialogSupport::prompt());
    };
    files.isReadable = [](const QString& path, QString& problem) {
        if (ProjectExportImport::check_for_file_validity(CDatabase::local(), path, false, false)
            != ProjectExportImport::FileValid)
            return false;
        problem = ProjectExportImport::materialsFileProblem(path);
        return problem.isEmpty();
    };
    files.importFrom = [](const QString& path) { return ProjectExportImport::importMaterials(path); };
    return files;
}
