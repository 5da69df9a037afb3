#include "Utils/FileReplacement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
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
// A PDF ends with "startxref", the offset, "%%EOF" and at most a line end or two.
constexpr int kPdfTailBytes = 64;

QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

int nameMax(const QByteArray& folder)
{
    const long max = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return max > 0 ? int(max) : kNameMax;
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

QByteArray randomPart()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(kRandomLength, '0');
    for (char& letter : part)
        letter = kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
    return part;
}

bool readWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFile::NoError;
}
} // namespace

// The partial file as a device: each write goes straight to the descriptor and is checked, so
// no failure waits in a buffer; the first failure's system text is kept.
class FileReplacement::Device : public QIODevice
{
public:
    explicit Device(int handle) : m_handle(handle) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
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

FileReplacement::FileReplacement(const QString& target) : m_target(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    const QByteArray path = QFile::encodeName(m_target);
    const int max = nameMax(folder);
    if (name.size() > max) {
        refuse(ENAMETOOLONG);
        return;
    }
    struct stat existing = {};
    if (::stat(path.constData(), &existing) == 0
        && (::access(path.constData(), W_OK) != 0 || (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)) {
        refuse(EACCES);
        return;
    }
    const QByteArray stem = folder + "/." + cutToFit(name, max - kPartialExtra) + '.';
    int error = EEXIST;
    for (int attempt = 0; attempt < kCreateAttempts && m_handle < 0 && error == EEXIST; ++attempt) {
        const QByteArray partial = stem + randomPart();
        // 0666 less the umask: a new file opens as any file the user makes.
        m_handle = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = errno;
        if (m_handle >= 0)
            m_partial = QFile::decodeName(partial);
    }
    if (m_handle < 0) {
        refuse(error);
        return;
    }
    m_device = std::make_unique<Device>(m_handle);
}

FileReplacement::~FileReplacement() { discard(); }

bool FileReplacement::isOpen() const { return m_handle >= 0; }

QString FileReplacement::partialPath() const { return m_partial; }

QIODevice* FileReplacement::device() { return isOpen() ? m_device.get() : nullptr; }

bool FileReplacement::commit()
{
    if (!isOpen())
        return false;
    if (m_device->failed())
        return fail(m_device->failure());
    m_device->close();
    // The target keeps its permissions; a new file keeps those it was made with.
    struct stat existing = {};
    if (::stat(QFile::encodeName(m_target).constData(), &existing) == 0
        && ::fchmod(m_handle, existing.st_mode & 07777) != 0)
        return fail(systemText(errno));
    // Synced before the rename, so a crash never leaves a named but empty file.
    if (::fsync(m_handle) != 0)
        return fail(systemText(errno));
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0)
        return fail(systemText(errno));
    // rename replaces the target in one step: no reader ever sees half a file.
    if (std::rename(QFile::encodeName(m_partial).constData(), QFile::encodeName(m_target).constData()) != 0)
        return fail(systemText(errno));
    m_partial.clear();
    return true;
}

QString FileReplacement::failureText(const QString& reason)
{
    return reason + QLatin1Char('\n')
        + QCoreApplication::translate("FileReplacement", "The earlier file was left as it was.");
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
    if (!m_partial.isEmpty())
        QFile::remove(m_partial);
    m_partial.clear();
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
        file.fail(file.m_device->failed() ? file.m_device->failure()
                                          : QCoreApplication::translate("FileReplacement", "The content could not be made."));
    written = written && file.commit();
    reason = file.reason();
    return written;
}

bool FileReplacement::writePdf(const QString& target, const std::function<void(const QString&)>& print,
                               QString& reason)
{
    // Refused targets are told before the printing work.
    {
        FileReplacement probe(target);
        if (!probe.isOpen()) {
            reason = probe.reason();
            return false;
        }
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        reason = folder.errorString();
        return false;
    }
    const QString printed = folder.filePath(QStringLiteral("print.pdf"));
    print(printed);
    QByteArray bytes;
    if (!readWhole(printed, bytes) || !isWholePdf(bytes)) {
        reason = QCoreApplication::translate("FileReplacement", "The PDF could not be made whole.");
        return false;
    }
    return writeBytes(target, bytes, reason);
}

bool FileReplacement::isWholePdf(const QByteArray& bytes)
{
    const QByteArray tail = bytes.right(kPdfTailBytes).trimmed();
    return bytes.startsWith("%PDF-") && tail.endsWith("%%EOF") && tail.contains("startxref");
}
