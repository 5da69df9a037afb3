// A part's cut and nominal sizes on a layouts page name its sides in one order, the order in
// which the piece lies on the sheet, however the engine turned it.

#include "Model/CBoard.h"
#include "optimizer/OptimizationResults.h"
#include "ui/optimized-layouts-report/LayoutPageTexts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Lying
{
    const char* name;
    // The sides handed to the engine put the face length across the sheet; the engine turned it.
    bool lengthAcross;
    bool rotated;
    double w;
    double h;
    const char* sizes;
};

class PartSizes : public ::testing::TestWithParam<Lying>
{
};

TEST_P(PartSizes, CutAndNominalNameTheSidesInTheOrderThePieceLies)
{
    const Lying& row = GetParam();
    // 600 along its grain (its height), 400 across.
    auto board = std::make_unique<CBoard>();
    board->setName("Door");
    board->setBoardThicknessDirection(eDepth);
    board->setBoardGrainDirection(eHeight);
    board->setDimensions({600, 400, 18});
    COptimizedPiece piece(board.get(), nullptr, row.rotated);
    ASSERT_EQ(piece.width2D, 400);
    ASSERT_EQ(piece.length2D, 600);
    piece.lengthAcross = row.lengthAcross;
    piece.rect = QRectF(10, 10, row.w, row.h);
    piece.partNumber = 1;
    OptimizationResults results;
    results.sheetPieces = {{piece}};
    const QVector<QStringList> rows = LayoutPageTexts::partRows(results, 0, true);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at(4), row.sizes) << "cut size";
    EXPECT_EQ(rows[0].at(5), row.sizes) << "nominal size";
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, PartSizes,
    ::testing::Values(Lying{"WidthAcross", false, false, 400, 600, "400 x 600"},
                      Lying{"WidthAcrossTurned", false, true, 600, 400, "600 x 400"},
                      Lying{"LengthAcross", true, false, 600, 400, "600 x 400"},
                      Lying{"LengthAcrossTurned", true, true, 400, 600, "400 x 600"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
