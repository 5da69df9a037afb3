#include "Onboarding/DatabaseBackupRestore.h"

#include "CDatabase.h"
#include "CDatabaseBackuper.h"
#include "IDatabaseLocations.h"
#include "Model/IModel.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/misc/IWorkspaceWindow.h"

namespace
{
constexpr int kYes = 0;
constexpr int kNo = 1;

bool projectOpen()
{
    return CController::getController()->accessModel()->getCurrentProject() != nullptr;
}
}

bool DatabaseBackupRestore::closeOpenProject()
{
    IUserPrompt& prompt = CController::getController()->prompt();
    const int answer = prompt.ask(tr("Restore Backup"),
                                  tr("Backup cannot be restored as there is a project opened.\nDo you want to close "
                                     "this project?"),
                                  {tr("Yes"), tr("No")}, kNo, kNo);
    if (answer != kYes)
        return false;
    if (IWorkspaceWindow* workspace = IWorkspaceWindow::installed())
        workspace->closeProject();
    // The workspace keeps the project when its save failed and the user chose not to lose it.
    return !projectOpen();
}

bool DatabaseBackupRestore::run()
{
    if (projectOpen() && !closeOpenProject())
        return false;
    IDatabasePrompt* databasePrompt = CController::getController()->prompt().databasePrompt();
    const IDatabaseLocations* locations = CDatabase::locations();
    if (!databasePrompt || !locations)
        return false;
    CDatabaseBackuper backuper(locations->databasePath());
    return backuper.showRestoreBackupDialog(*databasePrompt);
}
