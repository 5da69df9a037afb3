#include "Utils/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// The process's umask set for the test and put back after it.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
const QFile::Permissions kGroupReads = kOwnerOnly | QFile::ReadGroup;
const QFile::Permissions kShared = kGroupReads | QFile::ReadOther;

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileReplacement : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

// A report saved as a new file is readable as any file the user makes, not only by its owner.
TEST_F(FileReplacement, NewFileGetsThePermissionsOfAnyNewFile)
{
    const Umask mask(022);
    const QString target = path("parts.pdf");
    ASSERT_TRUE(writeReplacing(target, [](const QString& partial) { return writeText(partial, "%PDF"); }));
    EXPECT_EQ(contentOf(target), QByteArray("%PDF"));
    EXPECT_EQ(QFile::permissions(target), kShared);
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

TEST_F(FileReplacement, ReplacedFileKeepsItsPermissions)
{
    const Umask mask(022);
    const QString target = path("parts.pdf");
    ASSERT_TRUE(writeText(target, "old"));
    ASSERT_TRUE(QFile::setPermissions(target, kGroupReads));
    ASSERT_TRUE(writeReplacing(target, [](const QString& partial) { return writeText(partial, "new"); }));
    EXPECT_EQ(contentOf(target), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(target), kGroupReads);
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

TEST_F(FileReplacement, FailedWriteLeavesTheTargetAndNoPartialFile)
{
    const QString target = path("parts.pdf");
    ASSERT_TRUE(writeText(target, "old"));
    EXPECT_FALSE(writeReplacing(target, [](const QString& partial) { return writeText(partial, "half") && false; }));
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}
} // namespace
