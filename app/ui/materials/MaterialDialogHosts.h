#pragma once

#include <functional>

class MaterialCommandBase;
class QWidget;

// The material dialogs that the stock and material setup forms open but other parts of the
// program bring: installed once from above at start-up; running a missing one stops the program.
namespace MaterialDialogHosts {

// Runs a backups dialog modally; true when it restored a backup.
using BackupDialog = std::function<bool(QWidget* parent)>;
// Runs the add/edit material dialog modally over the command's values (editedId is the
// material being edited, -1 for a new one) and writes what the user accepted back into them;
// true when accepted.
using MaterialEditor = std::function<bool(QWidget* parent, MaterialCommandBase& values, int editedId)>;

// The material backups dialog of the stock sizes dialog.
void setBackupDialog(BackupDialog dialog);
bool runBackupDialog(QWidget* parent);
// The older backups window of the materials setup dialog.
void setBackupsWindow(BackupDialog window);
bool runBackupsWindow(QWidget* parent);
void setMaterialEditor(MaterialEditor editor);
bool runMaterialEditor(QWidget* parent, MaterialCommandBase& values, int editedId);
// True when all three are installed.
bool installed();

} // namespace MaterialDialogHosts
