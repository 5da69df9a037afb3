#include "Utils/FileReplacement.h"

#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

const QString kNoSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
const QString kDenied = QString::fromLocal8Bit(std::strerror(EACCES));
const QString kTooLong = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));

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

mode_t modeOf(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Numbered 100-byte lines, so a cut or repeated piece shows.
QByteArray lines(int bytes)
{
    QByteArray text;
    for (int line = 0; text.size() < bytes; ++line)
        text += QByteArray::number(line).rightJustified(99, '.') + '\n';
    return text.left(bytes);
}

class FileReplacementTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(FileReplacementTest, NewFileGetsTheUmasksMode)
{
    const Umask mask(027);
    const QString target = path("parts.pdf");
    QString reason;
    ASSERT_TRUE(FileReplacement::writeBytes(target, "%PDF", reason)) << reason.toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("%PDF"));
    EXPECT_EQ(modeOf(target), mode_t(0640));
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

TEST_F(FileReplacementTest, ReplacedFileKeepsItsMode)
{
    const Umask mask(022);
    const QString target = path("parts.pdf");
    ASSERT_TRUE(writeText(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    QString reason;
    ASSERT_TRUE(FileReplacement::writeBytes(target, "new", reason)) << reason.toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("new"));
    EXPECT_EQ(modeOf(target), mode_t(0640));
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

TEST_F(FileReplacementTest, GivingUpLeavesTheTargetAndNoPartialFile)
{
    const QString target = path("parts.pdf");
    ASSERT_TRUE(writeText(target, "old"));
    QString reason;
    EXPECT_FALSE(FileReplacement::writeWith(target, [](QIODevice& device) { return device.write("half") && false; },
                                            reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

// Root may write any file, so a file with no write bit is refused by its mode.
TEST_F(FileReplacementTest, ReadOnlyFileIsRefusedAndKeepsItsMode)
{
    const QString target = path("parts.pdf");
    ASSERT_TRUE(writeText(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    QString reason;
    EXPECT_FALSE(FileReplacement::writeBytes(target, "new", reason));
    EXPECT_EQ(reason, kDenied);
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(modeOf(target), mode_t(0444));
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

// A folder the user owns lets them rename over a file they may not write: the writer refuses.
TEST_F(FileReplacementTest, AsAUserFilesTheyMayNotWriteAreRefusedInTheirOwnFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as user nobody";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const QString folder = path("nobody");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    const QString target = folder + "/parts.pdf";
    ASSERT_TRUE(writeText(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    // And a file of the user's own that is read-only.
    const QString own = folder + "/own.pdf";
    ASSERT_TRUE(writeText(own, "own"));
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0444), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0
            || ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
            ::_exit(2);
        for (const QString& file : {target, own}) {
            QString reason;
            if (FileReplacement::writeBytes(file, "new", reason))
                ::_exit(1);
            if (reason != kDenied)
                ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: could not become nobody, 3: another reason";
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(modeOf(target), mode_t(0644));
    EXPECT_EQ(contentOf(own), QByteArray("own"));
    EXPECT_EQ(modeOf(own), mode_t(0444));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"own.pdf", "parts.pdf"}));
}

TEST_F(FileReplacementTest, NameOf255BytesIsWrittenAnd256IsRefusedAsTooLong)
{
    // Two-byte letters, so the partial file's shortened name must not cut one in two.
    const QString longest = QString(125, QChar(0x00E9)) + ".pdf0";
    ASSERT_EQ(QFile::encodeName(longest).size(), 255);
    QString reason;
    ASSERT_TRUE(FileReplacement::writeBytes(path(longest), "new", reason)) << reason.toStdString();
    EXPECT_EQ(contentOf(path(longest)), QByteArray("new"));
    EXPECT_FALSE(FileReplacement::writeBytes(path(longest + "1"), "new", reason));
    EXPECT_EQ(reason, kTooLong);
    EXPECT_EQ(files(), QStringList{longest});
}

TEST_F(FileReplacementTest, OnlyAWholePdfIsWritten)
{
    const QString target = path("parts.pdf");
    ASSERT_TRUE(writeText(target, "old"));
    const QByteArray whole = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\nstartxref\n9\n%%EOF\n";
    QString reason;
    EXPECT_FALSE(FileReplacement::writePdf(target, [&](const QString& at) { writeText(at, whole.left(30)); }, reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_FALSE(FileReplacement::writePdf(target, [](const QString&) {}, reason));
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    ASSERT_TRUE(FileReplacement::writePdf(target, [&](const QString& at) { writeText(at, whole); }, reason))
        << reason.toStdString();
    EXPECT_EQ(contentOf(target), whole);
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

// ---- on a nearly full disk

struct FullDiskRow
{
    const char* name;
    int bytes;
    bool inPieces;
    // Free space left before writing; negative: that much less than the content.
    int freeBytes;
};

constexpr int kKB = 1024;
constexpr int kShortBy = 3891; // 3.8 KB

std::vector<FullDiskRow> fullDiskRows()
{
    struct Size
    {
        const char* name;
        int bytes;
    };
    struct Room
    {
        const char* name;
        int bytes;
    };
    const Size sizes[] = {{"3KB", 3 * kKB}, {"30KB", 30 * kKB}, {"135KB", 135 * kKB}};
    const Room rooms[] = {{"0KB", 0},          {"4KB", 4 * kKB},   {"16KB", 16 * kKB},
                          {"24KB", 24 * kKB}, {"64KB", 64 * kKB}, {"Short3_8KB", -kShortBy}};
    std::vector<FullDiskRow> rows;
    static std::vector<std::string> names;
    for (const Size& size : sizes)
        for (const bool pieces : {true, false})
            for (const Room& room : rooms) {
                names.push_back(std::string(size.name) + (pieces ? "InPieces" : "AsOneBlock") + "Free" + room.name);
                rows.push_back({names.back().c_str(), size.bytes, pieces, room.bytes});
            }
    return rows;
}

class WriterOnFullDisk : public ::testing::TestWithParam<FullDiskRow>
{
};

TEST_P(WriterOnFullDisk, WritesEveryByteOrKeepsTheOldFile)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    const FullDiskRow& row = GetParam();
    const QString target = disk.path("report.csv");
    const QByteArray old = "the earlier report\n";
    ASSERT_TRUE(writeText(target, old));
    const qint64 room = row.freeBytes >= 0 ? row.freeBytes : qMax(0, row.bytes + row.freeBytes);
    ASSERT_TRUE(disk.leaveFree(room));
    const bool fits = (row.bytes + SmallDisk::kPage - 1) / SmallDisk::kPage * SmallDisk::kPage <= disk.freeBytes();

    const QByteArray content = lines(row.bytes);
    QString reason;
    bool written = false;
    if (row.inPieces) {
        // The results of the pieces' writes are not looked at, as a text stream does not: the
        // writer must notice a failed write by itself.
        written = FileReplacement::writeWith(target, [&](QIODevice& device) {
            for (int at = 0; at < content.size(); at += 100)
                device.write(content.mid(at, 100));
            return true;
        }, reason);
    } else {
        written = FileReplacement::writeBytes(target, content, reason);
    }

    EXPECT_EQ(written, fits);
    if (fits) {
        EXPECT_EQ(contentOf(target), content);
    } else {
        EXPECT_EQ(reason, kNoSpace);
        EXPECT_EQ(contentOf(target), old);
    }
    EXPECT_EQ(disk.files(), QStringList{"report.csv"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, WriterOnFullDisk, ::testing::ValuesIn(fullDiskRows()),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
