#pragma once

#include <QString>

// Whether this process may write a file or a folder, as the system answers (access with W_OK):
// a read-only mount answers so even to root, who otherwise writes whatever the modes say.
namespace WriteAccess
{
// Empty when the path may be written; otherwise the system's reason ("Read-only file system",
// "Permission denied", "No such file or directory").
QString problemOf(const QString& path);
// Why SQLite could not write the database file: its folder (where the journal goes) or the file
// itself may not be written, named with the system's reason; empty when both may.
QString databaseProblem(const QString& databasePath);
// The same for a folder, named in the same words.
QString folderProblem(const QString& folder);
// The text a failed write's box adds after its own: the system's reason, and that the earlier
// file stays, only when there is one.
QString failureText(const QString& target, const QString& reason);
}
