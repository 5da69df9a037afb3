// Entries of a model archive held to their bounds before they are inflated or decoded: the
// template and stylesheet the producer opens, and the tile's "meta_info.ini" and "preview.png".
#include "CabinetModel.h"
#include "ModelPictures.h"
#include "PeakMemory.h"
#include "WizardFixture.h"

#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/CWAModelTileContents.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "ZipArchive.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

// Far below the 64 MB an entry past its bound would take when inflated whole.
constexpr long kPeakLimitKiB = 16 * 1024;
const QSize kTileSize(100, 100);

// Long runs of spaces deflate to almost nothing, so the archive stays small while the entry's
// inflated size is large.
QByteArray spacious(const QByteArray& head, qsizetype spaces, const QByteArray& tail)
{
    return head + QByteArray(spaces, ' ') + tail;
}

class ArchiveBounds : public WizardFixture
{
protected:
    QString tileModel(const QByteArray& meta, const QByteArray& preview)
    {
        std::vector<std::pair<QByteArray, QByteArray>> entries{{"template.xml", cabinetTemplate()},
                                                               {"transform.xsl", cabinetTransform()}};
        // A null array leaves the entry out; an empty one would still be written, as an entry of
        // no bytes.
        if (!meta.isNull())
            entries.emplace_back("meta_info.ini", meta);
        if (!preview.isNull())
            entries.emplace_back("preview.png", preview);
        // The file name differs from the caption in kMeta, so a test can tell which of the two the
        // tile shows.
        const QString model = path("Tall wall.pcab");
        dal_test::writeZip(model, entries);
        return model;
    }

    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
};

TEST_F(ArchiveBounds, ATemplateInflatingPastItsBoundIsRefusedBeforeItIsInflated)
{
    for (const char* entry : {"template.xml", "transform.xsl"}) {
        SCOPED_TRACE(entry);
        QString model;
        {
            // The inner block frees this 64 MB text before measuring starts, so it does not count
            // towards the growth.
            const QByteArray huge = spacious("<cabinet>", 64 << 20, "</cabinet>");
            const bool big = QByteArray(entry) == "template.xml";
            // One entry is oversized per round and the other is the ordinary one, so the error has
            // to name the right entry.
            model = writeModel("huge.pcab", big ? huge : cabinetTemplate(), big ? cabinetTransform() : huge);
        }
        PeakMemory peak;
        EXPECT_FALSE(m_producer.setConfigurationPath(model));
        if (peak.available())
            EXPECT_LT(peak.growthKiB(), kPeakLimitKiB) << "the entry was inflated";
        const QString error = m_producer.lastError();
        for (const QString& word : {QString("huge.pcab"), QString(entry) + " is damaged or too large",
                                    ZipArchive::errorText(ZipArchive::EntryTooLarge)})
            EXPECT_TRUE(error.contains(word)) << word.toStdString() << " in " << error.toStdString();
    }
}

// 0xFFFFFFFF is the mark of a size kept in a ZIP64 field; without that field the archive does not
// open, and the user is told so, on opening the model and on importing it.
TEST_F(ArchiveBounds, ATemplateWhoseSizeReadsAllOnesIsRefusedWithItsReason)
{
    const QString model = writeModel("marked.pcab", cabinetTemplate(), cabinetTransform());
    QFile file(model);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Finds the first record of the central directory, whose uncompressed size sits 24 bytes in.
    // The local header in front of the data is left as it was written.
    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GE(central, 0);
    constexpr int kUncompressedSizeAt = 24;
    bytes.replace(central + kUncompressedSizeAt, 4, QByteArray(4, '\xff'));
    // readAll() left the position at the end, so without the seek the changed bytes would be
    // appended. Their length is unchanged, so they overwrite the file in place.
    file.seek(0);
    file.write(bytes);
    file.close();

    EXPECT_FALSE(m_producer.setConfigurationPath(model));
    const QString error = m_producer.lastError();
    EXPECT_TRUE(error.contains("\"marked.pcab\" cannot be opened: ") && error.contains("0xFFFFFFFF"))
        << error.toStdString();
    ASSERT_EQ(m_prompt.warnings.size(), 1u);
    EXPECT_EQ(m_prompt.warnings[0].text, error);
    // Taking the section from 1 drops what stands before the first colon and space, the part with
    // the file name, and leaves the reason, which archiveProblem() gives alone.
    EXPECT_EQ(CWAProducer::archiveProblem(model), error.section(": ", 1));
}

TEST_F(ArchiveBounds, AModelOfOrdinaryEntriesStillOpens)
{
    EXPECT_TRUE(m_producer.setConfigurationPath(writeModel("plain.pcab", cabinetTemplate(), cabinetTransform())));
}

// An INI reader such as QSettings splits an unquoted value at its commas, so the name has to come
// through as one text.
const QByteArray kMeta = "[meta]\ncabinet_name=Wall, tall\ncabinet_description=Two doors\n";

CWAModelTileContents tileOf(const QString& path)
{
    // The archive is closed on return, so the tile's contents must not depend on it.
    ZipArchive archive(path);
    return CWAModelTileContents::read(archive, path, kTileSize);
}

TEST_F(ArchiveBounds, AnOrdinaryTileShowsItsNameDescriptionAndPicture)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const CWAModelTileContents tile = tileOf(tileModel(kMeta, pngOf(red)));
    EXPECT_EQ(tile.caption, "Wall, tall");
    EXPECT_EQ(tile.description, "Two doors");
    ASSERT_FALSE(tile.picture.isNull());
    EXPECT_EQ(tile.picture.size(), kTileSize);
    // Only the centre is checked: a 40 by 30 picture need not fill a square tile up to its edges.
    EXPECT_EQ(tile.picture.pixelColor(50, 50), QColor(Qt::red));
}

// A picture of 16 bits a channel, whose pixels count twice against the preview bound.
QByteArray widePng(int width, int height)
{
    QImage picture(width, height, QImage::Format_Grayscale16);
    picture.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

TEST_F(ArchiveBounds, AWidePreviewWithinHalfTheBoundIsShown)
{
    // 2048 * 1024 pixels counted twice make 4194304, which still passes; the row of 2048 * 1025
    // below makes 4198400 and does not.
    EXPECT_FALSE(tileOf(tileModel(kMeta, widePng(2048, 1024))).picture.isNull());
}

struct PlainTileRow
{
    const char* name;
    // Made when the row runs: some are large.
    QByteArray (*meta)();
    QByteArray (*preview)();
    bool namedByMeta;
};

// Null, not just empty, so that tileModel() leaves the entry out.
QByteArray none() { return QByteArray(); }
QByteArray meta() { return kMeta; }

// ArchiveBounds is already a fixture, so the rows come in through WithParamInterface;
// TestWithParam would bring a second Test base.
class PlainTile : public ArchiveBounds, public ::testing::WithParamInterface<PlainTileRow>
{
};

// What is past a bound is never inflated or decoded: the tile stays plain, the rest of it shown.
TEST_P(PlainTile, IsShownWithoutInflatingOrDecodingWhatIsPastItsBound)
{
    const PlainTileRow& row = GetParam();
    // The model is written before measuring starts, so making a large picture does not count.
    const QString path = tileModel(row.meta(), row.preview());
    PeakMemory peak;
    const CWAModelTileContents tile = tileOf(path);
    if (peak.available())
        EXPECT_LT(peak.growthKiB(), kPeakLimitKiB);
    EXPECT_EQ(tile.caption, row.namedByMeta ? "Wall, tall" : "Tall wall");
    EXPECT_EQ(tile.description, row.namedByMeta ? "Two doors" : "");
    EXPECT_TRUE(tile.picture.isNull()) << "the placeholder";
}

// The two rows of too many bytes pad real content with as many spaces as the bound allows, which
// puts them over it by the content's own length. The oversized meta_info.ini still has its names
// at the front, yet the tile falls back to the file name.
INSTANTIATE_TEST_SUITE_P(
    Entries, PlainTile,
    ::testing::Values(
        PlainTileRow{"PreviewOfTooManyPixels", meta, [] { return blackPng(4096, 4096); }, true},
        PlainTileRow{"WidePreviewCountsTwice", meta, [] { return widePng(2048, 1025); }, true},
        PlainTileRow{"PreviewOfTooManyBytes", meta,
                     [] { return spacious(blackPng(8, 8), CWAModelTileContents::kMaxPreviewBytes, ""); }, true},
        PlainTileRow{"PreviewWhoseDataSwellsPastItsHeader", meta, [] { return swellingPng(100, 64 << 20); }, true},
        PlainTileRow{"PreviewThatIsNoPicture", meta, [] { return QByteArray("not a picture"); }, true},
        PlainTileRow{"MetaInfoOfTooManyBytes",
                     [] { return spacious(kMeta, CWAModelTileContents::kMaxMetaInfoBytes, "\n"); }, none, false},
        PlainTileRow{"NeitherEntry", none, none, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
