#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// The one way the program writes over a file a user keeps (reports, drawings, exports,
// settings): the content goes into a partial file beside the file written, every write is
// checked, flushed and synced to the disk, and only then is the partial file renamed over it.
// On any failure the partial file is removed, the file keeps every byte it had, and reason()
// holds the system's text (no space, permission denied, file name too long).
//
// A target that is a symbolic link stays one: the chain of links is followed (relative links
// against their own folder) and the file it ends in is replaced; a dangling link gets its file
// made, a loop is refused. A second hard link keeps the earlier content.
//
// A partial file left by a writer that was killed (no process holds its lock any more) is
// removed the next time the same target is written.
//
// Refused before anything is made: a name the file system cannot hold as it stands (a NUL, or
// text that came from bytes that are not UTF-8); a file the process may not write (access), or
// one with no write bit at all (root's access ignores modes). A replaced file keeps its
// permissions; a new one gets those the umask gives.
//
// Use it whole (writeBytes, writeWith, writePdf) or, for a library that writes files itself
// (SQLite, dime), as an object: the library writes partialPath(), then commit().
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
    // Syncs the partial file and renames it over the file written. False, with the reason, when
    // a write to device() failed or the file could not be synced or renamed.
    bool commit();
    const QString& reason() const { return m_reason; }
    // The text a failure box adds after its own: the reason, and that the earlier file stays.
    QString failureText() const { return failureText(m_reason); }
    static QString failureText(const QString& reason);

    static bool writeBytes(const QString& target, const QByteArray& bytes, QString& reason);
    // write puts the content on the device; it returns false to give up (reason then says so
    // unless the device failed).
    static bool writeWith(const QString& target, const std::function<bool(QIODevice&)>& write, QString& reason);
    // print writes a PDF at the path it is given, the partial file itself; only a whole PDF
    // ("%PDF-" first, "startxref" and "%%EOF" at the end) is renamed over the target.
    static bool writePdf(const QString& target, const std::function<void(const QString& printPath)>& print,
                         QString& reason);
    static bool isWholePdf(const QByteArray& bytes);

    // Makes the folder and every missing folder above it. False, with the folder that could not
    // be made and the system's reason, when one cannot be made.
    static bool makeFolder(const QString& folder, QString& reason);

private:
    class Device;

    bool open(const QString& target);
    bool refuse(int error);
    bool fail(const QString& reason);
    void discard();
    bool holdsWholePdf() const;
    QString printFailure() const;

    // The file written (the end of the target's links), as its folder and its name there.
    QString m_folderPath;
    int m_folder = -1;
    QByteArray m_name;
    QByteArray m_partialName;
    QString m_reason;
    int m_handle = -1;
    std::unique_ptr<Device> m_device;
};
