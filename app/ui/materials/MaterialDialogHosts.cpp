/*
 * Keeps three replaceable callbacks and forwards each run call to the one installed. A setter must
 * have been called before the matching run function; the two backup dialogs have separate slots
 * though they share a type.
 */
#include "ui/materials/MaterialDialogHosts.h"

#include "Utils/RequiredHost.h"

namespace MaterialDialogHosts {
namespace {
BackupDialog& backupDialog()
{
    // Being a function-local static, it is built at first use, so a setter may be called even
    // during static initialisation.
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
} // namespace

void setBackupDialog(BackupDialog dialog)
{
    backupDialog() = std::move(dialog);
}

bool runBackupDialog(QWidget* parent)
{
    return requiredHost(backupDialog(), "The material backups dialog")(parent);
}

void setBackupsWindow(BackupDialog window)
{
    backupsWindow() = std::move(window);
}

bool runBackupsWindow(QWidget* parent)
{
    return requiredHost(backupsWindow(), "The materials backups window")(parent);
}

void setMaterialEditor(MaterialEditor editor)
{
    materialEditor() = std::move(editor);
}

bool runMaterialEditor(QWidget* parent, MaterialCommandBase& values, int editedId)
{
    return requiredHost(materialEditor(), "The add-new-material dialog")(parent, values, editedId);
}

bool installed()
{
    return backupDialog() && backupsWindow() && materialEditor();
}

} // namespace MaterialDialogHosts
