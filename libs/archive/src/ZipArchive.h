#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct zip;

// Read-only view of one zip file on disk: lists entry names and reads one entry into memory.
// The archive is outside input: sizes, checksums and names stored in it are never trusted.
class ZipArchive
{
public:
    // Codes handed back through the error out-parameters; any other value is a libzip error code.
    enum ErrorCode
    {
        Ok = 0,
        EndOfList = -100,
        ParamError = -102,
        NotFound = -104,
        ReadError = -105,
        EntryTooLarge = -120,  // the entry claims more bytes than the reader's limit
        CrcError = -121,       // the bytes read do not match the stored checksum
        LengthMismatch = -122, // more or fewer bytes than the entry declares
        OutOfMemory = -123,    // the buffer for an entry within the limit could not be had
    };

    static constexpr qint64 kDefaultMaxEntrySize = qint64(256) * 1024 * 1024;
    static constexpr qint64 kLargestMaxEntrySize = qint64(1024) * 1024 * 1024;

    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The bytes of the entry followed by one zero byte; the name compares case-sensitively.
    // The entry is read to its end, so that its checksum and length are checked; on any
    // failure the output is left as it was.
    bool extractFile(const QString& name, QByteArray& data, int* error = nullptr) const;
    // Appends the stored entry names in central-directory order.
    bool listFiles(QStringList& names, int* error = nullptr) const;

    bool isOpen() const { return m_zip != nullptr; }
    // Why the archive did not open, as a phrase for the user; empty when it is open.
    QString openProblem() const;

    // The reader's reason for a code an operation handed back, as a phrase for the user.
    static QString errorText(int code);

    // Entries that declare more uncompressed bytes than this are refused before anything is
    // allocated for them. The limit is kept between 0 and what one byte array can hold.
    qint64 maxEntrySize() const { return m_maxEntrySize; }
    void setMaxEntrySize(qint64 bytes);

private:
    zip* m_zip = nullptr;
    int m_openError = 0; // libzip's code when it did not open
    QString m_path;
    qint64 m_maxEntrySize = kDefaultMaxEntrySize;
};
