#pragma once

// Files a user (or another tool) keeps beside a file the program writes, with names like the
// writer's own partial files: backups, copies, their SQLite journals, another process's open
// temporary file. A write of the target must leave each one byte for byte as it was.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include <fcntl.h>
#include <signal.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

class UserFilesBeside
{
public:
    // Beside the file target (a path); the file itself is not made.
    explicit UserFilesBeside(const QString& target) : m_folder(QFileInfo(target).absolutePath())
    {
        const QString stem = QStringLiteral(".") + QFileInfo(target).fileName();
        QStringList names{stem + ".backup", stem + ".Ab12Cd", stem + ".v2copy", stem + ".orig12", stem + ".before",
                          QFileInfo(target).completeBaseName() + ".backup"};
        // Where files carry marks, even the writer's own name on a file without its mark.
        if (::setxattr(QFile::encodeName(m_folder).constData(), "user.probe", "1", 1, 0) == 0
            || errno == EPERM) {
            ::removexattr(QFile::encodeName(m_folder).constData(), "user.probe");
            names.append(stem + ".plankvane-partial-00");
        }
        for (const QString& name : names) {
            put(name, "kept by the user: " + name.toUtf8() + '\n');
            put(name + "-journal", "a journal of " + name.toUtf8() + '\n');
        }
        startWriterOf(stem + ".Xy9z8W");
    }
    ~UserFilesBeside()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    UserFilesBeside(const UserFilesBeside&) = delete;
    UserFilesBeside& operator=(const UserFilesBeside&) = delete;

    // Every file as it was made, none gone, none changed. The writer's child is still writing.
    void expectKept() const
    {
        for (const auto& [name, bytes] : m_files) {
            QFile file(QDir(m_folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString() << " is gone";
            EXPECT_EQ(file.readAll(), bytes) << name.toStdString() << " changed";
        }
        EXPECT_EQ(::waitpid(m_child, nullptr, WNOHANG), 0) << "the other writer ended";
    }

    // The names made, for a test that lists the folder.
    QStringList names() const
    {
        QStringList listed;
        for (const auto& entry : m_files)
            listed.append(entry.first);
        return listed;
    }

private:
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(m_folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name.toStdString();
        m_files[name] = bytes;
    }

    // Another tool's temporary file (as rsync writes one): open in a process that is still
    // writing it, with no lock, while the program writes the target.
    void startWriterOf(const QString& name)
    {
        const QByteArray bytes = "another tool is writing this\n";
        put(name, bytes);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        m_child = ::fork();
        ASSERT_GE(m_child, 0);
        if (m_child == 0) {
            const int handle = ::open(QFile::encodeName(QDir(m_folder).filePath(name)).constData(), O_WRONLY | O_APPEND);
            const char done = handle >= 0 ? 'y' : 'n';
            if (::write(ready[1], &done, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char done = 0;
        ASSERT_EQ(::read(ready[0], &done, 1), 1);
        ::close(ready[0]);
        ASSERT_EQ(done, 'y');
    }

    QString m_folder;
    std::map<QString, QByteArray> m_files;
    pid_t m_child = -1;
};
