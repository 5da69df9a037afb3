#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// The one way the program writes over a file a user keeps (reports, drawings, exports,
// settings, the database and its backups): the content goes into a partial file beside the file
// written, every write is checked, flushed and synced to the disk, and only then is the partial
// file renamed over it, and the folder synced. On any failure the partial file is removed, the
// file keeps every byte it had, and reason() holds the system's text (no space, permission
// denied, read-only file system, file name too long).
//
// A target that is a symbolic link stays one: the chain of links is followed (relative links
// against their own folder) and the file it ends in is replaced; a dangling link gets its file
// made, a loop is refused. A second hard link keeps the earlier content.
//
// A partial file is named "." + the name + ".plankvane-partial-" + two digits (32 such names),
// or, when all 32 are taken, 16 hex digits drawn at random (16 such spare names of one target at
// most, then the write is refused); where the file system keeps
// extended attributes it carries the attribute user.plankvane.partial. A partial file so named
// and marked that no process holds locked any more (its writer was killed) is removed the next
// time the same target is written, while the sweep holds its lock; no other file is ever
// removed, so where the file system keeps no attributes a killed writer's partial file stays;
// a write that then fails for want of space or of a free name names those in the way.
//
// Refused before anything is made: a name the file system cannot hold as it stands (a NUL, or
// text that came from bytes that are not UTF-8), also where a link ends in one; a pipe, a
// device or a folder; a file the process may not write (access), or one with no write bit at
// all (root's access ignores modes). A replaced file keeps its permissions, and its owner and
// group where the process may give them; a new one gets those the umask gives.
//
// Use it whole (writeBytes, writeWith, writePdf, copy) or, for a library that writes files
// itself (SQLite, dime), as an object: the library writes partialPath(), then commit().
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
    // The bytes of source, read whole, written over target. A source that cannot be read gives
    // its name and the system's reason.
    static bool copy(const QString& source, const QString& target, QString& reason);

    // The folder the file a write of target ends in lies in: links followed as a write follows
    // them, ".." after a link taken from the link's own folder.
    static QString folderWritten(const QString& target);

    // Why a write of target would fail now, in the system's words (read-only file system, no
    // space left on device, permission denied): a partial file is made beside it, a page written
    // and synced, and the partial file removed; the target is not touched. Empty when that works.
    static QString writeFailure(const QString& target);

    // Makes the folder and every missing folder above it. False, with the folder that could not
    // be made and the system's reason, when one cannot be made.
    static bool makeFolder(const QString& folder, QString& reason);

private:
    class Device;

    static QString absolute(const QString& target);
    bool open(const QString& target);
    bool openFolder(const QByteArray& folder);
    // sparesLeft: the spare names the sweep counted beside the target, -1 where it did not list them.
    bool makePartial(int nameMax, int sparesLeft);
    bool takePartial(int handle, const QByteArray& partial);
    bool keepOwnerAndMode();
    bool refuse(int error);
    bool fail(const QString& reason, int error = 0);
    void nameLeftovers();
    void discard();
    bool holdsWholePdf() const;
    QString printFailure();

    // The file written (the end of the target's links), as its folder and its name there.
    QString m_folderPath;
    int m_folder = -1;
    QByteArray m_name;
    int m_nameMax = 0;
    QByteArray m_partialName;
    QString m_reason;
    // The system's error number of the failure, 0 when it has none.
    int m_error = 0;
    int m_printError = 0;
    int m_handle = -1;
    std::unique_ptr<Device> m_device;
};
