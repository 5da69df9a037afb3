// A shaped board's cut outline lands on its piece as its holes do: the same turn and mirror for
// every point, so that what the DXF cuts and what it drills stay where the board has them. A
// rectangular board gives no outline of its own (the piece's rectangle is it).

#include "ResultsFixture.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CControlPoint.h"
#include "Model/CEdge.h"
#include "Model/eGrainDirection.h"
#include "optimizer/COptimizedPiece.h"
#include "optimizer/DXFExporter.h"
#include "optimizer/OptimizationResults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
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

// One way the layout can give a board: the sheet's grain, the engine's turn, the board's
// thickness axis, its grain along the outline's x or y, and the face up.
using LayoutCase = std::tuple<int, bool, eDimensionNames, bool, int>;

eDimensionNames grainFor(eDimensionNames thickness, bool alongOutlineX)
{
    switch (thickness) {
    case eHeight: return alongOutlineX ? eWidth : eDepth;
    case eWidth: return alongOutlineX ? eHeight : eDepth;
    default: return alongOutlineX ? eWidth : eHeight;
    }
}

// The face as one looks at it, as the hole panel types a hole's place on it: B to the right
// from its left edge, A up from its bottom edge, from the hole's first coordinate x0 and its
// second x1 (the outline's y and x).
QPointF faceView(eDimensionNames thickness, int face, const geometry::Vec3& size, double x0, double x1)
{
    switch (thickness) {
    case eDepth: return face == 0 ? QPointF(x1, x0) : QPointF(size.y - x1, x0);
    case eHeight: return face == 0 ? QPointF(x1, size.z - x0) : QPointF(x1, x0);
    default: return face == 0 ? QPointF(size.z - x0, x1) : QPointF(x0, x1);
    }
}

// The face's extent along B and along A.
QSizeF faceExtent(eDimensionNames thickness, const geometry::Vec3& size)
{
    switch (thickness) {
    case eDepth: return {size.y, size.x};
    case eHeight: return {size.y, size.z};
    default: return {size.z, size.x};
    }
}

// A point of the face view turned that many quarters to the left on a piece at the origin.
QPointF quarterTurns(const QPointF& p, const QSizeF& extent, int turns)
{
    switch (turns % 4) {
    case 1: return {extent.height() - p.y(), p.x()};
    case 2: return {extent.width() - p.x(), extent.height() - p.y()};
    case 3: return {p.y(), extent.width() - p.x()};
    default: return p;
    }
}

bool near(const QPointF& a, const QPointF& b) { return std::fabs(a.x() - b.x()) < 0.01 && std::fabs(a.y() - b.y()) < 0.01; }

bool samePoints(std::vector<QPointF> expected, std::vector<QPointF> found)
{
    for (const QPointF& p : expected) {
        const auto at = std::find_if(found.begin(), found.end(), [&p](const QPointF& q) { return near(p, q); });
        if (at == found.end())
            return false;
        found.erase(at);
    }
    return found.empty();
}

std::vector<QPointF> verticesOf(const QJsonObject& polyline)
{
    std::vector<QPointF> points;
    for (const QJsonValue& v : polyline["vertices"].toArray())
        points.emplace_back(v["x"].toDouble(), v["y"].toDouble());
    return points;
}

std::string text(const std::vector<QPointF>& points)
{
    std::string out;
    for (const QPointF& p : points)
        out += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") ";
    return out;
}

// Every way the layout can lay a notched board with an off-centre hole: its DXF outline and
// hole are the board's, as its up face shows them from above, turned as the piece lies on the
// sheet and never mirrored. The expected places are read from the hole panel's face values
// alone; lengths in millimetres.
TEST(OutlinePlacement, EveryWayALayoutLaysABoardItsDxfShowsTheUpFaceAsTheBoardHasIt)
{
    constexpr double kPieceX = 30, kPieceY = 70;
    // 40 across x1 (the outline's x) from 60, 30 across x0 from 120: clear of the notch.
    const geometry::Vec3 holeAt{120, 60, 0}, holeSize{30, 40, 5};
    TestMaterials materials;
    materials.add(kMaterialId, 1, 0);
    std::vector<LayoutCase> cases;
    for (int stockGrain : {int(eGrainDirection::eNone), int(eGrainDirection::eLength), int(eGrainDirection::eWidth)})
        for (bool turned : {false, true})
            for (eDimensionNames thickness : {eHeight, eWidth, eDepth})
                for (bool grainAlongX : {true, false})
                    for (int face : {0, 1})
                        cases.emplace_back(stockGrain, turned, thickness, grainAlongX, face);

    std::vector<std::unique_ptr<CBoard>> boards;
    OptimizationResults results;
    for (const auto& [stockGrain, turned, thickness, grainAlongX, face] : cases) {
        boards.push_back(makeBoard("Side", thickness, grainFor(thickness, grainAlongX), sizeFor(thickness), kMaterialId));
        CBoard& board = *boards.back();
        notch(board);
        drill(board, face, makeHole(eRectangularHole, holeAt, holeSize));
        // As the run lays it: the face length first across a sheet not grained along its length.
        COptimizedPiece piece(&board, nullptr, turned);
        piece.lengthAcross = stockGrain != eGrainDirection::eLength;
        QSizeF sides = piece.lengthAcross ? QSizeF(piece.length2D, piece.width2D) : QSizeF(piece.width2D, piece.length2D);
        if (turned)
            sides.transpose();
        piece.rect = QRectF(QPointF(kPieceX, kPieceY), sides);
        piece.surfaceIndex = face;
        piece.updateHoles();
        piece.updateOutline();
        results.sheetSizes.emplace_back(2800, 2070);
        results.sheetPieces.push_back({piece});
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DXFExporter exporter;
    ASSERT_TRUE(exporter.process(folder.filePath("cut.dxf"), results));
    QStringList paths;
    for (std::size_t k = 0; k < cases.size(); ++k)
        paths << folder.filePath(QStringLiteral("cut_sheet%1.dxf").arg(k + 1));
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(PV_DXF_READER)} + paths);
    ASSERT_TRUE(reader.waitForFinished(60000) && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
    const QJsonObject files = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();

    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto& [stockGrain, turned, thickness, grainAlongX, face] = cases[k];
        SCOPED_TRACE(::testing::Message() << "sheet grain " << stockGrain << (turned ? ", turned" : "") << ", thick along "
                                          << thickness << ", grain along the outline's " << (grainAlongX ? "x" : "y")
                                          << ", face " << face << " up");
        const geometry::Vec3 size = sizeFor(thickness);
        const QSizeF extent = faceExtent(thickness, size);
        const QRectF piece = results.sheetPieces[k][0].rect;
        const QJsonArray entities = files[paths[int(k)]].toObject()["entities"].toArray();
        ASSERT_EQ(entities.size(), 2);
        const std::vector<QPointF> outline = verticesOf(entities[0].toObject());
        const std::vector<QPointF> hole = verticesOf(entities[1].toObject());
        for (const QPointF& p : hole)
            EXPECT_TRUE(piece.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p)) << "the hole lies inside its piece";

        bool placed = false;
        for (int turns = 0; turns < 4 && !placed; ++turns) {
            const QSizeF onSheet = turns % 2 ? extent.transposed() : extent;
            if (!near(QPointF(onSheet.width(), onSheet.height()), QPointF(piece.width(), piece.height())))
                continue;
            auto onPiece = [&](double x0, double x1) {
                return quarterTurns(faceView(thickness, face, size, x0, x1), extent, turns) + piece.topLeft();
            };
            std::vector<QPointF> expectedOutline;
            for (const geometry::Vec2& corner : boards[k]->cutOutline(0))
                expectedOutline.push_back(onPiece(corner.y, corner.x));
            std::vector<QPointF> expectedHole;
            for (const auto& [dx0, dx1] : {std::pair{0.0, 0.0}, {holeSize.x, 0.0}, {holeSize.x, holeSize.y}, {0.0, holeSize.y}})
                expectedHole.push_back(onPiece(holeAt.x + dx0, holeAt.y + dx1));
            placed = samePoints(expectedOutline, outline) && samePoints(expectedHole, hole);
        }
        EXPECT_TRUE(placed) << "outline " << text(outline) << "hole " << text(hole);
    }
}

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
