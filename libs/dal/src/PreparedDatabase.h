#pragma once

#include <QString>

// The empty database at the current schema that comes with the application.
class PreparedDatabase
{
public:
    static QString fileName();
    // The prepared file inside the application's resources folder.
    static QString pathIn(const QString& resourcesDirectory);
    // The script of the stock materials a new application database starts with, beside the prepared file.
    static QString stockMaterialsIn(const QString& resourcesDirectory);
    // Copies the prepared file to the target when no file is there yet, through the file writer:
    // a failed or killed copy leaves no partial database.
    static bool installIfMissing(const QString& preparedPath, const QString& targetPath);
    // The same, and the rows of the seed script (one statement a line) are added to the copy in one
    // transaction before it takes the target's name: the target never holds a half-seeded file, and
    // a target that exists is left as it is, so the rows are never added twice. A seed that cannot
    // be read or run is logged and the empty copy installed, since it still serves.
    static bool installIfMissing(const QString& preparedPath, const QString& targetPath, const QString& seedPath);
    // writeFailure: the folder that could not be made or the system's reason the target could not
    // be written (a full disk); empty when the prepared file itself could not be read.
    static bool installIfMissing(const QString& preparedPath, const QString& targetPath, const QString& seedPath,
                                 QString& writeFailure);
};
