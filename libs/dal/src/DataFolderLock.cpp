/*
 * Takes, probes and drops the flock on a data folder. The held lock lives in two file-wide
 * variables, the open descriptor and the canonical path, which acquire() sets together and
 * release() clears together. heldElsewhere() works on a descriptor of its own and leaves both
 * unchanged.
 */
#include "DataFolderLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Negative means that no lock is held.
int s_descriptor = -1;
QString s_folder; // canonical

QString canonicalFolder(const QString& folder)
{
    // Empty for a folder that does not exist; both callers test for that.
    return QFileInfo(folder).canonicalFilePath();
}

// The folder itself is locked: no file is made in it.
int openFolder(const QString& canonical)
{
    // Without O_CLOEXEC a started program would inherit the descriptor and could keep the lock
    // after this process ends.
    return ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

QString holderText(const QString& folder)
{
    return DataFolderLock::tr("another Plankvane 3D uses the data folder %1").arg(QDir::toNativeSeparators(folder));
}

} // namespace

bool DataFolderLock::acquire(const QString& folder, QString& reason)
{
    const QString canonical = canonicalFolder(folder);
    if (canonical.isEmpty()) {
        reason = tr("the data folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Answered before the folder is opened again: flock treats a second open as another holder, so
    // this process would be refused by its own lock.
    if (s_descriptor >= 0 && s_folder == canonical)
        return true;
    const int descriptor = openFolder(canonical);
    if (descriptor < 0) {
        reason = tr("the data folder %1 cannot be locked: %2")
                     .arg(QDir::toNativeSeparators(canonical), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        reason = errno == EWOULDBLOCK ? holderText(canonical)
                                      : tr("the data folder %1 cannot be locked: %2")
                                            .arg(QDir::toNativeSeparators(canonical),
                                                 QString::fromLocal8Bit(std::strerror(errno)));
        ::close(descriptor);
        return false;
    }
    // The old lock goes only after the new one is held, so a failed switch keeps the old one.
    release();
    s_descriptor = descriptor;
    s_folder = canonical;
    return true;
}

void DataFolderLock::release()
{
    if (s_descriptor < 0)
        return;
    ::close(s_descriptor);
    s_descriptor = -1;
    s_folder.clear();
}

QString DataFolderLock::heldElsewhere(const QString& folder)
{
    const QString canonical = canonicalFolder(folder);
    if (canonical.isEmpty() || (s_descriptor >= 0 && s_folder == canonical))
        return QString();
    const int descriptor = openFolder(canonical);
    if (descriptor < 0)
        return QString();
    QString holder;
    // A shared request conflicts only with an exclusive holder, so simultaneous probes do not
    // report each other.
    if (::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        holder = holderText(canonical);
    ::close(descriptor);
    return holder;
}
