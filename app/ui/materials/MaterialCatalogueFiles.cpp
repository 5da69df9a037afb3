/*
 * Fills the three callbacks through which the backups write, check and read the catalogue file.
 * The prompt is looked up at each export, not when the callbacks are made.
 */
#include "ui/materials/MaterialCatalogueFiles.h"

#include "ImportExport/ProjectExportImport.h"
#include "ui/materials/MaterialDialogSupport.h"

MaterialCatalogueExchange materialCatalogueFiles()
{
    MaterialCatalogueExchange files;
    files.exportTo = [](const QString& path) {
        return ProjectExportImport::exportMaterials(path, MaterialDialogSupport::prompt());
    };
    files.isReadable = ProjectExportImport::materialsFileIsReadable;
    files.importFrom = [](const QString& path) { return ProjectExportImport::importMaterials(path); };
    return files;
}
