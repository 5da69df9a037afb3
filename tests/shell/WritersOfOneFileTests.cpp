// Several processes writing one file at once, beside the partial files of writers killed before
// and meanwhile: the file is always one writer's whole content, that of a writer that said it
// was written. And a file system that keeps no marks, where killed writers' partial files stay.

#include "FileReplacement.h"
#include "SmallDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace writers_of_one_file
{
namespace
{
constexpr int kPiece = 1024;
constexpr int kContentBytes = 64 * kPiece;

// A content no other writer of any round has: numbered lines that name the writer, so a cut,
// a mix or another writer's content shows.
QByteArray contentFor(int round, int writer)
{
    QByteArray text;
    const QByteArray head = "round " + QByteArray::number(round) + " writer " + QByteArray::number(writer) + " line ";
    for (int line = 0; text.size() < kContentBytes; ++line)
        text += (head + QByteArray::number(line)).leftJustified(99, '.') + '\n';
    return text.left(kContentBytes);
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A pipe whose end starts the writers of a round at once: each waits until every write end,
// the one this process holds and those its children got with it, is closed.
struct Go
{
    int read = -1;
    int write = -1;
};

void waitFor(const Go& go)
{
    ::close(go.write);
    char byte = 0;
    while (::read(go.read, &byte, 1) < 0 && errno == EINTR) {
    }
}

// Writes the content through the writer in pieces, so that the write takes a while.
bool writeInPieces(const QString& target, const QByteArray& content, bool giveUp, QString& reason)
{
    return FileReplacement::writeWith(target, [&](QIODevice& device) {
        for (int at = 0; at < content.size(); at += kPiece)
            if (device.write(content.constData() + at, kPiece) != kPiece)
                return false;
        return !giveUp;
    }, reason);
}

// A writer in a child process that has written half its content into its partial file, then
// waits to be killed. Gives the partial file's path, empty when it could not make one.
class HalfWriter
{
public:
    // Starts at once, or when go ends, when it is given.
    HalfWriter(const QString& target, const QByteArray& content, const Go& go = {})
    {
        int told[2];
        if (::pipe(told) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(told[0]);
            if (go.read >= 0)
                waitFor(go);
            FileReplacement file(target);
            const QByteArray name = QFile::encodeName(file.partialPath()) + '\n';
            if (file.isOpen())
                file.device()->write(content.left(content.size() / 2));
            if (::write(told[1], name.constData(), size_t(name.size())) != name.size())
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(told[1]);
        m_told = told[0];
    }
    ~HalfWriter()
    {
        kill();
        if (m_told >= 0)
            ::close(m_told);
    }
    HalfWriter(const HalfWriter&) = delete;
    HalfWriter& operator=(const HalfWriter&) = delete;

    // True once the child has said where it writes; kills it then.
    bool killWhenHalfWritten(int waitMs)
    {
        if (m_killed)
            return true;
        pollfd ready = {m_told, POLLIN, 0};
        if (m_child <= 0 || ::poll(&ready, 1, waitMs) != 1)
            return false;
        char name[4096] = {};
        const ssize_t length = ::read(m_told, name, sizeof name - 1);
        if (length > 0)
            m_partial = QFile::decodeName(QByteArray(name, int(length)).trimmed());
        kill();
        return true;
    }
    const QString& partial() const { return m_partial; }

private:
    void kill()
    {
        if (m_child > 0 && !m_killed) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        m_killed = true;
    }

    pid_t m_child = -1;
    int m_told = -1;
    bool m_killed = false;
    QString m_partial;
};

// A writer in a child process, started when go ends; its exit status is 0 when the writer
// returned true.
pid_t startWriter(const QString& target, const QByteArray& content, bool giveUp, const Go& go)
{
    const pid_t child = ::fork();
    if (child == 0) {
        waitFor(go);
        QString reason;
        const bool written = writeInPieces(target, content, giveUp, reason);
        ::_exit(written ? 0 : 1);
    }
    return child;
}

class WritersOfOneFile : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir m_dir;
};

// Each round: two writers killed before, then at once three writers, one that gives up and one
// killed while they write, and this process reading the file all the while.
TEST_F(WritersOfOneFile, TheFileIsAlwaysOneWholeContentOfAWriterThatSaidSo)
{
    constexpr int kRounds = 300;
    constexpr int kKilledBefore = 2;
    constexpr int kCommitting = 3;
    const QString target = path("cut.csv");
    QByteArray before = contentFor(-1, 0);
    ASSERT_TRUE(putFile(target, before));
    int halfReads = 0;
    int wrongReads = 0;
    int reads = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int killed = 0; killed < kKilledBefore; ++killed) {
            HalfWriter stale(target, contentFor(round, 10 + killed));
            ASSERT_TRUE(stale.killWhenHalfWritten(5000));
            ASSERT_FALSE(stale.partial().isEmpty()) << "round " << round << ": the killed writer made no partial file";
        }
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const Go go{ends[0], ends[1]};
        // Writer 0 to 2 commit, 3 gives up, 4 is killed.
        std::map<pid_t, int> writers;
        for (int writer = 0; writer <= kCommitting; ++writer)
            writers[startWriter(target, contentFor(round, writer), writer == kCommitting, go)] = writer;
        HalfWriter killedMeanwhile(target, contentFor(round, kCommitting + 1), go);
        ::close(go.read);
        ::close(go.write);

        std::map<int, bool> written;
        while (written.size() < writers.size()) {
            const QByteArray seen = readWhole(target);
            ++reads;
            bool known = seen == before;
            for (int writer = 0; writer < kCommitting && !known; ++writer)
                known = seen == contentFor(round, writer);
            if (!known) {
                (seen.size() < kContentBytes ? halfReads : wrongReads) += 1;
                ADD_FAILURE() << "round " << round << ": a reader saw " << seen.size() << " bytes: "
                              << seen.left(40).toStdString();
            }
            killedMeanwhile.killWhenHalfWritten(0);
            int status = 0;
            for (const auto& [child, writer] : writers)
                if (!written.count(writer) && ::waitpid(child, &status, WNOHANG) == child)
                    written[writer] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        ASSERT_TRUE(killedMeanwhile.killWhenHalfWritten(5000));

        const QByteArray after = readWhole(target);
        for (int writer = 0; writer < kCommitting; ++writer)
            EXPECT_TRUE(written[writer]) << "round " << round << ": writer " << writer << " failed";
        EXPECT_FALSE(written[kCommitting]) << "round " << round << ": the writer that gave up said it wrote";
        bool ofOne = false;
        for (int writer = 0; writer < kCommitting; ++writer)
            ofOne = ofOne || (written[writer] && after == contentFor(round, writer));
        ASSERT_TRUE(ofOne) << "round " << round << ": the file holds " << after.size() << " bytes: "
                           << after.left(40).toStdString();
        before = after;
        // The partial file of the writer killed meanwhile may be left when no write came after.
        QStringList left = files();
        left.removeAll(QFileInfo(killedMeanwhile.partial()).fileName());
        ASSERT_EQ(left, QStringList{"cut.csv"}) << "round " << round;
    }
    EXPECT_EQ(halfReads + wrongReads, 0) << halfReads << " cut or empty and " << wrongReads << " foreign reads in "
                                         << reads;
}

// ---- a file system that keeps no marks on its files

// Whether files in the folder take the writer's mark.
bool keepsMarks(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder) + "/.probe";
    ::close(::open(probe.constData(), O_CREAT | O_WRONLY, 0600));
    const bool kept = ::setxattr(probe.constData(), "user.probe", "1", 1, 0) == 0;
    ::unlink(probe.constData());
    return kept;
}

// A ramfs mounted in a temporary folder: it keeps no extended attributes, as vfat and some
// network shares do not. Mounting needs root; where it is refused the test is skipped.
class UnmarkedDisk
{
public:
    UnmarkedDisk()
    {
        const QByteArray at = QFile::encodeName(m_dir.path());
        if (::mount("ramfs", at.constData(), "ramfs", 0, nullptr) != 0) {
            m_error = std::strerror(errno);
            return;
        }
        m_mounted = true;
        // A ramfs of a later kernel may keep them: then this is no such disk.
        if (keepsMarks(m_dir.path()))
            m_error = "the ramfs here keeps user attributes";
    }
    ~UnmarkedDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    UnmarkedDisk(const UnmarkedDisk&) = delete;
    UnmarkedDisk& operator=(const UnmarkedDisk&) = delete;

    bool usable() const { return m_mounted && m_error.empty(); }
    std::string skipMessage() const { return "no file system without user attributes here: " + m_error; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_error;
};

struct LeftoverRow
{
    const char* name;
    bool unmarked;
    // User files named as the writer's first partial names.
    int userFiles;
    int killed;
};

void PrintTo(const LeftoverRow& row, std::ostream* out) { *out << row.name; }

class LeftoversBeside : public ::testing::TestWithParam<LeftoverRow>
{
};

// The writer's first partial names, as a user could make them too.
QString slotName(const QString& name, int slot)
{
    return QStringLiteral(".%1.plankvane-partial-%2").arg(name).arg(slot, 2, 10, QLatin1Char('0'));
}

TEST_P(LeftoversBeside, TheSaveSucceedsAndNoFileWithoutTheMarkIsRemoved)
{
    const LeftoverRow& row = GetParam();
    UnmarkedDisk unmarked;
    QTemporaryDir marked;
    if (row.unmarked && !unmarked.usable())
        GTEST_SKIP() << unmarked.skipMessage();
    if (!row.unmarked && !keepsMarks(marked.path()))
        GTEST_SKIP() << "the temporary folder keeps no user attributes";
    const QDir folder(row.unmarked ? unmarked.path() : marked.path());
    const QString target = folder.filePath("cut.csv");
    ASSERT_TRUE(putFile(target, "the earlier file\n"));
    std::map<QString, QByteArray> kept;
    for (int slot = 0; slot < row.userFiles; ++slot) {
        const QString name = slotName("cut.csv", slot);
        kept[name] = "kept by the user: " + name.toUtf8();
        ASSERT_TRUE(putFile(folder.filePath(name), kept[name]));
    }
    QStringList partials;
    for (int killed = 0; killed < row.killed; ++killed) {
        HalfWriter writer(target, contentFor(0, killed));
        ASSERT_TRUE(writer.killWhenHalfWritten(5000));
        ASSERT_FALSE(writer.partial().isEmpty()) << "killed writer " << killed << " made no partial file";
        partials << QFileInfo(writer.partial()).fileName();
    }
    for (int save = 1; save <= 3; ++save) {
        const QByteArray content = contentFor(save, 0);
        QString reason;
        ASSERT_TRUE(FileReplacement::writeBytes(target, content, reason)) << "save " << save << ": " << reason.toStdString();
        EXPECT_EQ(readWhole(target), content);
    }
    for (const auto& [name, bytes] : kept)
        EXPECT_EQ(readWhole(folder.filePath(name)), bytes) << name.toStdString();
    QStringList expected{"cut.csv"};
    for (const auto& entry : kept)
        expected << entry.first;
    // Without the mark a partial file is no proof of its writer: it stays.
    if (row.unmarked)
        expected << partials;
    expected.sort();
    QStringList listed = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    listed.sort();
    EXPECT_EQ(listed, expected);
}

INSTANTIATE_TEST_SUITE_P(Disks, LeftoversBeside,
                         ::testing::Values(LeftoverRow{"Unmarked40Killed", true, 0, 40},
                                           LeftoverRow{"Unmarked32UserFilesAnd8Killed", true, 32, 8},
                                           LeftoverRow{"Marked32UserFilesAnd8Killed", false, 32, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// The files beside the target that bear the writer's tag.
QStringList partialsBeside(const QDir& folder, const QString& name)
{
    return folder.entryList({"." + name + ".plankvane-partial-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

const QString kLeftoversNamed = "Partial files of earlier writes that did not finish are in the way: %1 of them";

// Killed writers on a disk that keeps no marks leave partial files no write may remove: their
// number stays bounded, and the write that then finds no name says which are in the way.
TEST(LeftoversWithoutMarks, AreBoundedAndTheRefusedWriteNamesThem)
{
    UnmarkedDisk unmarked;
    if (!unmarked.usable())
        GTEST_SKIP() << unmarked.skipMessage();
    const QDir folder(unmarked.path());
    const QString target = folder.filePath("cut.csv");
    ASSERT_TRUE(putFile(target, "the earlier file\n"));
    for (int killed = 0; killed < 60; ++killed) {
        HalfWriter writer(target, contentFor(0, killed));
        ASSERT_TRUE(writer.killWhenHalfWritten(5000)) << "killed writer " << killed;
    }
    const QStringList left = partialsBeside(folder, "cut.csv");
    EXPECT_EQ(left.size(), 32 + 16) << "the 32 names of slots and 16 spare names at most";

    QString reason;
    EXPECT_FALSE(FileReplacement::writeBytes(target, contentFor(1, 0), reason));
    EXPECT_TRUE(reason.startsWith("No name is free beside the file for its partial file.")) << reason.toStdString();
    EXPECT_TRUE(reason.contains(kLeftoversNamed.arg(left.size()))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(folder.path()))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(".cut.csv.plankvane-partial-00")) << reason.toStdString();
    EXPECT_EQ(readWhole(target), "the earlier file\n");
    EXPECT_EQ(partialsBeside(folder, "cut.csv"), left) << "nothing removed, nothing added";
}

// Partial files of killed writers that carry no mark (as on a disk that keeps none) take the
// room of a small disk: the write that then runs out of space names them beside the reason.
TEST(LeftoversWithoutMarks, AWriteOnTheFullDiskNamesThem)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QString target = disk.path("cut.csv");
    ASSERT_TRUE(putFile(target, "the earlier file\n"));
    for (int killed = 0; killed < 3; ++killed) {
        HalfWriter writer(target, contentFor(0, killed));
        ASSERT_TRUE(writer.killWhenHalfWritten(5000));
        ASSERT_FALSE(writer.partial().isEmpty());
        ::removexattr(QFile::encodeName(writer.partial()).constData(), "user.plankvane.partial");
    }
    ASSERT_TRUE(disk.leaveFree(SmallDisk::kPage));
    QString reason;
    EXPECT_FALSE(FileReplacement::writeBytes(target, contentFor(1, 0), reason));
    EXPECT_TRUE(reason.startsWith(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(kLeftoversNamed.arg(3))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(".cut.csv.plankvane-partial-00, .cut.csv.plankvane-partial-01, "
                                ".cut.csv.plankvane-partial-02"))
        << reason.toStdString();
    EXPECT_EQ(readWhole(target), "the earlier file\n");
}

// A write that fails for another reason than room or names says nothing of leftovers.
TEST(LeftoversWithoutMarks, AreNotNamedWhereTheyAreNotInTheWay)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QString target = disk.path("cut.csv");
    {
        HalfWriter writer(target, contentFor(0, 0));
        ASSERT_TRUE(writer.killWhenHalfWritten(5000));
        ::removexattr(QFile::encodeName(writer.partial()).constData(), "user.plankvane.partial");
    }
    QString reason;
    EXPECT_TRUE(FileReplacement::writeBytes(target, contentFor(1, 0), reason)) << reason.toStdString();
    EXPECT_FALSE(FileReplacement::writeWith(target, [](QIODevice&) { return false; }, reason));
    EXPECT_FALSE(reason.contains("Partial files")) << reason.toStdString();
}
} // namespace
} // namespace writers_of_one_file
