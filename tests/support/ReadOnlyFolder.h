#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// An existing folder made read-only with what is in it: a read-only bind mount of it onto itself
// (root, whose writes ignore modes), or no write bits (a user, who may not mount).
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            ::chmod(m_folder.constData(), 0555);
            m_error = EACCES;
            return;
        }
        if (::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) != 0) {
            m_skip = "cannot bind-mount the folder here: " + std::string(std::strerror(errno));
            return;
        }
        m_mounted = true;
        if (::mount(nullptr, m_folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            m_skip = "cannot make the bind mount read-only here: " + std::string(std::strerror(errno));
        m_error = EROFS;
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
        else
            ::chmod(m_folder.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    const std::string& skipReason() const { return m_skip; }
    QString systemText() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    int m_error = 0;
    std::string m_skip;
};
