/*
 * Checks FileReplacement, which writes into a partial file beside the target and puts it in the
 * target's place only on commit, so a reader finds the old content or the whole new one. Most
 * tests call the static writeBytes, writeWith or writePdf, which return false and fill in a reason
 * on failure; a few hold an object to look at its partial file. Child processes play killed
 * writers, unprivileged users and a foreign lock holder. They end by _exit or a signal, so no
 * destructor or test cleanup runs twice. Tests that need root or a special disk skip themselves
 * elsewhere.
 */
#include "FileReplacement.h"

#include "SmallDisk.h"
#include "UserFilesBeside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The process's umask set for the test and put back after it.
class Umask
{
public:
    // umask() sets the new mask and returns the former one in the same call, so there is no other
    // way to ask for it first.
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    // As a destructor it also runs when a failed ASSERT leaves the test early; otherwise the mask
    // would stay for the rest of the process.
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// The expected texts come from strerror and are not spelt out, because they depend on the C
// library and the locale.
const QString kNoSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
const QString kDenied = QString::fromLocal8Bit(std::strerror(EACCES));
const QString kTooLong = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));

// Sets up a scene by writing in place: an existing file is cut to nothing and refilled, so it
// keeps its owner and mode.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A file that cannot be opened reads as empty, so comparing with non-empty content also catches a
// missing file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type. If
// stat fails, the zeroed struct gives a mode of 0.
mode_t modeOf(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Numbered 100-byte lines, so a cut or repeated piece shows.
QByteArray lines(int bytes)
{
    // Each line is its number, padded with dots to 99 characters, and a newline. The text is cut
    // to the exact size: 3000 bytes are 30 whole lines, 65536 are 655 lines and 36 bytes of the
    // next.
    QByteArray text;
    for (int line = 0; text.size() < bytes; ++line)
        text += QByteArray::number(line).rightJustified(99, '.') + '\n';
    return text.left(bytes);
}

class FileReplacementTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Hidden files are included because the partial files' names begin with a dot; without the
    // flag a leftover would go unseen.
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(FileReplacementTest, NewFileGetsTheUmasksMode)
{
    // A plain new file has 0666 less the mask, so 027 gives 0640. A partial file made private to
    // its owner has to be widened to that before it becomes the target.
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
    // Under this mask a new file would get 0644, so finding 0640 shows that the mode was taken
    // from the file replaced.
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
    // The write succeeds but the function still returns false, which tells the writer to give up
    // with four bytes already in the partial file.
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
    // QTemporaryDir makes its folder for the owner alone. Mode 0711 lets nobody pass through it to
    // the folder below without being able to list it.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    const QString target = folder + "/parts.pdf";
    // Still owned by root, since only the folder was handed over; with 0644 nobody may read this
    // file but not write it.
    ASSERT_TRUE(writeText(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    // And a file of the user's own that is read-only.
    const QString own = folder + "/own.pdf";
    ASSERT_TRUE(writeText(own, "own"));
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0444), 0);

    // The user is changed in a child because a full change cannot be taken back, and the parent
    // needs root again for the checks.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The groups go first: once the user id has changed, the process no longer has the right
        // to change them.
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
    // 125 letters of two bytes each and the five of .pdf0 make 255 bytes, the usual limit for one
    // name. The partial file's name adds to the target's, so it must be shortened to fit the same
    // limit.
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
    // The first 30 bytes have the header and end with the first letter of startxref, so the
    // beginning looks right and only the missing end gives it away.
    EXPECT_FALSE(FileReplacement::writePdf(target, [&](const QString& at) { writeText(at, whole.left(30)); }, reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    // A printer that writes nothing is refused too. The callback returns no result, so the content
    // of the partial file is all there is to judge by.
    EXPECT_FALSE(FileReplacement::writePdf(target, [](const QString&) {}, reason));
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    ASSERT_TRUE(FileReplacement::writePdf(target, [&](const QString& at) { writeText(at, whole); }, reason))
        << reason.toStdString();
    EXPECT_EQ(contentOf(target), whole);
    EXPECT_EQ(files(), QStringList{"parts.pdf"});
}

// ---- names the file system cannot hold as they stand

struct NameRow
{
    const char* name;
    QString file;
};

QString withChar(char16_t letter) { return QStringLiteral("bad") + QChar(letter) + QStringLiteral(".csv"); }

// Three names are decoded from bytes that are not valid UTF-8 and would not encode back to the
// same bytes. The other two are built in QString: half of a surrogate pair, which has no UTF-8
// form, and a NUL, which would cut a C path short at "bad".
std::vector<NameRow> unwritableNames()
{
    return {
        {"InvalidUtf8", QFile::decodeName("bad\xff\xfe.csv")},
        {"OverlongSlash", QFile::decodeName("bad\xc0\xaf.csv")},
        {"EncodedSurrogate", QFile::decodeName("bad\xed\xa0\x80.csv")},
        {"LoneSurrogate", withChar(0xD800)},
        {"Nul", withChar(0)},
    };
}

class UnwritableName : public FileReplacementTest, public ::testing::WithParamInterface<NameRow>
{
};

TEST_P(UnwritableName, IsRefusedBeforeAnyFileIsMade)
{
    const QString target = path(GetParam().file);
    QString reason;
    EXPECT_FALSE(FileReplacement::writeBytes(target, "new", reason));
    EXPECT_TRUE(reason.startsWith("The file name cannot be written")) << reason.toStdString();
    EXPECT_FALSE(FileReplacement::writePdf(target, [](const QString& at) { writeText(at, "%PDF-"); }, reason));
    EXPECT_TRUE(reason.startsWith("The file name cannot be written")) << reason.toStdString();
    EXPECT_FALSE(FileReplacement::makeFolder(target, reason));
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
    // files() lists files alone, so this wider listing is what would show a folder made by
    // makeFolder.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, UnwritableName, ::testing::ValuesIn(unwritableNames()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what killed writers leave, and what the writer never removes

// A writer in a child process that ends before it commits: its partial file stays, unlocked.
QString abandonPartial(const QString& target)
{
    // The partial file's name is known only to the child, so it comes back to the parent through
    // this pipe.
    int made[2];
    if (::pipe(made) != 0)
        return QString();
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit below skips this object's destructor, so nothing removes the partial file; the end
        // of the process drops any lock held on it.
        FileReplacement file(target);
        const QByteArray name = QFile::encodeName(file.partialPath());
        // The text is 11 bytes long. The child ends with 0 only when the partial file was written
        // and its name sent.
        if (file.isOpen() && file.device()->write("half a file") == 11 && ::write(made[1], name.constData(), size_t(name.size())) > 0)
            ::_exit(0);
        ::_exit(1);
    }
    ::close(made[1]);
    char name[4096] = {};
    // The parent has closed its own writing end, so a child that ends without sending makes this
    // return 0 instead of waiting for ever. One byte less than the buffer keeps the zero at its
    // end.
    const ssize_t length = ::read(made[0], name, sizeof name - 1);
    ::close(made[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return length > 0 ? QFile::decodeName(QByteArray(name, int(length))) : QString();
}

TEST_F(FileReplacementTest, UserFilesBesideTheTargetStayAndOnlyTheWritersOwnPartialIsSwept)
{
    const QString target = path("cut.csv");
    ASSERT_TRUE(writeText(target, "old"));
    const UserFilesBeside kept(target);
    const QString abandoned = abandonPartial(target);
    ASSERT_TRUE(QFileInfo::exists(abandoned));
    // A file named after the abandoned partial one has to go with it: neither is in the list
    // expected below.
    ASSERT_TRUE(writeText(abandoned + "-journal", "its journal"));
    // Two saves in a row: the first sweeps the leftovers, the second shows that the user's files
    // also survive a later one.
    for (const QByteArray& content : {QByteArray("first"), QByteArray("second")}) {
        QString reason;
        ASSERT_TRUE(FileReplacement::writeBytes(target, content, reason)) << reason.toStdString();
        EXPECT_EQ(contentOf(target), content);
        kept.expectKept();
    }
    QStringList expected = kept.names() << "cut.csv";
    expected.sort();
    QStringList listed = files();
    listed.sort();
    EXPECT_EQ(listed, expected);
}

// A partial file the writer still holds is left to it.
TEST_F(FileReplacementTest, APartialFileStillWrittenIsLeft)
{
    const QString target = path("cut.csv");
    ASSERT_TRUE(writeText(target, "old"));
    FileReplacement first(target);
    ASSERT_TRUE(first.isOpen());
    // The first writer stays open with its content written but not committed, so its partial file
    // is in use during the second save.
    ASSERT_TRUE(first.device()->write("first") == 5);
    QString reason;
    ASSERT_TRUE(FileReplacement::writeBytes(target, "second", reason)) << reason.toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("second"));
    EXPECT_EQ(files(), (QStringList{QFileInfo(first.partialPath()).fileName(), "cut.csv"}));
    // The later commit wins: the target already holds "second", and the first writer's content now
    // replaces it whole.
    ASSERT_TRUE(first.commit()) << first.reason().toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("first"));
    EXPECT_EQ(files(), QStringList{"cut.csv"});
}

// Another process holds the folder locked and never lets go: the save neither waits for it
// nor leaves the abandoned partial file.
TEST_F(FileReplacementTest, AForeignLockOnTheFolderDoesNotHoldTheSave)
{
    const QString target = path("cut.csv");
    ASSERT_TRUE(writeText(target, "old"));
    ASSERT_FALSE(abandonPartial(target).isEmpty());
    int locked[2];
    ASSERT_EQ(::pipe(locked), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened in the child itself, so the lock belongs to that process and lasts until it is
        // killed.
        const int folder = ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY);
        const char done = folder >= 0 && ::flock(folder, LOCK_EX) == 0 ? 'y' : 'n';
        if (::write(locked[1], &done, 1) != 1)
            ::_exit(1);
        // Keeps the process, and with it the lock, alive until the parent sends the signal.
        for (;;)
            ::pause();
    }
    ::close(locked[1]);
    char done = 0;
    // Waits for the child's answer; without it the save could run before the lock is taken and
    // prove nothing.
    ASSERT_EQ(::read(locked[0], &done, 1), 1);
    ::close(locked[0]);
    ASSERT_EQ(done, 'y');
    QString reason;
    // The result is only kept here and checked after the child is killed, because a failed ASSERT
    // would return at once and leave the child waiting for ever.
    const bool written = FileReplacement::writeBytes(target, "new", reason);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(written) << reason.toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("new"));
    EXPECT_EQ(files(), QStringList{"cut.csv"});
}

// Kills a writer in a child process once its partial file holds at least so many bytes.
class KilledWriter : public FileReplacementTest
{
protected:
    static constexpr int kRuns = 20;

    // The partial file's size, 0 while there is none.
    qint64 partialSize(const QString& name) const
    {
        // A partial file is known by a dot, the target's name and another dot at the start of its
        // name, so the target itself is not taken for one.
        for (const QFileInfo& entry : QDir(m_dir.path()).entryInfoList(QDir::Files | QDir::Hidden))
            if (entry.fileName().startsWith("." + name + "."))
                return entry.size();
        return 0;
    }

    // True when the child was killed while writing, false when it ended first.
    bool killWhenWritten(pid_t child, const QString& name, qint64 bytes)
    {
        int status = 0;
        // Polls the size until the child has written enough. A commit makes the partial file
        // vanish and the size fall to 0, so the loop then goes on until the child ends. With 0
        // bytes asked for, the kill comes at once.
        while (partialSize(name) < bytes) {
            // This call has also reaped the child, so its number may be given to another process
            // and must not be sent a signal any more.
            if (::waitpid(child, &status, WNOHANG) == child)
                return false;
            QThread::yieldCurrentThread();
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return true;
    }
};

TEST_F(KilledWriter, LeavesTheTargetWholeAndTheNextWriteLeavesNoPartialFile)
{
    constexpr int kPiece = 64 * 1024;
    constexpr int kPieces = 256; // 16 MB
    const QString target = path("cut.csv");
    const QByteArray old = lines(3000);
    const QByteArray piece = lines(kPiece);
    int killed = 0;
    for (int run = 0; run < kRuns; ++run) {
        ASSERT_TRUE(writeText(target, old));
        // A random point in the 16 MB, so that the 20 runs stop the writer at different stages.
        const qint64 at = QRandomGenerator::global()->bounded(kPiece * kPieces);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            QString reason;
            FileReplacement::writeWith(target, [&](QIODevice& device) {
                for (int count = 0; count < kPieces; ++count)
                    device.write(piece);
                return true;
            }, reason);
            ::_exit(0);
        }
        killed += killWhenWritten(child, "cut.csv", at);
        const QByteArray after = contentOf(target);
        // Both outcomes are right, since the child may commit between the last look at the size
        // and the signal. A mixture or a shortened file is not.
        EXPECT_TRUE(after == old || after == piece.repeated(kPieces)) << "run " << run << ": " << after.size() << " bytes";
        QString reason;
        // The next save has to sweep what the killed writer left, so each run starts with the
        // target alone.
        ASSERT_TRUE(FileReplacement::writeBytes(target, "next", reason)) << reason.toStdString();
        EXPECT_EQ(files(), QStringList{"cut.csv"}) << "run " << run;
    }
    // A fast machine could let each child finish first, and then the loop would have shown nothing
    // about killed writers.
    EXPECT_GT(killed, 0) << "no writer was killed while writing";
}

// The PDF is printed into the partial file itself: no print file in the temporary folder.
TEST_F(KilledWriter, PrintingAPdfLeavesNothingInTheTemporaryFolderNorBesideTheTarget)
{
    constexpr int kPages = 400;
    const QString target = path("parts.pdf");
    // This text has no PDF end, so isWholePdf is not expected to accept it, and the check below
    // compares with it separately.
    const QByteArray old = "%PDF-1.4 the earlier file";
    QTemporaryDir temporary;
    int killed = 0;
    for (int run = 0; run < kRuns; ++run) {
        ASSERT_TRUE(writeText(target, old));
        // At least 1, so the kill cannot come before the partial file has any content.
        const qint64 at = 1 + QRandomGenerator::global()->bounded(200 * 1024);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child alone: a print file made in the temporary folder would then turn up
            // in this empty one, while the parent's environment stays as it was.
            qputenv("TMPDIR", QFile::encodeName(temporary.path()));
            QString reason;
            FileReplacement::writePdf(target, [](const QString& printPath) {
                QPdfWriter writer(printPath);
                QPainter painter(&writer);
                for (int page = 0; page < kPages; ++page) {
                    for (int line = 0; line < 40; ++line)
                        painter.drawText(100, 200 + 250 * line, QStringLiteral("Page %1 line %2 of the parts").arg(page).arg(line));
                    writer.newPage();
                }
            }, reason);
            ::_exit(0);
        }
        killed += killWhenWritten(child, "parts.pdf", at);
        const QByteArray after = contentOf(target);
        EXPECT_TRUE(after == old || FileReplacement::isWholePdf(after)) << "run " << run << ": " << after.size() << " bytes";
        EXPECT_TRUE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QString reason;
        // writeBytes takes any content, so the earlier text is accepted here although writePdf
        // would ask for a whole PDF.
        ASSERT_TRUE(FileReplacement::writeBytes(target, old, reason)) << reason.toStdString();
        EXPECT_EQ(files(), QStringList{"parts.pdf"}) << "run " << run;
    }
    EXPECT_GT(killed, 0) << "no printer was killed while printing";
}

// ---- folders

TEST_F(FileReplacementTest, AFolderBelowAFileCannotBeMadeAndTheReasonNamesItAndWhy)
{
    ASSERT_TRUE(writeText(path("plain"), "a file"));
    const QString folder = path("plain/data/settings");
    QString reason;
    EXPECT_FALSE(FileReplacement::makeFolder(folder, reason));
    // The reason names the folder asked for, the system's text and the part of the path that is in
    // the way, here the file "plain" two levels up.
    EXPECT_EQ(reason, "The folder " + folder + " cannot be made: " + QString::fromLocal8Bit(std::strerror(ENOTDIR))
                          + " (at " + path("plain") + ")")
        << reason.toStdString();
    // The parents are missing as well, so makeFolder has to make all three levels.
    ASSERT_TRUE(FileReplacement::makeFolder(path("new/data/settings"), reason)) << reason.toStdString();
    EXPECT_TRUE(QFileInfo(path("new/data/settings")).isDir());
}

// As QSaveFile did, a folder the user may write into but not list takes a save.
TEST_F(FileReplacementTest, AFolderTheUserMayWriteButNotListTakesASave)
{
    const QString folder = path("drop");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = folder + "/cut.csv";
    ASSERT_TRUE(writeText(target, "old"));
    const passwd* nobody = ::getpwnam("nobody");
    const bool asRoot = ::geteuid() == 0;
    // Root is not held back by a folder's mode, so the test becomes nobody in that case. Any other
    // user owns the folder already and runs the test as themselves.
    if (asRoot) {
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    // 0300 is write and search without read: files can be made and renamed in the folder, but it
    // cannot be listed. A sweep for old partial files cannot look around here, and that must not
    // fail the save.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0300), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (asRoot
            && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0
                || ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0))
            ::_exit(2);
        // Proves the premise first: if the folder can be listed after all, a successful save would
        // say nothing.
        if (::opendir(QFile::encodeName(folder).constData()) != nullptr)
            ::_exit(3);
        QString reason;
        ::_exit(FileReplacement::writeBytes(target, "new", reason) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // The mode was put back before this first ASSERT, so the folder can be listed below and
    // removed with the fixture even if the test stops here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: refused, 2: could not become nobody, 3: the folder could be listed";
    EXPECT_EQ(contentOf(target), QByteArray("new"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"cut.csv"});
}

struct NotAFileRow
{
    const char* name;
    // Makes the thing at the path; false when it cannot be made here.
    bool (*make)(const QByteArray& path);
    // Chooses the expected reason: a folder gives the system's text for EISDIR, the other two the
    // writer's own sentence.
    bool isFolder;
};

std::vector<NotAFileRow> notAFileRows()
{
    // The lambdas capture nothing, so they convert to the plain function pointer in the row.
    return {
        {"Pipe", [](const QByteArray& at) { return ::mkfifo(at.constData(), 0644) == 0; }, false},
        {"LinkToADevice", [](const QByteArray& at) { return ::symlink("/dev/null", at.constData()) == 0; }, false},
        {"Folder", [](const QByteArray& at) { return ::mkdir(at.constData(), 0755) == 0; }, true},
    };
}

class NotAFile : public FileReplacementTest, public ::testing::WithParamInterface<NotAFileRow>
{
};

TEST_P(NotAFile, IsRefusedAndLeftAsItWas)
{
    const QString target = path("cut.csv");
    ASSERT_TRUE(GetParam().make(QFile::encodeName(target)));
    struct stat before = {};
    // lstat looks at the link itself; stat would follow it and describe the device instead.
    ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &before), 0);
    QString reason;
    // Nobody reads from the pipe, so an ordinary open for writing would block: the kind of file
    // has to be looked at before it is opened.
    EXPECT_FALSE(FileReplacement::writeBytes(target, "new", reason));
    if (GetParam().isFolder)
        EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EISDIR)));
    else
        EXPECT_TRUE(reason.startsWith("The file is not a plain file")) << reason.toStdString();
    struct stat after = {};
    ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &after), 0);
    // A rename over the target would bring in another inode, so the same number and mode show that
    // the thing itself was left in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The System flag makes the listing show pipes, which the other flags leave out.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"cut.csv"});
}

INSTANTIATE_TEST_SUITE_P(Things, NotAFile, ::testing::ValuesIn(notAFileRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// A save as root keeps the owner and group of the file it replaces.
TEST_F(FileReplacementTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const QString target = path("cut.csv");
    ASSERT_TRUE(writeText(target, "old"));
    // Given as numbers, so no account with this id has to exist; it only has to differ from the
    // root user that saves.
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    QString reason;
    // A new file made by root belongs to root, so the owner and group must be passed on to it
    // explicitly.
    ASSERT_TRUE(FileReplacement::writeBytes(target, "new", reason)) << reason.toStdString();
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, uid_t(65534));
    EXPECT_EQ(info.st_gid, gid_t(65534));
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));
    EXPECT_EQ(contentOf(target), QByteArray("new"));
}

// A read-only mount is told as such, for a file there and a new one, not as a denied permission.
TEST_F(FileReplacementTest, AReadOnlyMountIsToldAsItsOwnReason)
{
    const QByteArray mountPoint = QFile::encodeName(m_dir.path());
    // Mounted over the fixture's own folder, so path() leads into the small file system until it
    // is unmounted again.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << std::strerror(errno);
    // From here to the unmount, results are only collected. An ASSERT in between would return with
    // the mount in place, and the temporary folder could not be removed.
    const bool filled = writeText(path("cut.csv"), "old");
    const bool readOnly =
        ::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    const QString readOnlyText = QString::fromLocal8Bit(std::strerror(EROFS));
    QString there;
    QString fresh;
    // Each save gets its own reason text, so one left over from the first cannot pass for the
    // second's.
    const bool wroteThere = FileReplacement::writeBytes(path("cut.csv"), "new", there);
    const bool wroteFresh = FileReplacement::writeBytes(path("new.csv"), "new", fresh);
    const QByteArray after = contentOf(path("cut.csv"));
    ::umount2(mountPoint.constData(), MNT_DETACH);
    ASSERT_TRUE(filled && readOnly);
    EXPECT_FALSE(wroteThere);
    EXPECT_EQ(there, readOnlyText);
    EXPECT_FALSE(wroteFresh);
    EXPECT_EQ(fresh, readOnlyText);
    EXPECT_EQ(after, QByteArray("old"));
}

// A link whose file name is not UTF-8 text is refused as such a name itself is.
TEST_F(FileReplacementTest, ALinkToANameThatIsNotTextIsRefused)
{
    const QString target = path("report.csv");
    // Only the text inside the link is bad; the name report.csv is fine. A check of the given path
    // alone would miss it, so the writer must look at where the link leads.
    ASSERT_EQ(::symlink("bad\xff\xfe.csv", QFile::encodeName(target).constData()), 0);
    QString reason;
    EXPECT_FALSE(FileReplacement::writeBytes(target, "new", reason));
    EXPECT_TRUE(reason.startsWith("The file name cannot be written")) << reason.toStdString();
    EXPECT_FALSE(FileReplacement::writePdf(target, [](const QString& at) { writeText(at, "%PDF-"); }, reason));
    EXPECT_TRUE(reason.startsWith("The file name cannot be written")) << reason.toStdString();
    // The link points to nothing, and QDir lists such links only with the System flag.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"report.csv"});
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

// Combines three sizes, two ways of writing and six amounts of room into 36 rows. Names are put
// together from the parts, as in 30KBInPiecesFree4KB, and so differ from row to row.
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
                // gtest takes letters, digits and underscores in a case name, hence Short3_8KB and
                // no dot or minus sign.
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
    // A negative room is counted from the content's size: 30720 bytes less 3891 leave 26829. For 3
    // KB the difference would be below zero, so it becomes 0.
    const qint64 room = row.freeBytes >= 0 ? row.freeBytes : qMax(0, row.bytes + row.freeBytes);
    ASSERT_TRUE(disk.leaveFree(room));
    // A file takes up whole pages, so the size is rounded up before comparing: with pages of 4096
    // bytes, 3072 would need 4096. The free space is asked anew, as it may differ from the room
    // requested. The old file still occupies its own pages, for it is kept until the commit.
    const bool fits = (row.bytes + SmallDisk::kPage - 1) / SmallDisk::kPage * SmallDisk::kPage <= disk.freeBytes();

    const QByteArray content = lines(row.bytes);
    QString reason;
    bool written = false;
    if (row.inPieces) {
        // The results of the pieces' writes are not looked at, as a text stream does not: the
        // writer must notice a failed write by itself.
        written = FileReplacement::writeWith(target, [&](QIODevice& device) {
            // Pieces of 100 bytes are far smaller than a page, so a shortage may show only when
            // buffered data is flushed, after the write calls have returned.
            for (int at = 0; at < content.size(); at += 100)
                device.write(content.mid(at, 100));
            return true;
        }, reason);
    } else {
        written = FileReplacement::writeBytes(target, content, reason);
    }

    // Strict in both directions: the writer may neither report success without room nor refuse
    // content that fits.
    EXPECT_EQ(written, fits);
    if (fits) {
        EXPECT_EQ(contentOf(target), content);
    } else {
        // The first error has to be kept: a later step failing because of it must not replace the
        // text for the full disk.
        EXPECT_EQ(reason, kNoSpace);
        EXPECT_EQ(contentOf(target), old);
    }
    // No partial file stays in either case, so a failed save gives back the room it had taken.
    EXPECT_EQ(disk.files(), QStringList{"report.csv"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, WriterOnFullDisk, ::testing::ValuesIn(fullDiskRows()),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
