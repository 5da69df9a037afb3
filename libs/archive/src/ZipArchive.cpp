#include "ZipArchive.h"

#include <QDebug>
#include <QFile>

#include <zip.h>

#include <algorithm>
#include <array>
#include <new>

namespace
{
// Bytes asked of libzip per read; the entry grows by what actually arrives, not by what it claims.
constexpr zip_uint64_t kChunkSize = 64 * 1024;

void setError(int* error, int code)
{
    if (error)
        *error = code;
}

int lastZipError(zip* archive)
{
    return zip_error_code_zip(zip_get_error(archive));
}

// libzip checks the checksum and the length once the data has ended, and reports a mismatch as
// the error of that last read.
int readErrorCode(zip_file_t* entry)
{
    switch (const int code = zip_error_code_zip(zip_file_get_error(entry))) {
    case ZIP_ER_CRC:
        return ZipArchive::CrcError;
    case ZIP_ER_INCONS:
        return ZipArchive::LengthMismatch;
    case ZIP_ER_MEMORY:
        return ZipArchive::OutOfMemory;
    case ZIP_ER_OK:
        return ZipArchive::ReadError;
    default:
        return code;
    }
}

// Doubles the capacity as the data arrives, but never past what the entry declares, so that no
// allocation is ever larger than the size limit allows.
void growFor(QByteArray& bytes, qint64 needed, qint64 ceiling)
{
    if (needed <= bytes.capacity())
        return;
    const qint64 doubled = std::max<qint64>(2 * qint64(bytes.capacity()), needed);
    bytes.reserve(static_cast<int>(std::min(doubled, ceiling)));
}

// Reads until libzip reports the end of the data (where it checks the checksum); the caller gets
// the entry's bytes and one zero byte.
int readEntry(zip_file_t* entry, qint64 declaredSize, QByteArray& bytes)
{
    try {
        std::array<char, kChunkSize> chunk;
        for (;;) {
            const zip_int64_t read = zip_fread(entry, chunk.data(), chunk.size());
            if (read < 0)
                return readErrorCode(entry);
            if (read == 0)
                break;
            if (read > declaredSize - bytes.size())
                return ZipArchive::LengthMismatch;
            growFor(bytes, bytes.size() + read + 1, declaredSize + 1);
            bytes.append(chunk.data(), static_cast<int>(read));
        }
        if (bytes.size() != declaredSize)
            return ZipArchive::LengthMismatch;
        bytes.append('\0');
        return ZipArchive::Ok;
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return ZipArchive::OutOfMemory;
    }
}
} // namespace

ZipArchive::ZipArchive(const QString& path)
    : m_path(path)
{
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &m_openError);
    if (!m_zip)
        qDebug() << "PVMinizip: could not open file" << path << openProblem();
}

QString ZipArchive::openProblem() const
{
    if (m_zip)
        return QString();
    if (!QFile::exists(m_path))
        return QStringLiteral("the file does not exist");
    // libzip reads a size of 0xFFFFFFFF in the directory as one kept in a ZIP64 field, and
    // reports that field missing as "no such entry".
    if (m_openError == ZIP_ER_NOENT)
        return QStringLiteral("its directory declares a size (0xFFFFFFFF) whose ZIP64 field is missing");
    return QStringLiteral("it is not a zip archive that can be read (%1)").arg(errorText(m_openError));
}

void ZipArchive::setMaxEntrySize(qint64 bytes)
{
    m_maxEntrySize = std::clamp<qint64>(bytes, 0, kLargestMaxEntrySize);
}

QString ZipArchive::errorText(int code)
{
    switch (code) {
    case Ok: return QStringLiteral("no error");
    case EndOfList: return QStringLiteral("no further entry");
    case ParamError: return QStringLiteral("the archive is not open");
    case NotFound: return QStringLiteral("no such entry");
    case ReadError: return QStringLiteral("the entry cannot be read");
    case EntryTooLarge: return QStringLiteral("the entry is larger than the reader takes");
    case CrcError: return QStringLiteral("the entry's checksum does not match");
    case LengthMismatch: return QStringLiteral("the entry's length is not the one it declares");
    case OutOfMemory: return QStringLiteral("no memory for the entry");
    default: {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return text;
    }
    }
}

ZipArchive::~ZipArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

bool ZipArchive::extractFile(const QString& name, QByteArray& data, int* error) const
{
    if (!m_zip) {
        setError(error, ParamError);
        return false;
    }
    // An entry stored without a name is listed as it is but never names what is read.
    const zip_int64_t index =
        name.isEmpty() ? -1 : zip_name_locate(m_zip, name.toLocal8Bit().constData(), ZIP_FL_ENC_RAW);
    if (index < 0) {
        setError(error, NotFound);
        qDebug() << "ERROR: PVMinizip::mz_zip_locate_entry() - file not found in the zipfile" << name;
        return false;
    }
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)) {
        const int code = lastZipError(m_zip);
        setError(error, code);
        qDebug() << "ERROR: PVMinizip::extractFile() - mz_zip_entry_get_info" << code;
        return false;
    }
    if (info.size > static_cast<zip_uint64_t>(m_maxEntrySize)) {
        setError(error, EntryTooLarge);
        qDebug() << "ERROR: PVMinizip::extractFile() - entry too large" << name << info.size;
        return false;
    }
    zip_file_t* entry = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (!entry) {
        const int code = lastZipError(m_zip);
        setError(error, code);
        qDebug() << "ERROR: PVMinizip::extractFile() - mz_zip_entry_read_open" << code;
        return false;
    }
    QByteArray bytes;
    int code = readEntry(entry, static_cast<qint64>(info.size), bytes);
    const int closed = zip_fclose(entry);
    if (code == Ok && closed != 0)
        code = closed;
    setError(error, code);
    if (code != Ok) {
        qDebug() << "ERROR: PVMinizip::extractFile() - mz_zip_entry_read" << name << code;
        return false;
    }
    data = bytes;
    return true;
}

bool ZipArchive::listFiles(QStringList& names, int* error) const
{
    if (!m_zip) {
        setError(error, ParamError);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    if (count <= 0) {
        setError(error, EndOfList);
        qDebug() << "ERROR: PVMinizip::listFiles - mz_zip_goto_first_entry" << EndOfList;
        return false;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* stored = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!stored) {
            const int code = lastZipError(m_zip);
            setError(error, code);
            qDebug() << "ERROR: PVMinizip::listFiles - mz_zip_entry_get_info" << code;
            return false;
        }
        names.append(QString::fromUtf8(stored));
    }
    setError(error, EndOfList);
    return true;
}
