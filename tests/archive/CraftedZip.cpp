#include "CraftedZip.h"

#include <QFile>

#include <array>

namespace
{
void put16(QByteArray& out, std::uint32_t value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

struct Written
{
    QByteArray data;
    std::uint32_t crc;
    std::uint32_t uncompressed;
    std::uint32_t compressed;
    std::uint32_t offset;
};

// The fields that the local header and the central record share, from "version needed" on.
void putCommonFields(QByteArray& out, const CraftedZip::Entry& entry, const Written& stored)
{
    put16(out, 20);
    put16(out, 0x0800); // names are UTF-8
    put16(out, entry.method);
    put16(out, 0);      // time
    put16(out, 0x21);   // date: 1 January 1980
    put32(out, stored.crc);
    put32(out, stored.compressed);
    put32(out, stored.uncompressed);
    put16(out, std::uint32_t(entry.name.size()));
    put16(out, 0);      // extra field
}
} // namespace

CraftedZip& CraftedZip::add(Entry entry)
{
    m_entries.push_back(std::move(entry));
    return *this;
}

QByteArray CraftedZip::bytes() const
{
    QByteArray out;
    std::vector<Written> stored;
    for (const Entry& entry : m_entries) {
        Written s;
        s.data = entry.method == Deflated ? rawDeflate(entry.content) : entry.content;
        s.crc = entry.crc.value_or(crc32(entry.content));
        s.uncompressed = entry.uncompressedSize.value_or(std::uint32_t(entry.content.size()));
        s.compressed = entry.compressedSize.value_or(std::uint32_t(s.data.size()));
        s.offset = std::uint32_t(out.size());
        put32(out, 0x04034b50);
        putCommonFields(out, entry, s);
        out.append(entry.name).append(s.data);
        stored.push_back(s);
    }
    const std::uint32_t directoryStart = std::uint32_t(out.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        put32(out, 0x02014b50);
        put16(out, 20); // made by
        putCommonFields(out, m_entries[i], stored[i]);
        put16(out, 0);  // comment
        put16(out, 0);  // disk
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, stored[i].offset);
        out.append(m_entries[i].name);
    }
    const std::uint32_t directorySize = std::uint32_t(out.size()) - directoryStart;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, std::uint32_t(m_entries.size()));
    put16(out, std::uint32_t(m_entries.size()));
    put32(out, directorySize);
    put32(out, directoryStart);
    put16(out, 0);
    return out;
}

void CraftedZip::writeTo(const QString& path) const
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes());
}

std::uint32_t CraftedZip::crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// qCompress gives a 4-byte length, a 2-byte zlib header, the deflate stream and a 4-byte Adler-32.
QByteArray CraftedZip::rawDeflate(const QByteArray& content)
{
    const QByteArray zlib = qCompress(content, 9);
    return zlib.mid(6, zlib.size() - 10);
}
