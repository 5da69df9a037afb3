#include "FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{
// The longest file name most Linux file systems hold, in bytes.
constexpr int kNameMax = 255;
// The partial file's name: "." + the name + this tag + a slot number of two digits. Only this
// writer makes names with the tag; the slots are few, so finding them costs no folder listing.
const char kTag[] = ".plankvane-partial-";
constexpr int kSlots = 32;
constexpr int kPartialExtra = 1 + int(sizeof kTag) - 1 + 2;
// When every slot is taken (files of killed writers that carry no mark, or the user's own of
// those names), a spare name: the tag and a number of 16 hex digits drawn at random, tried so
// many times. A private name of the same form is where a partial file goes to be removed.
constexpr int kSpareDigits = 16;
constexpr int kSpareExtra = 1 + int(sizeof kTag) - 1 + kSpareDigits;
constexpr int kSpareTries = 16;
// Spare names of one target beside it at most: where no partial file can be marked (no user
// attributes), none is ever swept, so killed writers would otherwise fill the disk with them.
constexpr int kMostSpares = 16;
// Leftovers named in a failure's reason; the rest are counted.
constexpr int kLeftoversNamed = 3;
// The mark a partial file carries where the file system keeps extended attributes: set once the
// writer holds the file's lock, taken off before the rename.
const char kMark[] = "user.plankvane.partial";
const char kMarkValue[] = "1";
// The kernel's own limit of links followed in one path (MAXSYMLINKS).
constexpr int kMaxLinks = 40;
// A PDF starts with "%PDF-" and ends with "startxref", the offset, "%%EOF" and at most a line
// end or two.
constexpr int kPdfHeadBytes = 5;
constexpr int kPdfTailBytes = 64;
// What a failed print is tried with, to learn why the printer's own writes failed.
constexpr int kProbeBytes = 4096;
// Files SQLite keeps beside a database it writes, here beside a partial file.
const char* const kLibraryCompanions[] = {"-journal", "-wal", "-shm"};

QString tr(const char* text) { return QCoreApplication::translate("FileReplacement", text); }

QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A name the file system holds as it stands: no NUL (the system would take the part before it)
// and nothing a decoder put in place of bytes that were not UTF-8 (the file would get another
// name than the one chosen).
bool isWritableName(const QString& path)
{
    return !path.contains(QChar(0)) && !path.contains(QChar(QChar::ReplacementCharacter)) && path.isValidUtf16()
        && QFile::decodeName(QFile::encodeName(path)) == path;
}

// The same for a name read from the file system (a link's target): bytes that are UTF-8 text.
bool isWritableName(const QByteArray& path)
{
    const QString text = QFile::decodeName(path);
    return isWritableName(text) && QFile::encodeName(text) == path;
}

QString unwritableNameText()
{
    return tr("The file name cannot be written: it holds a NUL or bytes that are not UTF-8 text.");
}

QString notAPlainFileText()
{
    return tr("The file is not a plain file (a pipe or a device) and is not replaced.");
}

QByteArray folderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Follows the chain of links that path may be, to the file a write must replace: a relative
// link counts from the folder it lies in. Gives 0, or the system's error (ELOOP for a loop).
int followLinks(QByteArray& path)
{
    for (int hops = 0;; ++hops) {
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        if (hops == kMaxLinks)
            return ELOOP;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), link, sizeof link);
        if (length < 0)
            return errno;
        if (length == sizeof link)
            return ENAMETOOLONG;
        const QByteArray next(link, int(length));
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
}

// The first bytes of a UTF-8 name that fit in limit, never cutting a character in two.
QByteArray cutToFit(const QByteArray& name, int limit)
{
    if (name.size() <= limit)
        return name;
    int end = limit;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.left(end);
}

QByteArray partialName(const QByteArray& name, int nameMax, int slot)
{
    return '.' + cutToFit(name, nameMax - kPartialExtra) + kTag + QByteArray::number(slot).rightJustified(2, '0');
}

// The start of a spare name: as a slot's, the name cut to leave room for the longer number.
QByteArray sparePrefix(const QByteArray& name, int nameMax)
{
    return '.' + cutToFit(name, nameMax - kSpareExtra) + kTag;
}

QByteArray spareName(const QByteArray& name, int nameMax)
{
    // From the system's source: processes forked from one parent never draw the same numbers.
    const quint64 number = QRandomGenerator::system()->generate64();
    return sparePrefix(name, nameMax) + QByteArray::number(number, 16).rightJustified(kSpareDigits, '0');
}

bool isSpareName(const QByteArray& entry, const QByteArray& prefix)
{
    if (entry.size() != prefix.size() + kSpareDigits || !entry.startsWith(prefix))
        return false;
    for (int at = prefix.size(); at < entry.size(); ++at)
        if (!std::isxdigit(static_cast<unsigned char>(entry[at])) || std::isupper(static_cast<unsigned char>(entry[at])))
            return false;
    return true;
}

bool isMarked(int handle)
{
    char value[sizeof kMarkValue] = {};
    const ssize_t length = ::fgetxattr(handle, kMark, value, sizeof value);
    return length == ssize_t(sizeof kMarkValue - 1) && std::memcmp(value, kMarkValue, size_t(length)) == 0;
}

bool isSameFile(const struct stat& one, const struct stat& other)
{
    return one.st_ino == other.st_ino && one.st_dev == other.st_dev;
}

// Whether the name in the folder is still the file open as handle.
bool namesFile(int folder, const char* name, int handle)
{
    struct stat named = {};
    struct stat held = {};
    return ::fstat(handle, &held) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && isSameFile(named, held);
}

// A rename that never replaces a file; where the file system cannot promise it (NFS), the new
// name is looked at first, which a name drawn at random makes safe enough.
bool renameNew(int folder, const char* from, const char* to)
{
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat taken = {};
    if (::fstatat(folder, to, &taken, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return false;
    return ::renameat(folder, from, folder, to) == 0;
}

// Removes the file open as handle under name, and nothing else: the name is first renamed to a
// private one and removed only when that is still the file, for between a look at a name and
// its removal another writer may have made a new file of it. Another file is put back.
bool removeFile(int folder, const QByteArray& name, int handle, const QByteArray& privateName)
{
    if (!namesFile(folder, name.constData(), handle) || !renameNew(folder, name.constData(), privateName.constData()))
        return false;
    if (namesFile(folder, privateName.constData(), handle))
        return ::unlinkat(folder, privateName.constData(), 0) == 0;
    renameNew(folder, privateName.constData(), name.constData());
    return false;
}

// Opens a partial file of this writer whose lock no process holds (its writer ended before it
// was done) and takes its lock. Only its mark says it is ours; a file that merely bears the name
// may be the user's, and where the file system keeps no marks a killed writer's partial stays.
// The mark is set after the writer's lock, so a marked file is never one being made. Gives the
// locked descriptor, or -1.
int lockStale(int folder, const char* name)
{
    struct stat named = {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
        || named.st_uid != ::geteuid())
        return -1;
    const int handle = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return -1;
    struct stat info = {};
    if (::fstat(handle, &info) == 0 && isSameFile(info, named) && isMarked(handle)
        && ::flock(handle, LOCK_EX | LOCK_NB) == 0)
        return handle;
    ::close(handle);
    return -1;
}

// Removes a stale partial file and the files SQLite left beside it, only while holding its lock:
// no writer makes a file of that name while it is there, and no other sweep takes it meanwhile.
void sweepPartial(int folder, const QByteArray& partial, const QByteArray& privateName)
{
    const int handle = lockStale(folder, partial.constData());
    if (handle < 0)
        return;
    if (namesFile(folder, partial.constData(), handle)) {
        for (const char* companion : kLibraryCompanions)
            ::unlinkat(folder, (partial + companion).constData(), 0);
        removeFile(folder, partial, handle, privateName);
    }
    ::close(handle);
}

// The spare partial names of the name in the folder, found by listing it.
QList<QByteArray> spareNamesIn(int folder, const QByteArray& name, int nameMax)
{
    QList<QByteArray> spares;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return spares;
    }
    const QByteArray prefix = sparePrefix(name, nameMax);
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray entryName(entry->d_name);
        if (isSpareName(entryName, prefix))
            spares.append(entryName);
    }
    ::closedir(entries);
    return spares;
}

// Whether the folder's file system keeps user attributes: where it keeps none, no file there
// carries the mark, and none is the writer's to remove.
bool keepsMarks(int folder)
{
    return ::fgetxattr(folder, kMark, nullptr, 0) >= 0 || errno != ENOTSUP;
}

// Whether a writer still holds the partial file (its lock): then it is no leftover.
bool isHeldByAWriter(int folder, const char* name)
{
    const int handle = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool held = ::flock(handle, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(handle);
    return held;
}

// Looks only at the writer's own slots beside the target, so a folder of many files costs no
// more than an empty one. Spare names are made only when every slot is taken, and only then is
// the folder listed for them. Answers how many spare names are left after the sweep, or -1 when
// the folder was not listed.
int sweepStalePartials(int folder, const QByteArray& name, int nameMax)
{
    if (!keepsMarks(folder))
        return -1;
    int present = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const QByteArray partial = partialName(name, nameMax, slot);
        struct stat info = {};
        if (::fstatat(folder, partial.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        ++present;
        sweepPartial(folder, partial, spareName(name, nameMax));
    }
    if (present < kSlots)
        return -1;
    int left = 0;
    for (const QByteArray& spare : spareNamesIn(folder, name, nameMax)) {
        sweepPartial(folder, spare, spareName(name, nameMax));
        struct stat info = {};
        if (::fstatat(folder, spare.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            ++left;
    }
    return left;
}

bool readAt(int handle, char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t read = ::pread(handle, data, size_t(size), off_t(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        data += read;
        size -= read;
        offset += read;
    }
    return true;
}
} // namespace

// The partial file as a device: each write goes straight to the descriptor and is checked, so
// no failure waits in a buffer; the first failure's system text is kept.
class FileReplacement::Device : public QIODevice
{
public:
    explicit Device(int handle) : m_handle(handle) { QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool failed() const { return !m_failure.isEmpty(); }
    const QString& failure() const { return m_failure; }
    int failureError() const { return m_failureError; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failed())
            return -1;
        qint64 done = 0;
        while (done < size) {
            const ssize_t written = ::write(m_handle, data + done, size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                m_failureError = written < 0 ? errno : ENOSPC;
                m_failure = systemText(m_failureError);
                setErrorString(m_failure);
                return done > 0 ? done : -1;
            }
            done += written;
        }
        return done;
    }

private:
    int m_handle;
    QString m_failure;
    int m_failureError = 0;
};

FileReplacement::FileReplacement(const QString& target)
{
    if (target.isEmpty()) {
        refuse(ENOENT);
        return;
    }
    if (!isWritableName(target)) {
        m_reason = unwritableNameText();
        return;
    }
    open(absolute(target));
}

// Made absolute without cleaning: "link/.." is the folder above the link's own, which only the
// system knows.
QString FileReplacement::absolute(const QString& target)
{
    return QDir::isAbsolutePath(target) ? target : QDir::currentPath() + QLatin1Char('/') + target;
}

QString FileReplacement::folderWritten(const QString& target)
{
    QByteArray path = QFile::encodeName(absolute(target));
    if (followLinks(path) != 0)
        return QFile::decodeName(folderOf(path));
    const QByteArray folder = folderOf(path);
    char resolved[PATH_MAX];
    return QFile::decodeName(::realpath(folder.constData(), resolved) ? QByteArray(resolved) : folder);
}

bool FileReplacement::open(const QString& target)
{
    QByteArray path = QFile::encodeName(target);
    if (const int error = followLinks(path))
        return refuse(error);
    // A link may end in a name that is not text: it would be written under a name nobody chose.
    if (!isWritableName(path)) {
        m_reason = unwritableNameText();
        return false;
    }
    const QByteArray folder = folderOf(path);
    m_name = path.mid(folder.size() == 1 ? 1 : folder.size() + 1);
    m_folderPath = QFile::decodeName(folder);
    if (!openFolder(folder))
        return refuse(errno);
    const long longest = ::fpathconf(m_folder, _PC_NAME_MAX);
    const int max = longest > 0 ? int(longest) : kNameMax;
    if (m_name.size() > max)
        return refuse(ENAMETOOLONG);
    struct stat existing = {};
    if (::fstatat(m_folder, m_name.constData(), &existing, 0) == 0) {
        if (S_ISDIR(existing.st_mode))
            return refuse(EISDIR);
        if (!S_ISREG(existing.st_mode)) {
            m_reason = notAPlainFileText();
            return false;
        }
        if (::faccessat(m_folder, m_name.constData(), W_OK, 0) != 0)
            return refuse(errno);
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return refuse(EACCES);
    }
    return makePartial(max, sweepStalePartials(m_folder, m_name, max));
}

bool FileReplacement::openFolder(const QByteArray& folder)
{
    m_folder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder >= 0 || errno != EACCES)
        return m_folder >= 0;
    // A folder the user may write into but not list: names are still made and renamed in it.
    m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return m_folder >= 0;
}

bool FileReplacement::makePartial(int nameMax, int sparesLeft)
{
    m_nameMax = nameMax;
    for (int attempt = 0; attempt < kSlots + kSpareTries; ++attempt) {
        // The sweep's listing counts the spares where it listed the folder; else it is listed here.
        if (attempt == kSlots && sparesLeft < 0)
            sparesLeft = int(spareNamesIn(m_folder, m_name, nameMax).size());
        if (attempt == kSlots && sparesLeft >= kMostSpares)
            break;
        const QByteArray partial =
            attempt < kSlots ? partialName(m_name, nameMax, attempt) : spareName(m_name, nameMax);
        // 0666 less the umask: a new file opens as any file the user makes.
        const int handle = ::openat(m_folder, partial.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle < 0 && errno != EEXIST)
            return refuse(errno);
        if (handle >= 0 && takePartial(handle, partial))
            return true;
    }
    m_reason = tr("No name is free beside the file for its partial file.");
    m_error = EEXIST;
    nameLeftovers();
    return false;
}

// Held until the partial file is renamed or removed: a sweep leaves a file so held alone. A file
// just made that another process holds locked already is given up for another name.
bool FileReplacement::takePartial(int handle, const QByteArray& partial)
{
    const bool locked = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno == EWOULDBLOCK) {
        removeFile(m_folder, partial, handle, spareName(m_name, m_nameMax));
        ::close(handle);
        return false;
    }
    m_handle = handle;
    m_partialName = partial;
    // Where the file system keeps no marks, or takes no locks, the file is never swept.
    if (locked)
        ::fsetxattr(m_handle, kMark, kMarkValue, sizeof kMarkValue - 1, 0);
    m_device = std::make_unique<Device>(m_handle);
    return true;
}

FileReplacement::~FileReplacement()
{
    discard();
    if (m_folder >= 0)
        ::close(m_folder);
}

bool FileReplacement::isOpen() const { return m_handle >= 0; }

QString FileReplacement::partialPath() const
{
    return isOpen() ? m_folderPath + QLatin1Char('/') + QFile::decodeName(m_partialName) : QString();
}

QIODevice* FileReplacement::device() { return isOpen() ? m_device.get() : nullptr; }

bool FileReplacement::commit()
{
    if (!isOpen())
        return false;
    if (m_device->failed())
        return fail(m_device->failure(), m_device->failureError());
    m_device->close();
    if (!keepOwnerAndMode())
        return fail(systemText(errno), errno);
    // Synced before the rename, so a crash never leaves a named but empty file.
    if (::fsync(m_handle) != 0)
        return fail(systemText(errno), errno);
    // rename replaces the file in one step: no reader ever sees half a file. The partial file
    // stays open, and so locked, until then: no sweep takes it meanwhile. Its name is still
    // the writer's own file, or the rename would put another's over the target.
    if (!namesFile(m_folder, m_partialName.constData(), m_handle))
        return fail(systemText(ENOENT), ENOENT);
    if (::renameat(m_folder, m_partialName.constData(), m_folder, m_name.constData()) != 0)
        return fail(systemText(errno), errno);
    m_partialName.clear();
    // The mark comes off only now: a writer killed before the rename leaves a marked file. One
    // killed after it leaves the mark on a file whose name no sweep looks at.
    ::fremovexattr(m_handle, kMark);
    // The data is on the disk already (fsync): closing can lose nothing more.
    ::close(m_handle);
    m_handle = -1;
    // The new name on the disk too. A folder opened only to make names in cannot be synced.
    ::fsync(m_folder);
    return true;
}

// The file written keeps its owner and group where the process may give them (root, or a group
// of the user's), and its permissions; a new file keeps those it was made with.
bool FileReplacement::keepOwnerAndMode()
{
    struct stat existing = {};
    if (::fstatat(m_folder, m_name.constData(), &existing, 0) != 0)
        return true;
    struct stat made = {};
    const bool otherOwner =
        ::fstat(m_handle, &made) == 0 && (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid);
    if (otherOwner && ::fchown(m_handle, existing.st_uid, existing.st_gid) != 0
        && ::fchown(m_handle, uid_t(-1), existing.st_gid) != 0) {
        // Neither may be given: the file is the user's, as any file they make.
    }
    // After the owner: a change of owner clears the set-user and set-group bits.
    return ::fchmod(m_handle, existing.st_mode & 07777) == 0;
}

QString FileReplacement::failureText(const QString& reason)
{
    return reason + QLatin1Char('\n') + tr("The earlier file was left as it was.");
}

bool FileReplacement::refuse(int error)
{
    m_reason = systemText(error);
    m_error = error;
    nameLeftovers();
    return false;
}

bool FileReplacement::fail(const QString& reason, int error)
{
    m_reason = reason;
    m_error = error;
    discard();
    nameLeftovers();
    return false;
}

// A write that failed for want of space or of a free name says which partial files of earlier
// writes, that no writer holds any more, take the room beside the file: the user may remove
// them, where the program may not (on a file system that keeps no marks it never does).
void FileReplacement::nameLeftovers()
{
    if (m_folder < 0 || (m_error != ENOSPC && m_error != EDQUOT && m_error != EEXIST))
        return;
    const int nameMax = m_nameMax > 0 ? m_nameMax : kNameMax;
    QList<QByteArray> candidates;
    for (int slot = 0; slot < kSlots; ++slot)
        candidates.append(partialName(m_name, nameMax, slot));
    candidates.append(spareNamesIn(m_folder, m_name, nameMax));
    QStringList names;
    qint64 bytes = 0;
    for (const QByteArray& candidate : candidates) {
        struct stat info = {};
        if (::fstatat(m_folder, candidate.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || isHeldByAWriter(m_folder, candidate.constData()))
            continue;
        names.append(QFile::decodeName(candidate));
        bytes += qint64(info.st_blocks) * 512;
    }
    if (names.isEmpty())
        return;
    QStringList shown = names.mid(0, kLeftoversNamed);
    if (names.size() > kLeftoversNamed)
        shown.append(QString(QChar(0x2026)));
    m_reason += QLatin1Char('\n')
        + tr("Partial files of earlier writes that did not finish are in the way: %1 of them, taking %2, in %3 (%4). "
             "They may be removed when no Plankvane 3D is writing this file.")
              .arg(names.size())
              .arg(QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat),
                   QDir::toNativeSeparators(m_folderPath), shown.join(QStringLiteral(", ")));
}

// The partial file is removed while still held: once let go, a sweep may take its name and
// another writer make a new file of it.
void FileReplacement::discard()
{
    if (m_device)
        m_device->close();
    if (m_handle >= 0 && !m_partialName.isEmpty())
        removeFile(m_folder, m_partialName, m_handle, spareName(m_name, m_nameMax));
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
    m_partialName.clear();
}

bool FileReplacement::writeBytes(const QString& target, const QByteArray& bytes, QString& reason)
{
    return writeWith(target, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); }, reason);
}

bool FileReplacement::writeWith(const QString& target, const std::function<bool(QIODevice&)>& write,
                                QString& reason)
{
    FileReplacement file(target);
    bool written = file.isOpen() && write(*file.device());
    if (file.isOpen() && !written)
        file.fail(file.m_device->failed() ? file.m_device->failure() : tr("The content could not be made."),
                  file.m_device->failureError());
    written = written && file.commit();
    reason = file.reason();
    return written;
}

bool FileReplacement::writePdf(const QString& target, const std::function<void(const QString&)>& print,
                               QString& reason)
{
    FileReplacement file(target);
    if (file.isOpen()) {
        print(file.partialPath());
        if (!file.holdsWholePdf())
            file.fail(file.printFailure(), file.m_printError);
    }
    const bool written = file.commit();
    reason = file.reason();
    return written;
}

bool FileReplacement::copy(const QString& source, const QString& target, QString& reason)
{
    QFile file(source);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        reason = tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(source), file.errorString());
        return false;
    }
    return writeBytes(target, bytes, reason);
}

bool FileReplacement::isWholePdf(const QByteArray& bytes)
{
    const QByteArray tail = bytes.right(kPdfTailBytes).trimmed();
    return bytes.startsWith("%PDF-") && tail.endsWith("%%EOF") && tail.contains("startxref");
}

// The partial file's head and tail, read through the writer's own descriptor: the printer has
// closed its own by now.
bool FileReplacement::holdsWholePdf() const
{
    struct stat info = {};
    if (::fstat(m_handle, &info) != 0)
        return false;
    const qint64 size = info.st_size;
    const qint64 head = qMin<qint64>(size, kPdfHeadBytes);
    const qint64 tail = qMin<qint64>(size - head, kPdfTailBytes);
    QByteArray bytes(int(head + tail), '\0');
    return readAt(m_handle, bytes.data(), head, 0) && readAt(m_handle, bytes.data() + head, tail, size - tail)
        && isWholePdf(bytes);
}

// The printer does not tell why its writes failed; a write of the writer's own to the same
// file, where the printer stopped, meets the same cause (a full disk, a quota, a size limit).
QString FileReplacement::printFailure()
{
    struct stat info = {};
    const QByteArray probe(kProbeBytes, '\0');
    if (::fstat(m_handle, &info) == 0 && ::pwrite(m_handle, probe.constData(), size_t(probe.size()), info.st_size) < 0) {
        m_printError = errno;
        return tr("The PDF could not be printed in %1: %2").arg(QDir::toNativeSeparators(m_folderPath), systemText(errno));
    }
    return tr("The PDF could not be made whole.");
}

QString FileReplacement::writeFailure(const QString& target)
{
    FileReplacement probe(target);
    if (!probe.isOpen())
        return probe.reason();
    const QByteArray page(kProbeBytes, '\0');
    if (probe.device()->write(page) != page.size()) {
        probe.fail(probe.m_device->failure(), probe.m_device->failureError());
        return probe.reason();
    }
    if (::fsync(probe.m_handle) != 0) {
        probe.fail(systemText(errno), errno);
        return probe.reason();
    }
    // The probe is discarded with its partial file: the target is never touched.
    return QString();
}

bool FileReplacement::makeFolder(const QString& folder, QString& reason)
{
    if (!isWritableName(folder)) {
        reason = unwritableNameText();
        return false;
    }
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()));
    for (int end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        const QByteArray part = path.left(end);
        struct stat info = {};
        if (::stat(part.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        if (::mkdir(part.constData(), 0777) == 0)
            continue;
        int error = errno;
        // Made meanwhile by another, or something else than a folder in the way.
        if (error == EEXIST && ::stat(part.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        if (error == EEXIST)
            error = ENOTDIR;
        reason = tr("The folder %1 cannot be made: %2").arg(QDir::toNativeSeparators(folder), systemText(error));
        if (end < path.size())
            reason += tr(" (at %1)").arg(QDir::toNativeSeparators(QFile::decodeName(part)));
        return false;
    }
    return true;
}
