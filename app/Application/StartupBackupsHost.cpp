/*
 * Forwards the dialog's two requests to the import/export and material code, and keeps no state of
 * its own.
 */
#include "Application/StartupBackupsHost.h"

#include "ImportExport/ProjectExportImport.h"
#include "Materials/MaterialUtils.h"

int StartupBackupsHost::checkFileValidity(CDatabase& database, const QString& path)
{
    return ProjectExportImport::check_for_file_validity(&database, path, false, false);
}

void StartupBackupsHost::clearRecentMaterials()
{
    materialUtils::clearRecentList();
}
