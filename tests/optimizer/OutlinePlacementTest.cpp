// A shaped board's cut outline lands on its piece as its holes do: the same turn and mirror for
// every point, so that what the DXF cuts and what it drills stay where the board has them. A
// rectangular board gives no outline of its own (the piece's rectangle is it).

#include "ResultsFixture.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CControlPoint.h"
#include "Model/CEdge.h"
#include "optimizer/COptimizedPiece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaterialId = 5;

geometry::Vec3 sizeFor(eDimensionNames thickness)
{
    switch (thickness) {
    case eHeight: return {18, 600, 400};
    case eWidth: return {600, 18, 400};
    default: return {600, 400, 18};
    }
}

// Cuts a 100 x 50 notch out of the outline's corner at the plane's origin: six corners.
void notch(CBoard& board)
{
    CEdge* edge = board.getEdgeByIndex(0);
    CControlPoint* next = edge->endPoint();
    edge->startPoint()->setLocationY(50);
    int position = 1;
    for (const auto& corner : {std::pair{100.0, 50.0}, std::pair{100.0, 0.0}}) {
        auto* point = new CControlPoint(corner.first, corner.second);
        board.insertControlPoint(point);
        edge->setEndPoint(point);
        edge = new CEdge;
        edge->setStartPoint(point);
        board.insertEdge(edge, position++);
    }
    edge->setEndPoint(next);
    for (int index = 0; index < board.edgeOrderCount(); ++index)
        board.getEdgeByIndex(index)->setIndex(index);
}

struct OutlineCase
{
    const char* label;
    eDimensionNames thickness;
    eDimensionNames grain;
    int materialGrain;
    // The piece's rectangle as the engine places it (along the sheet's grain, where it has one),
    // and the face up.
    double w;
    double h;
    int upFace;
};

class OutlinePlacement : public ::testing::TestWithParam<OutlineCase>
{
};

TEST_P(OutlinePlacement, MapsTheOutlineAsItsHolesAndFillsThePiece)
{
    const OutlineCase& c = GetParam();
    TestMaterials materials;
    materials.add(kMaterialId, 1, c.materialGrain);
    std::unique_ptr<CBoard> board = makeBoard("Side", c.thickness, c.grain, sizeFor(c.thickness), kMaterialId);
    notch(*board);
    ASSERT_TRUE(board->isShaped());
    CHole* hole = drill(*board, c.upFace, makeHole(eRectangularHole, {10, 20, 0}, {30, 40, 5}));
    COptimizedPiece piece(board.get(), nullptr, false);
    piece.rect = QRectF(0, 0, c.w, c.h);
    piece.lengthAcross = false;
    piece.rotated = !(c.w == piece.width2D && c.h == piece.length2D);
    piece.surfaceIndex = c.upFace;
    piece.updateOutline();
    COptimizedPiece::Hole drilled;
    ASSERT_TRUE(piece.makeHolePiece(*hole, c.upFace, drilled));

    const std::vector<geometry::Vec2> inPlane = board->cutOutline(0);
    ASSERT_EQ(piece.outline.size(), 6u);
    ASSERT_EQ(inPlane.size(), 6u);
    double left = c.w, right = 0, bottom = c.h, top = 0;
    for (const QPointF& p : piece.outline) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    EXPECT_EQ((std::vector<double>{left, bottom, right, top}), (std::vector<double>{0, 0, c.w, c.h}))
        << "the outline fills the piece's rectangle";
    // A hole keeps its x along the outline's y: its centre in the plane.
    const QPointF centre(20 + 40 / 2.0, 10 + 30 / 2.0);
    for (std::size_t i = 0; i < inPlane.size(); ++i) {
        const QPointF fromCentre = QPointF(inPlane[i].x, inPlane[i].y) - centre;
        const QPointF onPiece = piece.outline[i] - drilled.rect.center();
        EXPECT_NEAR(std::hypot(onPiece.x(), onPiece.y()), std::hypot(fromCentre.x(), fromCentre.y()), 1e-6)
            << "corner " << i << " keeps its distance from the hole";
    }
    // Mirrored or not as the hole is: the outline's turn (its signed area) shows the face.
    double area = 0;
    for (std::size_t i = 0; i < piece.outline.size(); ++i) {
        const QPointF& a = piece.outline[i];
        const QPointF& b = piece.outline[(i + 1) % piece.outline.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    EXPECT_NEAR(std::fabs(area) / 2, 600.0 * 400 - 100 * 50, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, OutlinePlacement,
    ::testing::Values(OutlineCase{"EdgeThickFitted", eHeight, eWidth, 0, 400, 600, 0},
                      OutlineCase{"EdgeThickTurned", eHeight, eWidth, 0, 600, 400, 0},
                      OutlineCase{"EdgeThickLowerFaceUp", eHeight, eWidth, 0, 400, 600, 1},
                      OutlineCase{"WidthThickStockGrainLength", eWidth, eHeight, 2, 400, 600, 1},
                      OutlineCase{"WidthThickUpperFaceUp", eWidth, eHeight, 2, 400, 600, 0},
                      OutlineCase{"WidthThickTurned", eWidth, eHeight, 0, 600, 400, 0},
                      OutlineCase{"FlatFitted", eDepth, eHeight, 0, 400, 600, 0},
                      OutlineCase{"FlatTurned", eDepth, eHeight, 0, 600, 400, 0},
                      OutlineCase{"FlatLowerFaceUp", eDepth, eHeight, 0, 400, 600, 1}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.label); });

TEST(OutlinePlacement, ARectangularBoardHasNoOutlineOfItsOwnAndACurveIsSampled)
{
    TestMaterials materials;
    std::unique_ptr<CBoard> plain = makeBoard("Top", eDepth, eHeight, {600, 400, 18});
    COptimizedPiece flat(plain.get(), nullptr, false);
    flat.rect = QRectF(0, 0, 400, 600);
    flat.updateOutline();
    EXPECT_TRUE(flat.outline.empty()) << "the piece's rectangle is its outline";

    // The edge from the second corner to the third bulges out: sixteen steps along it.
    std::unique_ptr<CBoard> arched = makeBoard("Arch", eDepth, eHeight, {600, 400, 18});
    CControlPoint* from = arched->getContourPointByIndex(1);
    CControlPoint* to = arched->getContourPointByIndex(2);
    from->setIsSpline(true);
    to->setIsPrevSpline(true);
    from->setTangent2X(from->getLocationX() + 50);
    from->setTangent2Y(from->getLocationY() + 100);
    to->setTangent1X(to->getLocationX() + 50);
    to->setTangent1Y(to->getLocationY() - 100);
    COptimizedPiece curved(arched.get(), nullptr, false);
    curved.rect = QRectF(0, 0, 400, 600);
    curved.updateOutline();
    EXPECT_EQ(curved.outline.size(), 4u + 15u);
}

} // namespace
