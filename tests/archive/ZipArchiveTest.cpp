/*
 * Checks what the reader promises its callers: extracted bytes with one zero appended, exact entry
 * names, a listing that appends, a code for each kind of failure and an adjustable size limit.
 * Most tests write a small archive into the fixture's temporary directory, open a reader on it and
 * look at the returned data together with the code handed out through the pointer. Where an
 * unusual file is needed, its bytes are written or patched by hand. Buffers are prefilled in
 * several places to show that a failed call leaves them as they were.
 */
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <limits>
#include <utility>
#include <vector>

namespace
{
using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

// Writes a real archive through libzip so the reader is tested against what the library stores.
void writeZip(const QString& path, const Entries& entries)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const auto& entry : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
        // zip_close, so the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), entry.second.size(), 0);
        // The flag marks the name as UTF-8, which the listing test with accented letters relies
        // on. Once added, the source belongs to the archive.
        ASSERT_GE(zip_file_add(archive, entry.first.constData(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    // The archive is written to disk by this call, so a reader may open the path only afterwards.
    ASSERT_EQ(zip_close(archive), 0);
}

// A Qt message handler is a plain function without user data, so the captured lines live at
// namespace scope. They persist between captures and have to be cleared before each one.
QStringList capturedLines;

void captureMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    capturedLines.append(text);
}

class ZipArchiveTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A new fixture, and so a new directory, is made for each test, which lets the tests reuse the
    // name a.zip. The directory goes away with the fixture.
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(ZipArchiveTest, ExtractedEntryIsFollowedByOneZeroByte)
{
    const QByteArray big(50000, 'x');
    writeZip(path("a.zip"), {{"ten.txt", "0123456789"}, {"big.sql", big}});
    ZipArchive archive(path("a.zip"));

    QByteArray data;
    // Starts at a value other than 0, so the check below proves that success writes the code too.
    int error = -1;
    ASSERT_TRUE(archive.extractFile("ten.txt", data, &error));
    EXPECT_EQ(error, 0);
    ASSERT_EQ(data.size(), 11);
    EXPECT_EQ(data.left(10), QByteArray("0123456789"));
    EXPECT_EQ(data.at(10), '\0');

    // The buffer still holds the 11 bytes of the first entry. The expected size of 50001 shows
    // that they are replaced, not appended to.
    ASSERT_TRUE(archive.extractFile("big.sql", data));
    EXPECT_EQ(data.size(), big.size() + 1);
    EXPECT_EQ(data.left(big.size()), big);
}

TEST_F(ZipArchiveTest, EntryNamesCompareCaseSensitivelyAndKeepTheirFolders)
{
    writeZip(path("a.zip"), {{"Scripts/Step.sql", "select 1;"}, {"__MACOSX/Scripts/._Step.sql", "junk"}});
    ZipArchive archive(path("a.zip"));

    QByteArray data("untouched");
    EXPECT_FALSE(archive.extractFile("scripts/step.sql", data));
    EXPECT_EQ(data, QByteArray("untouched"));
    // The bare file name does not match either: the folder is part of the name.
    EXPECT_FALSE(archive.extractFile("Step.sql", data));

    ASSERT_TRUE(archive.extractFile("Scripts/Step.sql", data));
    // The explicit length 10 takes in the literal's terminator, giving nine characters and the
    // appended zero.
    EXPECT_EQ(data, QByteArray("select 1;", 10));
}

TEST_F(ZipArchiveTest, ListingAppendsEveryNameAndEndsWithTheEndOfListCode)
{
    writeZip(path("a.zip"), {{"b.sql", "b"}, {"dir/a.sql", "a"}, {"r\xc3\xa9sum\xc3\xa9.txt", "c"}});
    ZipArchive archive(path("a.zip"));

    QStringList names{"already"};
    int error = 0;
    ASSERT_TRUE(archive.listFiles(names, &error));
    EXPECT_EQ(names, (QStringList{"already", "b.sql", "dir/a.sql", QString::fromUtf8("r\xc3\xa9sum\xc3\xa9.txt")}));
    // A listing that succeeds still hands back a nonzero code, so callers must go by the return
    // value and not compare the code with 0.
    EXPECT_EQ(error, ZipArchive::EndOfList);
    EXPECT_NE(error, 0);
}

TEST_F(ZipArchiveTest, EmptyArchiveListsNothing)
{
    QFile empty(path("empty.zip"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // An archive without entries is just its end record: a four-byte signature and 18 zero bytes,
    // 22 in all.
    empty.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    empty.close();

    ZipArchive archive(path("empty.zip"));
    QStringList names;
    int error = 0;
    // The file is a well-formed archive, yet having nothing to list counts as failure and sets a
    // code.
    EXPECT_FALSE(archive.listFiles(names, &error));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_NE(error, 0);
}

TEST_F(ZipArchiveTest, UnopenedArchiveFailsEveryCallAndLogsThePath)
{
    QFile notZip(path("text.zip"));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("this is not an archive");
    notZip.close();

    for (const QString& file : {path("missing.zip"), path("text.zip")}) {
        capturedLines.clear();
        // The handler covers the constructor alone, so exactly one line can be demanded. It is put
        // back before the assertions because a failing ASSERT leaves the test at once and would
        // otherwise keep the capture installed for later tests.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        ZipArchive archive(file);
        qInstallMessageHandler(previous);

        ASSERT_EQ(capturedLines.size(), 1) << file.toStdString();
        EXPECT_TRUE(capturedLines.first().startsWith("PVMinizip: could not open file"));
        EXPECT_TRUE(capturedLines.first().contains(file));
        EXPECT_FALSE(archive.isOpen());

        QStringList names;
        int error = 0;
        EXPECT_FALSE(archive.listFiles(names, &error));
        EXPECT_TRUE(names.isEmpty());
        // The reason for the failed open appears only in the log; later calls on the unopened
        // reader report ParamError whatever the cause was.
        EXPECT_EQ(error, ZipArchive::ParamError);

        QByteArray data("kept");
        EXPECT_FALSE(archive.extractFile("a.sql", data, &error));
        EXPECT_EQ(data, QByteArray("kept"));
        EXPECT_EQ(error, ZipArchive::ParamError);
    }
}

// An archive's size fields are outside input: an entry that claims more bytes than the limit
// must be refused before anything is read into the buffer, and the other entries stay readable.
TEST_F(ZipArchiveTest, AnEntryClaimingMoreThanTheLimitIsRefusedAndTheOthersStillRead)
{
    writeZip(path("a.zip"), {{"huge.bin", QByteArray(10, 'h')}, {"fine.sql", "select 1;"}});
    QFile file(path("a.zip"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Uncompressed size of the first entry in its local header (offset 22) and in its central
    // directory record (offset 24): 0xFFFFFFF0, just below the zip64 marker.
    const QByteArray claimed("\xf0\xff\xff\xff", 4);
    // The first match of each signature belongs to huge.bin because it was added first.
    const int local = bytes.indexOf(QByteArray("PK\x03\x04", 4));
    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GE(local, 0);
    ASSERT_GE(central, 0);
    bytes.replace(local + 22, 4, claimed);
    bytes.replace(central + 24, 4, claimed);
    // readAll left the position at the end of the file. The patch replaces four bytes by four, so
    // rewriting from the start overwrites the file exactly and the stored offsets remain valid.
    file.seek(0);
    file.write(bytes);
    file.close();

    ZipArchive archive(path("a.zip"));
    ASSERT_TRUE(archive.isOpen());
    // Both an empty and a filled buffer must come back unchanged from the refused call.
    for (QByteArray data : {QByteArray(), QByteArray("kept")}) {
        const QByteArray before = data;
        int error = 0;
        EXPECT_FALSE(archive.extractFile("huge.bin", data, &error));
        EXPECT_EQ(data, before);
        EXPECT_EQ(error, ZipArchive::EntryTooLarge);
    }
    QByteArray data;
    ASSERT_TRUE(archive.extractFile("fine.sql", data));
    EXPECT_EQ(data, QByteArray("select 1;", 10));
}

TEST_F(ZipArchiveTest, TheSizeLimitIsASettingOfTheReader)
{
    writeZip(path("a.zip"), {{"ten.txt", "0123456789"}});
    ZipArchive archive(path("a.zip"));
    EXPECT_EQ(archive.maxEntrySize(), 256 * 1024 * 1024);

    QByteArray data;
    int error = 0;
    // The limit counts the entry's own bytes, not the appended zero: a limit of 10 admits the
    // ten-byte entry and yields 11 bytes, while 9 refuses it.
    archive.setMaxEntrySize(10);
    EXPECT_TRUE(archive.extractFile("ten.txt", data, &error));
    EXPECT_EQ(data.size(), 11);
    archive.setMaxEntrySize(9);
    EXPECT_FALSE(archive.extractFile("ten.txt", data, &error));
    EXPECT_EQ(error, ZipArchive::EntryTooLarge);

    // Values outside the range are clamped, not rejected: a negative one becomes 0, which is a
    // real limit and does not mean unlimited, and a huge one becomes the largest allowed.
    archive.setMaxEntrySize(-5);
    EXPECT_EQ(archive.maxEntrySize(), 0);
    archive.setMaxEntrySize(std::numeric_limits<qint64>::max());
    EXPECT_EQ(archive.maxEntrySize(), ZipArchive::kLargestMaxEntrySize);
}

// Each code an operation hands back has the reader's own reason, libzip's codes libzip's text.
TEST_F(ZipArchiveTest, EveryCodeHasItsReason)
{
    // The reader's codes and libzip's travel through the same int, so their values must not
    // collide. Only a fragment of each reason is compared, which leaves the rest of the wording
    // free to change.
    const std::pair<int, const char*> codes[] = {
        {ZipArchive::EntryTooLarge, "larger than the reader takes"},
        {ZipArchive::CrcError, "checksum"},
        {ZipArchive::LengthMismatch, "length"},
        {ZipArchive::NotFound, "no such entry"},
        {ZIP_ER_NOZIP, "Not a zip archive"},
    };
    for (const auto& [code, reason] : codes)
        EXPECT_TRUE(ZipArchive::errorText(code).contains(reason)) << code << ": " << ZipArchive::errorText(code).toStdString();
    writeZip(path("a.zip"), {{"ten.txt", "0123456789"}});
    ZipArchive archive(path("a.zip"));
    archive.setMaxEntrySize(9);
    QByteArray data;
    int error = 0;
    EXPECT_FALSE(archive.extractFile("ten.txt", data, &error));
    EXPECT_EQ(ZipArchive::errorText(error), ZipArchive::errorText(ZipArchive::EntryTooLarge));
}
