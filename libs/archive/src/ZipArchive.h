#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct zip;

// Read-only view of one zip file on disk: lists entry names and reads one entry into memory.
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
    };

    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The bytes of the entry followed by one zero byte; the name compares case-sensitively.
    bool extractFile(const QString& name, QByteArray& data, int* error = nullptr) const;
    // Appends the stored entry names in central-directory order.
    bool listFiles(QStringList& names, int* error = nullptr) const;

    bool isOpen() const { return m_zip != nullptr; }

private:
    zip* m_zip = nullptr;
    QString m_path;
};
