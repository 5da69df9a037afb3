#include "ZipArchive.h"

#include <QDebug>
#include <QFile>

#include <zip.h>

#include <limits>

namespace
{
void setError(int* error, int code)
{
    if (error)
        *error = code;
}

int lastZipError(zip* archive)
{
    return zip_error_code_zip(zip_get_error(archive));
}
} // namespace

ZipArchive::ZipArchive(const QString& path)
    : m_path(path)
{
    int code = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!m_zip)
        qDebug() << "PVMinizip: could not open file" << path;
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
    const zip_int64_t index = zip_name_locate(m_zip, name.toLocal8Bit().constData(), ZIP_FL_ENC_RAW);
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
    // The size comes from the archive: one that the buffer cannot hold would overrun it.
    if (info.size >= static_cast<zip_uint64_t>(std::numeric_limits<int>::max())) {
        setError(error, ReadError);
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
    const qint64 size = static_cast<qint64>(info.size);
    data.fill('\0', static_cast<int>(size + 1));
    qint64 total = 0;
    while (total < size) {
        const zip_int64_t read = zip_fread(entry, data.data() + total, static_cast<zip_uint64_t>(size + 1 - total));
        if (read < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(entry));
            setError(error, code ? code : ReadError);
            qDebug() << "ERROR: PVMinizip::extractFile() - mz_zip_entry_read" << code;
            zip_fclose(entry);
            return false;
        }
        if (read == 0)
            break;
        total += read;
    }
    const int closed = zip_fclose(entry);
    setError(error, closed);
    return closed == 0 && total == size;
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
