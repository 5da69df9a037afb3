#include "BackupVerdicts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

namespace
{
// An SQLite page is at most this long; the first holds the header with its change counter.
constexpr qint64 kEdgeBytes = 65536;
} // namespace

bool BackupVerdicts::Identity::operator==(const Identity& other) const
{
    return path == other.path && size == other.size && modified == other.modified && changed == other.changed
        && edges == other.edges;
}

BackupVerdicts::Identity BackupVerdicts::identityOf(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(file.read(kEdgeBytes));
    if (file.size() > kEdgeBytes) {
        file.seek(std::max(kEdgeBytes, file.size() - kEdgeBytes));
        hash.addData(file.read(kEdgeBytes));
    }
    if (file.error() != QFileDevice::NoError)
        return {};
    return {info.canonicalFilePath(), info.size(), info.lastModified(), info.metadataChangeTime(), hash.result()};
}

bool BackupVerdicts::recall(const Identity& file, const void* schemaCheck, QString& problem) const
{
    if (file.isEmpty())
        return false;
    const QMutexLocker lock(&m_mutex);
    const auto found = m_verdicts.find(file.path);
    if (found == m_verdicts.end() || !(found->second.file == file) || found->second.schemaCheck != schemaCheck)
        return false;
    problem = found->second.problem;
    return true;
}

void BackupVerdicts::remember(const Identity& before, const Identity& after, const QDateTime& started,
                              const void* schemaCheck, const QString& problem)
{
    const QDateTime settled = started.addMSecs(-kSettlingMs);
    if (before.isEmpty() || !(before == after) || !before.modified.isValid() || !before.changed.isValid()
        || before.modified > settled || before.changed > settled)
        return;
    const QMutexLocker lock(&m_mutex);
    m_verdicts[before.path] = {before, schemaCheck, problem};
}

void BackupVerdicts::forget()
{
    const QMutexLocker lock(&m_mutex);
    m_verdicts.clear();
}
