#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QString>

#include <map>

// What the backup check said of each listed file, for as long as the file stays as it was judged,
// so that a list shown again checks only what changed. A file is known by its canonical path, its
// size, the times of its last write and of its last change (which no program can set back), and
// a hash of its first and last pages. A file changed within the settling time before its check is
// not remembered: a change in the same tick of the file system's clock would leave its times as
// they were. The memory lasts as long as the process; a restore checks the file it puts in place
// anew.
class BackupVerdicts
{
public:
    // How a file stands on disk; empty when it cannot be read.
    struct Identity
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed;
        QByteArray edges;

        bool operator==(const Identity& other) const;
        bool isEmpty() const { return path.isEmpty(); }
    };

    // Changes older than this are told apart by the file's times on every file system.
    static constexpr qint64 kSettlingMs = 2000;

    static Identity identityOf(const QString& path);

    // True with the verdict when the file was judged as it stands now, by the same schema check.
    bool recall(const Identity& file, const void* schemaCheck, QString& problem) const;
    // Kept only when the file stood the same before and after its check (before, after) and
    // had settled before the check began (started).
    void remember(const Identity& before, const Identity& after, const QDateTime& started, const void* schemaCheck,
                  const QString& problem);
    void forget();

private:
    struct Verdict
    {
        Identity file;
        const void* schemaCheck = nullptr;
        QString problem;
    };

    mutable QMutex m_mutex;
    std::map<QString, Verdict> m_verdicts;
};
