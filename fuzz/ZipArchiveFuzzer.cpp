// libFuzzer entry for the zip reader: every input is handed to it as an archive file, every
// listed entry is read, and a successful read must respect the reader's size limit.
#include "ZipArchive.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// The reader opens files by path; an in-memory file keeps the fuzzer off the disk.
class MemoryFile
{
public:
    MemoryFile(const std::uint8_t* data, std::size_t size)
        : m_fd(memfd_create("zip-fuzz", 0))
    {
        if (m_fd >= 0 && write(m_fd, data, size) != static_cast<ssize_t>(size)) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

private:
    int m_fd;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryFile file(data, size);
    if (!file.isOpen())
        return 0;
    ZipArchive archive(file.path());
    QStringList names;
    archive.listFiles(names);
    for (const QString& name : names) {
        QByteArray bytes;
        if (archive.extractFile(name, bytes) && bytes.size() > archive.maxEntrySize() + 1)
            std::abort();
    }
    return 0;
}
