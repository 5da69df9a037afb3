#pragma once

#include <QSet>
#include <QString>

// The files of one folder at one moment. Undoes what a migration step wrote there: the steps
// only ever add files, never change one that exists.
class FolderSnapshot
{
public:
    // An empty path records nothing and removes nothing.
    explicit FolderSnapshot(const QString& folder);

    // Removes every file that is in the folder now but was not when the snapshot was taken.
    void removeAddedFiles() const;

private:
    QSet<QString> currentFiles() const;

    QString m_folder;
    QSet<QString> m_files;
};
