#pragma once

#include <QString>

// The empty database at the current schema that comes with the application.
class PreparedDatabase
{
public:
    static QString fileName();
    // The prepared file inside the application's resources folder.
    static QString pathIn(const QString& resourcesDirectory);
    // Copies the prepared file to the target when no file is there yet; the copy is made under a
    // temporary name beside the target and renamed, so a failed copy leaves no partial database.
    static bool installIfMissing(const QString& preparedPath, const QString& targetPath);
};
