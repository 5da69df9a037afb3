#pragma once

// A nearly full disk for tests of files the program writes: a 4 MB tmpfs mounted in a
// temporary folder, filled so that exactly the asked number of bytes stay free (whole pages:
// tmpfs hands out space a page at a time). Mounting needs root; where it is refused the test
// is skipped with the system's reason.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>
#include <sys/statvfs.h>

class SmallDisk
{
public:
    static constexpr qint64 kPage = 4096;

    SmallDisk()
    {
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=4m") == 0)
            m_mounted = true;
        else
            m_error = std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    std::string skipMessage() const { return "cannot mount a small tmpfs here (needs root): " + m_error; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList files() const
    {
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

    qint64 freeBytes() const
    {
        struct statvfs disk = {};
        ::statvfs(QFile::encodeName(m_dir.path()).constData(), &disk);
        return qint64(disk.f_bavail) * qint64(disk.f_frsize);
    }

    // Grows a filler file until free bytes (rounded down to whole pages) are left.
    bool leaveFree(qint64 bytes)
    {
        const qint64 wanted = bytes / kPage * kPage;
        QFile filler(path(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::ReadWrite))
            return false;
        const qint64 change = freeBytes() - wanted;
        if (!filler.resize(filler.size() + change))
            return false;
        // A resized tmpfs file holds no pages until written: write every byte of it.
        const QByteArray zeros(int(kPage), '\0');
        filler.seek(0);
        for (qint64 done = 0; done < filler.size(); done += kPage)
            if (filler.write(zeros.constData(), qMin(kPage, filler.size() - done)) < 0)
                return false;
        filler.close();
        return freeBytes() == wanted;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_error;
};

#define SKIP_WITHOUT_SMALL_DISK(disk)                                                                                  \
    if (!(disk).mounted())                                                                                             \
    GTEST_SKIP() << (disk).skipMessage()
