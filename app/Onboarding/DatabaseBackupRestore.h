#pragma once

#include <QCoreApplication>

// Restoring a backup over the application database. A project open in the workspace is closed
// first, when the user agrees: the workspace saves and closes it (and may ask whether to go on
// after a failed save), so no project is open while the file is replaced.
class DatabaseBackupRestore
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseBackupRestore)

public:
    // True only when a backup was copied over the database; the user has been told the outcome.
    static bool run();

private:
    static bool closeOpenProject();
};
