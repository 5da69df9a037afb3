/*
 * Lists a folder's files at construction and later deletes those whose names were not listed.
 */
#include "FolderSnapshot.h"

#include <QDebug>
#include <QDir>
#include <QFile>

// The folder must be declared before the file set, because currentFiles() reads it.
FolderSnapshot::FolderSnapshot(const QString& folder)
    : m_folder(folder)
    , m_files(currentFiles())
{
}

QSet<QString> FolderSnapshot::currentFiles() const
{
    if (m_folder.isEmpty())
        return {};
    // Subfolders and symbolic links are not listed, so they are never removed.
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    return QSet<QString>(names.begin(), names.end());
}

void FolderSnapshot::removeAddedFiles() const
{
    const QDir folder(m_folder);
    for (const QString& name : currentFiles() - m_files) {
        if (!QFile::remove(folder.filePath(name)))
            qWarning() << "Cannot remove the file a failed migration wrote:" << folder.filePath(name);
    }
}
