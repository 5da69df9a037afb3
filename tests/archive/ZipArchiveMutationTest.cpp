/*
 * Feeds the archive reader thousands of damaged copies of one valid two-entry archive. A seeded
 * mutator turns the pristine bytes into a new copy on each round, the copy overwrites one
 * temporary file, and a fresh reader lists it and tries to extract the listed names plus the two
 * real ones. An extraction that succeeds must return one of the two original contents followed by
 * a zero byte. Memory growth over the whole loop is bounded too, where it can be measured.
 */
#include "CraftedZip.h"
#include "PeakMemory.h"
#include "ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace
{
constexpr int kMutations = 3000;
constexpr long kPeakLimitKiB = 64 * 1024;

// Values that make size and offset fields lie in the ways that matter.
constexpr std::array<std::uint32_t, 7> kBoundaryValues{0u, 1u, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu,
                                                       0x10000000u};

class Mutator
{
public:
    explicit Mutator(std::uint32_t seed)
        : m_random(seed)
    {
    }

    QByteArray mutate(QByteArray bytes)
    {
        // One to four edits are stacked, each on the result of the one before. The loop ends early
        // once a truncation has emptied the bytes, because position() takes a remainder by the
        // size and would divide by zero.
        const int steps = 1 + int(m_random() % 4);
        for (int i = 0; i < steps && !bytes.isEmpty(); ++i) {
            switch (m_random() % 5) {
            case 0:
                bytes[position(bytes)] = char(m_random());
                break;
            case 1:
                bytes[position(bytes)] = char(bytes.at(position(bytes)) ^ (1 << (m_random() % 8)));
                break;
            case 2: {
                const int at = position(bytes);
                const std::uint32_t value = kBoundaryValues[m_random() % kBoundaryValues.size()];
                // Zip stores its integers low byte first, so the value is laid down in that order.
                // It is clipped at the end of the data: two bytes before the end, only b = 0 and b
                // = 1 are written.
                for (int b = 0; b < 4 && at + b < bytes.size(); ++b)
                    bytes[at + b] = char((value >> (8 * b)) & 0xff);
                break;
            }
            case 3:
                // The position is below the size, so at least one byte is lost, and position 0
                // empties the array.
                bytes.truncate(position(bytes));
                break;
            default:
                // Copies 1 to 64 bytes from one place to another, fewer near the end, which shifts
                // what follows and leaves stored offsets pointing at the wrong bytes.
                bytes.insert(position(bytes), bytes.mid(position(bytes), 1 + int(m_random() % 64)));
                break;
            }
        }
        return bytes;
    }

private:
    int position(const QByteArray& bytes) { return int(m_random() % std::uint32_t(bytes.size())); }

    std::mt19937 m_random;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE returns from the enclosing function, so this helper has to return void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

// Whatever a damaged archive holds, the reader either fails or hands back exactly the bytes of
// an entry: the checksum and the length are checked before anything is returned.
TEST(ZipArchiveMutation, DamagedCopiesOfAValidArchiveNeverYieldWrongBytes)
{
    QTemporaryDir dir;
    std::vector<QByteArray> contents{"CREATE TABLE t (v TEXT);\n",
                                     QByteArray("INSERT INTO t VALUES ('some text');\n").repeated(300)};
    CraftedZip valid;
    CraftedZip::Entry stored{"a.sql", contents[0], CraftedZip::Stored, {}, {}, {}};
    CraftedZip::Entry deflated{"dir/b.sql", contents[1], CraftedZip::Deflated, {}, {}, {}};
    valid.add(stored).add(deflated);
    const QByteArray original = valid.bytes();
    const QString path = dir.filePath("mutated.zip");

    // The fixed seed repeats the same sequence on each run, so the mutation number in a failure
    // message can be reached again.
    Mutator mutator(20261226);
    PeakMemory peak;
    int readBack = 0;
    for (int i = 0; i < kMutations; ++i) {
        writeFile(path, mutator.mutate(original));
        ZipArchive archive(path);
        QStringList names;
        archive.listFiles(names);
        // A damaged directory may list neither entry, so the real names are tried regardless.
        // Trying a name twice does no harm.
        names << "a.sql" << "dir/b.sql";
        for (const QString& name : names) {
            QByteArray data;
            if (!archive.extractFile(name, data))
                continue;
            ++readBack;
            ASSERT_TRUE(data.endsWith('\0')) << "mutation " << i;
            const QByteArray bytes = data.left(data.size() - 1);
            EXPECT_TRUE(bytes == contents[0] || bytes == contents[1]) << "mutation " << i << " entry "
                                                                      << name.toStdString();
        }
    }
    // Keeps the test from passing emptily: if no extraction had succeeded, the checks in the loop
    // would not have run.
    EXPECT_GT(readBack, 0);
    if (peak.available()) {
        // The limit is 64 MiB, far below sizes such as 0x7fffffff that the mutator plants, so a
        // reader that reserved memory on the word of a size field would show up here.
        EXPECT_LT(peak.growthKiB(), kPeakLimitKiB);
    }
}
