#include "CraftedZip.h"
#include "PeakMemory.h"
#include "ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <random>

namespace
{
const QByteArray kScript = "CREATE TABLE t (v TEXT);\nINSERT INTO t VALUES ('a');\n";
const QByteArray kLongScript = QByteArray("INSERT INTO t VALUES ('a long line');\n").repeated(200);
constexpr long kPeakLimitKiB = 64 * 1024;

CraftedZip::Entry script(CraftedZip::Method method = CraftedZip::Deflated)
{
    CraftedZip::Entry entry;
    entry.name = "step.sql";
    entry.content = kScript;
    entry.method = method;
    return entry;
}

QByteArray withEntry(const CraftedZip::Entry& entry)
{
    return CraftedZip().add(entry).bytes();
}

QByteArray claiming(std::uint32_t size, CraftedZip::Method method = CraftedZip::Deflated)
{
    CraftedZip::Entry entry = script(method);
    entry.uncompressedSize = size;
    return withEntry(entry);
}

QByteArray withCrc(std::uint32_t crc, CraftedZip::Method method)
{
    CraftedZip::Entry entry = script(method);
    entry.crc = crc;
    return withEntry(entry);
}

QByteArray withFlippedDataByte()
{
    QByteArray bytes = withEntry(script(CraftedZip::Stored));
    const int data = 30 + 8; // local header, name, then the stored bytes
    bytes[data] = char(bytes.at(data) ^ 0x20);
    return bytes;
}

QByteArray withBrokenDeflateStream()
{
    CraftedZip::Entry entry = script();
    entry.content = kLongScript;
    QByteArray bytes = withEntry(entry);
    for (int i = 30 + 8 + 2; i < 30 + 8 + 40; ++i)
        bytes[i] = char(0xff);
    return bytes;
}

QByteArray withCompressedSizePastTheFile()
{
    CraftedZip::Entry entry = script(CraftedZip::Stored);
    entry.compressedSize = 0x7ffffff0;
    return withEntry(entry);
}

QByteArray truncated(double keep)
{
    const QByteArray whole = CraftedZip().add(script()).add(script(CraftedZip::Stored)).bytes();
    return whole.left(int(whole.size() * keep));
}

QByteArray randomBytes()
{
    std::mt19937 random(21);
    QByteArray bytes(4096, '\0');
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

QByteArray withoutAName()
{
    CraftedZip::Entry entry = script();
    entry.name.clear();
    return withEntry(entry);
}

struct HostileRow
{
    const char* name;
    std::function<QByteArray()> archive;
    QString entry;
    int listCode;
    int extractCode;
};

const std::vector<HostileRow>& hostileRows()
{
    using Z = ZipArchive;
    static const std::vector<HostileRow> rows{
        {"ClaimsJustUnderTwoGiB", [] { return claiming(2147483622u); }, "step.sql", Z::EndOfList, Z::EntryTooLarge},
        {"ClaimsTwoGiBLessTwo", [] { return claiming(2147483646u); }, "step.sql", Z::EndOfList, Z::EntryTooLarge},
        {"ClaimsLargestInt", [] { return claiming(2147483647u); }, "step.sql", Z::EndOfList, Z::EntryTooLarge},
        {"ClaimsTwoGiB", [] { return claiming(2147483648u, CraftedZip::Stored); }, "step.sql", Z::EndOfList,
         Z::EntryTooLarge},
        {"ClaimsFourGiB", [] { return claiming(0xfffffff0u); }, "step.sql", Z::EndOfList, Z::EntryTooLarge},
        {"ClaimsOneByteOverTheLimit", [] { return claiming(std::uint32_t(Z::kDefaultMaxEntrySize) + 1); }, "step.sql",
         Z::EndOfList, Z::EntryTooLarge},
        {"ClaimsMuchButHoldsLittle", [] { return claiming(200u * 1024 * 1024); }, "step.sql", Z::EndOfList,
         Z::LengthMismatch},
        {"BadCrcStored", [] { return withCrc(0x12345678u, CraftedZip::Stored); }, "step.sql", Z::EndOfList,
         Z::CrcError},
        {"BadCrcDeflated", [] { return withCrc(0x12345678u, CraftedZip::Deflated); }, "step.sql", Z::EndOfList,
         Z::CrcError},
        {"DataByteFlipped", withFlippedDataByte, "step.sql", Z::EndOfList, Z::CrcError},
        {"DeclaredZeroDeflated", [] { return claiming(0); }, "step.sql", Z::EndOfList, Z::LengthMismatch},
        {"DeclaredZeroStored", [] { return claiming(0, CraftedZip::Stored); }, "step.sql", Z::EndOfList,
         Z::LengthMismatch},
        {"DeclaredTooShort", [] { return claiming(std::uint32_t(kScript.size()) - 1); }, "step.sql", Z::EndOfList,
         Z::LengthMismatch},
        {"DeclaredTooLong", [] { return claiming(std::uint32_t(kScript.size()) + 10); }, "step.sql", Z::EndOfList,
         Z::LengthMismatch},
        {"BrokenDeflateStream", withBrokenDeflateStream, "step.sql", Z::EndOfList, ZIP_ER_ZLIB},
        {"CompressedSizePastTheFile", withCompressedSizePastTheFile, "step.sql", Z::EndOfList, Z::LengthMismatch},
        {"TruncatedAtHalf", [] { return truncated(0.5); }, "step.sql", Z::ParamError, Z::ParamError},
        {"LastByteCutOff", [] { return truncated(0.999); }, "step.sql", Z::ParamError, Z::ParamError},
        {"RandomBytes", randomBytes, "step.sql", Z::ParamError, Z::ParamError},
        {"EntryWithoutAName", withoutAName, "", Z::EndOfList, Z::NotFound},
    };
    return rows;
}

void PrintTo(const HostileRow& row, std::ostream* out)
{
    *out << row.name;
}

class HostileArchive : public ::testing::TestWithParam<HostileRow>
{
protected:
    QTemporaryDir m_dir;
};
} // namespace

TEST_P(HostileArchive, FailsWithItsOwnCodeWithinBoundedMemory)
{
    const HostileRow& row = GetParam();
    const QString path = m_dir.filePath("hostile.zip");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(row.archive());
    file.close();

    PeakMemory peak;
    ZipArchive archive(path);
    QStringList names;
    int listCode = 0;
    archive.listFiles(names, &listCode);
    QByteArray data("kept");
    int extractCode = 0;
    EXPECT_FALSE(archive.extractFile(row.entry, data, &extractCode));

    EXPECT_EQ(listCode, row.listCode);
    EXPECT_EQ(extractCode, row.extractCode);
    EXPECT_EQ(data, QByteArray("kept"));
    if (peak.available()) {
        EXPECT_LT(peak.growthKiB(), kPeakLimitKiB);
    }
}

INSTANTIATE_TEST_SUITE_P(CraftedArchives, HostileArchive, ::testing::ValuesIn(hostileRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HonestCraftedArchive, ReadsBackEveryEntryWithItsZeroByteAnEmptyOneToo)
{
    QTemporaryDir dir;
    CraftedZip::Entry stored = script(CraftedZip::Stored);
    stored.name = "stored.sql";
    CraftedZip::Entry deflated = script();
    deflated.content = kLongScript;
    CraftedZip::Entry empty = script(CraftedZip::Stored);
    empty.name = "empty.sql";
    empty.content.clear();
    const QString path = dir.filePath("honest.zip");
    CraftedZip().add(stored).add(deflated).add(empty).writeTo(path);

    ZipArchive archive(path);
    QByteArray data;
    ASSERT_TRUE(archive.extractFile("stored.sql", data));
    EXPECT_EQ(data, kScript + QByteArray(1, '\0'));
    ASSERT_TRUE(archive.extractFile("step.sql", data));
    EXPECT_EQ(data, kLongScript + QByteArray(1, '\0'));
    ASSERT_TRUE(archive.extractFile("empty.sql", data));
    EXPECT_EQ(data, QByteArray(1, '\0'));
}
