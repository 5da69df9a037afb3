#pragma once

#include <QCoreApplication>
#include <QString>

// One running Plankvane 3D on a data folder. The lock is the system's lock (flock) on the folder
// itself, taken on its canonical path, so that a second instance reaching the same
// folder by another path (a linked home) meets it; the system drops it when the process ends,
// however it ends. A process holds at most one.
class DataFolderLock
{
    Q_DECLARE_TR_FUNCTIONS(DataFolderLock)

public:
    // Takes the lock of the folder for this process. False when another process holds it or the
    // folder cannot be locked; reason then says which.
    static bool acquire(const QString& folder, QString& reason);
    // Drops this process's lock (the end of a run in tests; a process's end drops it anyway).
    static void release();
    // Why another process holds the folder's lock; empty when this one holds it or nobody does.
    static QString heldElsewhere(const QString& folder);
};
