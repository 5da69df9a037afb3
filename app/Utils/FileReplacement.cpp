#include "Utils/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The longest file name most Linux file systems hold, in bytes.
constexpr int kNameMax = 255;
// "." before the name, "." and the random part after it.
constexpr int kRandomLength = 6;
constexpr int kPartialExtra = 2 + kRandomLength;
constexpr int kCreateAttempts = 100;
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
const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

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

QString unwritableNameText()
{
    return tr("The file name cannot be written: it holds a NUL or bytes that are not UTF-8 text.");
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

QByteArray partialStem(const QByteArray& name, int nameMax) { return '.' + cutToFit(name, nameMax - kPartialExtra) + '.'; }

QByteArray randomPart()
{
    QByteArray part(kRandomLength, '0');
    for (char& letter : part)
        letter = kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
    return part;
}

bool isPartialOf(const char* entry, const QByteArray& stem)
{
    const std::size_t length = std::strlen(entry);
    if (length != std::size_t(stem.size() + kRandomLength) || std::strncmp(entry, stem.constData(), stem.size()) != 0)
        return false;
    return std::strspn(entry + stem.size(), kLetters) == std::size_t(kRandomLength);
}

// A lock on the folder: writers hold it shared while a partial file has a name but not yet its
// own lock (made, or closed before the rename); the sweep holds it alone. Where the file system
// has no locks, nothing is swept.
class FolderLock
{
public:
    FolderLock(int folder, int operation) : m_folder(folder), m_locked(::flock(folder, operation) == 0) {}
    ~FolderLock()
    {
        if (m_locked)
            ::flock(m_folder, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool locked() const { return m_locked; }

private:
    int m_folder;
    bool m_locked;
};

// A partial file of ours whose lock no process holds: its writer ended before it was done.
bool isStale(int folder, const char* name)
{
    const int handle = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat info = {};
    const bool stale = ::fstat(handle, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
        && ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    ::close(handle);
    return stale;
}

void sweepStalePartials(int folder, const QByteArray& stem)
{
    const FolderLock alone(folder, LOCK_EX);
    const int listing = alone.locked() ? ::dup(folder) : -1;
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (!isPartialOf(entry->d_name, stem) || !isStale(folder, entry->d_name))
            continue;
        const QByteArray name(entry->d_name);
        ::unlinkat(folder, name.constData(), 0);
        for (const char* companion : kLibraryCompanions)
            ::unlinkat(folder, (name + companion).constData(), 0);
    }
    ::closedir(entries);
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
                m_failure = systemText(written < 0 ? errno : ENOSPC);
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
    open(QFileInfo(target).absoluteFilePath());
}

bool FileReplacement::open(const QString& target)
{
    QByteArray path = QFile::encodeName(target);
    if (const int error = followLinks(path))
        return refuse(error);
    const QByteArray folder = folderOf(path);
    m_name = path.mid(folder.size() == 1 ? 1 : folder.size() + 1);
    m_folderPath = QFile::decodeName(folder);
    m_folder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return refuse(errno);
    const long longest = ::fpathconf(m_folder, _PC_NAME_MAX);
    const int max = longest > 0 ? int(longest) : kNameMax;
    if (m_name.size() > max)
        return refuse(ENAMETOOLONG);
    struct stat existing = {};
    if (::fstatat(m_folder, m_name.constData(), &existing, 0) == 0
        && (::faccessat(m_folder, m_name.constData(), W_OK, 0) != 0
            || (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return refuse(EACCES);
    const QByteArray stem = partialStem(m_name, max);
    sweepStalePartials(m_folder, stem);
    const FolderLock shared(m_folder, LOCK_SH);
    int error = EEXIST;
    for (int attempt = 0; attempt < kCreateAttempts && m_handle < 0 && error == EEXIST; ++attempt) {
        const QByteArray partial = stem + randomPart();
        // 0666 less the umask: a new file opens as any file the user makes.
        m_handle = ::openat(m_folder, partial.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = errno;
        if (m_handle >= 0)
            m_partialName = partial;
    }
    if (m_handle < 0)
        return refuse(error);
    // Held until the partial file is renamed or removed: a sweep leaves a file so held alone.
    ::flock(m_handle, LOCK_EX | LOCK_NB);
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
        return fail(m_device->failure());
    m_device->close();
    // The file written keeps its permissions; a new file keeps those it was made with.
    struct stat existing = {};
    if (::fstatat(m_folder, m_name.constData(), &existing, 0) == 0 && ::fchmod(m_handle, existing.st_mode & 07777) != 0)
        return fail(systemText(errno));
    // Synced before the rename, so a crash never leaves a named but empty file.
    if (::fsync(m_handle) != 0)
        return fail(systemText(errno));
    // Closing drops the partial file's own lock: the folder's keeps the sweep off until the rename.
    const FolderLock shared(m_folder, LOCK_SH);
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0)
        return fail(systemText(errno));
    // rename replaces the file in one step: no reader ever sees half a file.
    if (::renameat(m_folder, m_partialName.constData(), m_folder, m_name.constData()) != 0)
        return fail(systemText(errno));
    m_partialName.clear();
    return true;
}

QString FileReplacement::failureText(const QString& reason)
{
    return reason + QLatin1Char('\n') + tr("The earlier file was left as it was.");
}

bool FileReplacement::refuse(int error)
{
    m_reason = systemText(error);
    return false;
}

bool FileReplacement::fail(const QString& reason)
{
    m_reason = reason;
    discard();
    return false;
}

void FileReplacement::discard()
{
    if (m_device)
        m_device->close();
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
    if (!m_partialName.isEmpty())
        ::unlinkat(m_folder, m_partialName.constData(), 0);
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
        file.fail(file.m_device->failed() ? file.m_device->failure() : tr("The content could not be made."));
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
            file.fail(file.printFailure());
    }
    const bool written = file.commit();
    reason = file.reason();
    return written;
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
QString FileReplacement::printFailure() const
{
    struct stat info = {};
    const QByteArray probe(kProbeBytes, '\0');
    if (::fstat(m_handle, &info) == 0 && ::pwrite(m_handle, probe.constData(), size_t(probe.size()), info.st_size) < 0)
        return tr("The PDF could not be printed in %1: %2").arg(QDir::toNativeSeparators(m_folderPath), systemText(errno));
    return tr("The PDF could not be made whole.");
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
