#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// The one way the program writes over a file a user keeps (reports, drawings, exports,
// settings): the content goes into a partial file beside the target, every write is checked,
// flushed and synced to the disk, and only then is the partial file renamed over the target.
// On any failure the partial file is removed, the target keeps every byte it had, and
// reason() holds the system's text (no space, permission denied, file name too long).
//
// A target that may not be written is refused before anything is made: one the process may
// not write (access), or one with no write bit at all (root's access ignores modes). A
// replaced file keeps its permissions; a new one gets those the umask gives.
//
// Use it whole (writeBytes, writeWith, writePdf) or, for a library that writes files itself
// (SQLite), as an object: the library writes partialPath(), then commit().
class FileReplacement
{
public:
    explicit FileReplacement(const QString& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the target was refused or no partial file could be made beside it.
    bool isOpen() const;
    // Empty when not open.
    QString partialPath() const;
    // The partial file, open for writing; null when not open.
    QIODevice* device();
    // Syncs the partial file and renames it over the target. False, with the reason, when a
    // write to device() failed or the file could not be synced or renamed.
    bool commit();
    const QString& reason() const { return m_reason; }
    // The text a failure box adds after its own: the reason, and that the earlier file stays.
    QString failureText() const { return failureText(m_reason); }
    static QString failureText(const QString& reason);

    static bool writeBytes(const QString& target, const QByteArray& bytes, QString& reason);
    // write puts the content on the device; it returns false to give up (reason then says so
    // unless the device failed).
    static bool writeWith(const QString& target, const std::function<bool(QIODevice&)>& write, QString& reason);
    // print writes a PDF at the path it is given, inside a private temporary folder; only a
    // whole PDF ("%PDF-" first, "startxref" and "%%EOF" at the end) is written over the target.
    static bool writePdf(const QString& target, const std::function<void(const QString& printPath)>& print,
                         QString& reason);
    static bool isWholePdf(const QByteArray& bytes);

private:
    class Device;

    bool refuse(int error);
    bool fail(const QString& reason);
    void discard();

    QString m_target;
    QString m_partial;
    QString m_reason;
    int m_handle = -1;
    std::unique_ptr<Device> m_device;
};
