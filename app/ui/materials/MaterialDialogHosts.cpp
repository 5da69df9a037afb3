#include "ui/materials/MaterialDialogHosts.h"

#include "commands/CController.h"
#include "ui/misc/NotInThisVersion.h"

#include <QCoreApplication>

namespace MaterialDialogHosts {
namespace {
BackupDialog& backupDialog()
{
    static BackupDialog dialog;
    return dialog;
}

BackupDialog& backupsWindow()
{
    static BackupDialog window;
    return window;
}

MaterialEditor& materialEditor()
{
    static MaterialEditor editor;
    return editor;
}

void tellMissing(const char* what)
{
    informNotInThisVersion(CController::getController()->prompt(),
                           QCoreApplication::translate("MaterialDialogHosts", what));
}
} // namespace

void setBackupDialog(BackupDialog dialog)
{
    backupDialog() = std::move(dialog);
}

bool runBackupDialog(QWidget* parent)
{
    if (backupDialog())
        return backupDialog()(parent);
    tellMissing("The material backups dialog");
    return false;
}

void setBackupsWindow(BackupDialog window)
{
    backupsWindow() = std::move(window);
}

bool runBackupsWindow(QWidget* parent)
{
    if (backupsWindow())
        return backupsWindow()(parent);
    tellMissing("The materials backups window");
    return false;
}

void setMaterialEditor(MaterialEditor editor)
{
    materialEditor() = std::move(editor);
}

bool runMaterialEditor(QWidget* parent, MaterialCommandBase& values, int editedId)
{
    if (materialEditor())
        return materialEditor()(parent, values, editedId);
    tellMissing("The add-new-material dialog");
    return false;
}

} // namespace MaterialDialogHosts
