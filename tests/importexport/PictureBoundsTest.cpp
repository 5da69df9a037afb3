// Material pictures of an exchange file are held to the pixels of one picture and of one file:
// a file past either is refused before anything is written, with the reason in the box; one
// within both imports whole.
#include "ExchangeFixture.h"
#include "ProjectFixture.h"

#include "ImportExport/ProjectExportImport.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Utils/EditLimits.h"

#include <QDir>
#include <QImageReader>

#include <algorithm>
#include <vector>

using namespace exchange_test;

namespace {

constexpr int kBoundSide = 4096;
static_assert(static_cast<long long>(kBoundSide) * kBoundSide == EditLimits::kMaxMaterialPicturePixels,
              "the pictures below sit at the bound of one picture");
static_assert(EditLimits::kMaxPicturePixelsPerFile == 4 * EditLimits::kMaxMaterialPicturePixels,
              "four pictures at the bound fill a file");

const QSize kSmall(8, 8);
const QSize kAtTheBound(kBoundSide, kBoundSide);
const QSize kOneOver(kBoundSide + 1, kBoundSide);

// A stored picture of the size: one bit a pixel, so that large ones are quick to make; it
// declares and decodes to its full size all the same.
QByteArray storedPicture(const QSize& size, int shade)
{
    QImage picture(size, QImage::Format_Mono);
    picture.fill(0);
    picture.setPixel(0, 0, 1);
    picture.setPixel(size.width() - 1, size.height() - 1, shade % 2);
    picture.setPixel(shade % size.width(), 0, 1);
    return persistence::encodeImage(picture);
}

struct Pictures
{
    const char* name;
    std::vector<QSize> sizes; // one material, and one board of it, each
    bool imports;
    const char* told; // %1 the row of the first picture
    QSize previews = QSize(); // of the project, its assembly and each board; none when invalid
    bool shared = false;      // every material then takes the first picture
};

class PictureBounds : public ExchangeTest, public ::testing::WithParamInterface<Pictures>
{
protected:
    // The program's export of a project with a board of each of the row's materials, whose
    // pictures in the file are then of the row's sizes. The application keeps none of them.
    QString exportedKitchen()
    {
        persistence_test::ProjectFixture fixture;
        const std::vector<QSize>& sizes = GetParam().sizes;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const int material =
                addPictureMaterial("Wood " + std::to_string(i), picture(qRgb(20 + 30 * int(i), 60, 30)));
            CBoard* board = i == 0 ? fixture.board : persistence_test::addBoard(*fixture.assembly, "Shelf");
            board->setTextureId(material);
        }
        const int stored = saveProject(*fixture.project, addCustomer("Anna"));
        const QString file = filePath("kitchen.db3");
        EXPECT_TRUE(ProjectExportImport::exportProject(file, stored, &application(), m_prompt));
        QDir textures(m_policy.userTextures);
        for (const QString& picture : textures.entryList(QDir::Files))
            textures.remove(picture);
        const QVariant first = valueIn(file, "SELECT min(id) FROM images");
        for (std::size_t i = 0; i < sizes.size(); ++i)
            EXPECT_TRUE(runIn(file, "UPDATE images SET image = ? WHERE id = ?",
                              {storedPicture(sizes[i], int(i)), first.toInt() + int(i)}));
        EXPECT_EQ(valueIn(file, "SELECT count(*) FROM images WHERE image IS NOT NULL").toInt(), int(sizes.size()));
        if (GetParam().shared)
            EXPECT_TRUE(runIn(file, "UPDATE material SET image_id = ?", {first}));
        if (GetParam().previews.isValid()) {
            for (const char* update : {"UPDATE project SET project_preview_image = ?",
                                       "UPDATE assembly SET assembly_preview_image = ?",
                                       "UPDATE board SET board_preview_image = ?"})
                EXPECT_TRUE(runIn(file, update, {storedPicture(GetParam().previews, 1)}));
        }
        m_firstPicture = first.toString();
        return file;
    }

    std::vector<QSize> picturesWritten() const
    {
        std::vector<QSize> sizes;
        QDir textures(m_policy.userTextures);
        for (const QString& picture : textures.entryList(QDir::Files))
            sizes.push_back(QImageReader(textures.filePath(picture)).size());
        return sorted(sizes);
    }

    static std::vector<QSize> sorted(std::vector<QSize> sizes)
    {
        std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) {
            return std::make_pair(a.width(), a.height()) < std::make_pair(b.width(), b.height());
        });
        return sizes;
    }

    QString m_firstPicture;
};

TEST_P(PictureBounds, AFilePastABoundIsRefusedWithItsReasonElseImportsWhole)
{
    const Pictures& row = GetParam();
    const QString file = exportedKitchen();
    const int ben = addCustomer("Ben");
    const std::string before = everyApplicationRow();

    m_prompt.fileToOpen = file;
    m_prompt.answers = {1};
    int project = -1;
    ProjectExportImport::importProject(ben, project, nullptr, m_prompt);

    if (row.imports) {
        ASSERT_EQ(m_prompt.questions.size(), 1u) << (m_prompt.notes.empty() ? "" : m_prompt.notes[0].text.toStdString());
        EXPECT_EQ(value("SELECT count(*) FROM project WHERE customer_info_id = ?", {ben}).toInt(), 1);
        EXPECT_EQ(picturesWritten(), sorted(row.sizes)) << "each picture written whole, as the file has it";
        return;
    }
    EXPECT_TRUE(m_prompt.questions.empty());
    EXPECT_TRUE(everyApplicationRow() == before) << "the application database changed";
    EXPECT_TRUE(picturesWritten().empty()) << "a refused import leaves no picture";
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    const QString told = m_prompt.notes[0].text;
    EXPECT_TRUE(told.startsWith("The file \"kitchen.db3\" cannot be imported: ")) << told.toStdString();
    EXPECT_TRUE(told.contains(QString(row.told).arg(m_firstPicture))) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureBounds,
    ::testing::Values(
        Pictures{"SmallPictures", {kSmall, kSmall, kSmall}, true, ""},
        Pictures{"OneAtTheBound", {kAtTheBound, kSmall, kSmall}, true, ""},
        // What the material dialog takes, with the small previews every export carries.
        Pictures{"FourAtTheBoundWithPreviews",
                 {kAtTheBound, kAtTheBound, kAtTheBound, kAtTheBound},
                 true,
                 "",
                 QSize(256, 256)},
        Pictures{"OneOverTheBound",
                 {kOneOver, kSmall, kSmall},
                 false,
                 "table \"images\", row %1, column \"image\": a picture of 4097 x 4096 pixels, more than the "
                 "16777216 pixels of the largest material picture."},
        Pictures{"MoreThanFourAtTheBound",
                 {kAtTheBound, kAtTheBound, kAtTheBound, kAtTheBound, kSmall},
                 false,
                 "its pictures hold more than the 67108864 pixels one file may bring"},
        // One picture is decoded for each material of it.
        Pictures{"OnePictureAtTheBoundForFiveMaterials",
                 {kAtTheBound, kSmall, kSmall, kSmall, kSmall},
                 false,
                 "its pictures hold more than the 67108864 pixels one file may bring",
                 QSize(),
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The library import checks the same before it writes.
TEST_F(ExchangeTest, ALibraryObjectWithAPicturePastTheBoundIsRefusedWithItsReason)
{
    const QString file = filePath("shelf.db3");
    ASSERT_TRUE(exportExchangeFile(ExchangeKind::Library, file));
    ASSERT_TRUE(runIn(file, "UPDATE images SET image = ?", {storedPicture(kOneOver, 1)}));
    const std::string before = everyApplicationRow();
    QString told;
    EXPECT_FALSE(importExchangeFile(ExchangeKind::Library, file, told));
    EXPECT_TRUE(told.contains("a picture of 4097 x 4096 pixels")) << told.toStdString();
    EXPECT_TRUE(everyApplicationRow() == before) << "the application database changed";
}

} // namespace
