#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Builds zip files byte by byte, so that a test can state exactly what each header claims.
// By default every field tells the truth about the entry; each override makes it lie.
class CraftedZip
{
public:
    enum Method : std::uint16_t
    {
        Stored = 0,
        Deflated = 8,
    };

    struct Entry
    {
        QByteArray name;
        QByteArray content;
        Method method = Deflated;
        std::optional<std::uint32_t> crc;              // both headers
        std::optional<std::uint32_t> uncompressedSize; // both headers
        std::optional<std::uint32_t> compressedSize;   // both headers
    };

    CraftedZip& add(Entry entry);
    QByteArray bytes() const;
    void writeTo(const QString& path) const;

    static std::uint32_t crc32(const QByteArray& bytes);
    static QByteArray rawDeflate(const QByteArray& content);

private:
    std::vector<Entry> m_entries;
};
