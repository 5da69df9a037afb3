#include "Persistence/Mappers/BoardMapper.h"
#include "Persistence/Mappers/BoardPartMappers.h"
#include "Persistence/Mappers/MaterialMapper.h"
#include "Persistence/Mappers/PixmapBlobCodec.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/Mappers/ProjectMapper.h"
#include "ProjectFixture.h"
#include "Utils/EditLimits.h"

#include "Model/CContouring.h"
#include "Model/CHole.h"
#include "Model/CMaterial.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace persistence;

namespace {

TEST(PixmapCodec, NullStaysNullAndAPictureSurvives)
{
    EXPECT_TRUE(encodePixmap(QPixmap()).isNull());
    EXPECT_TRUE(decodePixmap(QByteArray()).isNull());
    EXPECT_TRUE(decodePixmap(QByteArray("not a picture")).isNull());
    const QPixmap picture = persistence_test::samplePixmap();
    EXPECT_EQ(decodePixmap(encodePixmap(picture)).toImage(), picture.toImage());
    EXPECT_FALSE(PixmapBlobCodec::toVariant(QPixmap()).isValid());
    EXPECT_EQ(PixmapBlobCodec::fromVariant(PixmapBlobCodec::toVariant(picture)).toImage(), picture.toImage());
}

TEST(BoardMapper, AuxiliaryDataIsOneCompactObjectAndLoadingAddsToWhatIsThere)
{
    CBoard board;
    board.addAuxiliaryData("count", QVariant(3));
    board.addAuxiliaryData("label", QVariant(QString("edge")));
    const dal::BoardRow row = toRow(board);
    EXPECT_FALSE(row.auxiliaryData.contains(' '));
    const QJsonObject object = QJsonDocument::fromJson(row.auxiliaryData).object();
    EXPECT_EQ(object.value("count").toInt(), 3);
    EXPECT_EQ(object.value("label").toString(), "edge");

    CBoard loaded;
    loaded.addAuxiliaryData("kept", QVariant(true));
    applyRow(row, loaded);
    EXPECT_EQ(loaded.getAuxiliaryData().size(), 3u);

    dal::BoardRow broken = row;
    broken.auxiliaryData = "{not json";
    CBoard untouched;
    applyRow(broken, untouched);
    EXPECT_TRUE(untouched.getAuxiliaryData().empty());
}

TEST(BoardMapper, PivotAndHandleTravelAsLeftFrontBottom)
{
    CBoard board;
    board.setPivotCoordinates({1.0, 2.0, 3.0});
    board.setRotAngleY(30.7);
    board.setRotAngleX(-0.9);
    const dal::BoardRow row = toRow(board);
    EXPECT_EQ(row.pivotLeft, 2.0);
    EXPECT_EQ(row.pivotFront, 3.0);
    EXPECT_EQ(row.pivotBottom, 1.0);
    EXPECT_EQ(row.rotationY, 30);
    EXPECT_EQ(row.rotationX, 0);
}

TEST(HoleMapper, DepthIsStoredTwiceAndReadFromHoleDepth)
{
    CHole hole;
    hole.setDimensions({4.0, 5.0, 12.0});
    dal::HoleRow row = toRow(hole);
    EXPECT_EQ(row.depth, 12.0);
    EXPECT_EQ(row.front, 12.0);
    row.front = 99.0;
    CHole loaded;
    applyRow(row, loaded);
    EXPECT_EQ(loaded.getDimensions().z, 12.0);
}

TEST(ProjectMapper, MissingLastActivityFallsBackToTheStartDay)
{
    dal::ProjectRow row;
    row.startDate = QDate(2025, 7, 1);
    CProject project;
    applyRow(row, project);
    EXPECT_EQ(project.getLastActivityTimestamp(), QDate(2025, 7, 1).startOfDay());
}

// A preview read from the database is decoded only within a preview's bound, whatever kind holds
// it; a material's picture keeps its own.
TEST(PreviewMappers, APreviewPastItsBoundReadsAsNoPicture)
{
    const auto mono = [](int width, int height) {
        QImage picture(width, height, QImage::Format_Mono);
        picture.fill(0);
        return encodeImage(picture);
    };
    const int side = EditLimits::kMaxPreviewSide;
    for (const bool past : {false, true}) {
        SCOPED_TRACE(past ? "one column past the bound" : "at the bound");
        const QByteArray stored = mono(side + (past ? 1 : 0), side);
        dal::ProjectRow projectRow;
        projectRow.previewImage = stored;
        CProject project;
        applyRow(projectRow, project);
        EXPECT_EQ(project.getPreviewImage().isNull(), past);
        dal::BoardRow boardRow = toRow(CBoard());
        boardRow.previewImage = stored;
        CBoard board;
        applyRow(boardRow, board);
        EXPECT_EQ(board.getPreviewImage().isNull(), past);
    }
    EXPECT_FALSE(decodeImage(mono(side + 1, side)).isNull()) << "a picture of no kind keeps the side limit only";
}

TEST(MaterialMapper, OpacityIsAPercentageAndUnknownGrainReadsAsNone)
{
    CMaterial material;
    material.setOpacity(0.35);
    material.setUnits(eUnits::eImperial);
    const dal::MaterialRow row = toRow(material);
    EXPECT_DOUBLE_EQ(row.opacity, 35.0);
    EXPECT_TRUE(row.imperialUnits);

    const std::vector<std::pair<int, int>> grains = {{0, 0}, {2, 2}, {3, 0}, {5, 0}, {-1, 0}};
    for (const auto& [storedGrain, loadedGrain] : grains) {
        dal::MaterialRow stored = row;
        stored.grainDirection = storedGrain;
        CMaterial loaded;
        applyRow(stored, loaded);
        EXPECT_EQ(loaded.grainDirection(), loadedGrain) << storedGrain;
        EXPECT_DOUBLE_EQ(loaded.getOpacity(), 0.35);
        EXPECT_EQ(loaded.units(), eUnits::eImperial);
    }
}

} // namespace
