#pragma once

#include <QCoreApplication>
#include <QString>

class CDatabase;
class ExchangeFileCopy;

// What a file to import must pass before anything of it is read into the application: its
// private copy brought to the current schema and holding every table and column the program
// reads, then every text and picture within its bound and all pictures within one file's, then
// its rows by the program's rules (StoredContentCheck, StoredRowCheck).
class ExchangeFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(ExchangeFileCheck)

public:
    enum Contents
    {
        MaterialsOnly,
        ProjectsAndLibrary, // their items, and the materials they bring along
    };

    // Empty when the copy can be imported; otherwise the message for the user, naming the file
    // and, for a value, the table, row id, column and value.
    static QString problemIn(ExchangeFileCopy& copy, const QString& fileName, Contents contents);

private:
    static QString valueProblem(CDatabase& database, Contents contents);
};
