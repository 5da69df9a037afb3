#pragma once

// A folder that cannot be made, inside a folder a test owns, by one of three means, so that the
// tests hold as root and as a user: a plain file where a folder above it should be (anyone), a
// read-only tmpfs (root: mounting needs it), a folder without write bits (a user: root's writes
// ignore modes). A means that does not work here gives a reason to skip.

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class UnwritableFolder
{
public:
    enum class Means { FileInTheWay, ReadOnlyMount, NoWriteBit };

    UnwritableFolder(Means means, const QString& parent) : m_means(means)
    {
        switch (means) {
        case Means::FileInTheWay: {
            QFile blocker(parent + QStringLiteral("/blocker"));
            blocker.open(QIODevice::WriteOnly);
            m_top = blocker.fileName();
            m_error = ENOTDIR;
            break;
        }
        case Means::ReadOnlyMount:
            m_top = parent + QStringLiteral("/read-only");
            QDir().mkpath(m_top);
            if (::mount("tmpfs", QFile::encodeName(m_top).constData(), "tmpfs", MS_RDONLY, "size=64k") == 0)
                m_mounted = true;
            else
                m_skip = "cannot mount a read-only tmpfs here (needs root): " + std::string(std::strerror(errno));
            m_error = EROFS;
            break;
        case Means::NoWriteBit:
            m_top = parent + QStringLiteral("/locked");
            QDir().mkpath(m_top);
            ::chmod(QFile::encodeName(m_top).constData(), 0555);
            if (::geteuid() == 0)
                m_skip = "root writes into a folder without write bits";
            m_error = EACCES;
            break;
        }
    }
    ~UnwritableFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_top).constData(), MNT_DETACH);
        if (m_means == Means::NoWriteBit)
            ::chmod(QFile::encodeName(m_top).constData(), 0755);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Empty when the means works here.
    const std::string& skipReason() const { return m_skip; }
    // A folder below the blocked one: it cannot be made.
    QString folder(const QString& below) const { return m_top + QLatin1Char('/') + below; }
    // Where making it stops, and the system's reason.
    const QString& blocked() const { return m_top; }
    QString systemText() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

    // Every means, and its name for a table's rows.
    static auto everyMeans() { return ::testing::Values(Means::FileInTheWay, Means::ReadOnlyMount, Means::NoWriteBit); }
    static std::string nameOf(const ::testing::TestParamInfo<Means>& row)
    {
        const char* const names[] = {"FileInTheWay", "ReadOnlyMount", "NoWriteBit"};
        return names[int(row.param)];
    }

private:
    Means m_means;
    QString m_top;
    int m_error = 0;
    bool m_mounted = false;
    std::string m_skip;
};
