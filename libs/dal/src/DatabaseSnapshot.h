#pragma once

#include <QString>

// Copies of an SQLite database file that another connection may be writing at the same time.
// Both open a private connection of their own and never touch the caller's connections.
class DatabaseSnapshot
{
public:
    // The last committed state through VACUUM INTO: consistent and compacted, but not the same
    // bytes. A file that SQLite finds is no database, or a damaged one, is copied as it is.
    // False when the source is missing or locked past the busy timeout.
    static bool writeSnapshot(const QString& databasePath, const QString& targetPath);
    // The file's bytes as they are, copied while a read lock keeps every writer out (a journal
    // left by a crashed writer is rolled back first), so that the copy can later be put back
    // byte for byte. A database in WAL mode is refused.
    static bool copyExactBytes(const QString& databasePath, const QString& targetPath);
};
