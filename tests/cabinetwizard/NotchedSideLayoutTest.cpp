// The inch cabinet's notched sides in the layout DXF: each side is cut along its own outline,
// six corners with the toe space's notch, where the layout placed its piece; the cabinet's
// rectangular parts stay their pieces' rectangles. Read back with ezdxf, audit included.

#include "WizardFixture.h"

#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "ScriptedPrompt.h"

#include "DalTestSupport.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/eGrainDirection.h"
#include "optimizer/CuttingRun.h"
#include "optimizer/DXFExporter.h"
#include "optimizer/Zav2UZ.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

constexpr double kToeHeight = 4.0;
// The writer keeps six significant digits: 0.0001 on a sheet of 96 inches.
constexpr double kNear = 0.001;

using Corners = std::set<std::pair<long, long>>;

// Points compared to a thousandth of an inch.
std::pair<long, long> key(double x, double y) { return {std::lround(x / kNear), std::lround(y / kNear)}; }

Corners cornersOf(const QJsonArray& vertices)
{
    Corners corners;
    for (const QJsonValue& v : vertices)
        corners.insert(key(v["x"].toDouble(), v["y"].toDouble()));
    return corners;
}

Corners rectangle(const QRectF& r)
{
    return {key(r.left(), r.top()), key(r.right(), r.top()), key(r.right(), r.bottom()), key(r.left(), r.bottom())};
}

// A rectangle with a notch of that width (along x) and height (along y) out of one corner.
std::vector<Corners> notchedAtEachCorner(const QRectF& r, double w, double h)
{
    std::vector<Corners> shapes;
    const double xs[2] = {r.left(), r.right()};
    const double ys[2] = {r.top(), r.bottom()};
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            Corners shape = rectangle(r);
            shape.erase(key(xs[cx], ys[cy]));
            const double inX = cx == 0 ? xs[0] + w : xs[1] - w;
            const double inY = cy == 0 ? ys[0] + h : ys[1] - h;
            shape.insert(key(inX, ys[cy]));
            shape.insert(key(inX, inY));
            shape.insert(key(xs[cx], inY));
            shapes.push_back(shape);
        }
    return shapes;
}

QJsonObject readBack(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(PV_DXF_READER), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << reader.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object()[path].toObject();
}

class NotchedSideLayout : public WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        CWASettings::instance().setUseMetricUnits(false);
        ASSERT_TRUE(m_producer.setConfigurationPath(dal_test::shareDirectory() + "/addons/pcab/Base cabinet.pcab"));
        m_producer.reAssemblyCabinet();
        settle();
        ASSERT_TRUE(m_producer.lastError().isEmpty()) << m_producer.lastError().toStdString();
        m_cabinet = m_producer.exportCabinet();
        ASSERT_TRUE(m_cabinet);
    }

    void TearDown() override
    {
        CWASettings::instance().setUseMetricUnits(true);
        WizardFixture::TearDown();
    }

    // The cabinet's boards of its carcass thickness, cut on one sheet of 48 x 96 without grain.
    OptimizationResults layout()
    {
        OptimizationGroup group;
        group.sizeId = 1;
        group.stockSize.materialId = 1;
        group.stockSize.width = 48;
        group.stockSize.height = 96;
        group.stockSize.thickness = 0.75;
        group.stockSize.grainDirection = eGrainDirection::eNone;
        int id = -1;
        for (int n = 0; CBoard* board = m_cabinet->getBoardByNumber(n, id); ++n)
            if (std::fabs(board->getBoardSize(board->getBoardThicknessDirection()) - 0.75) < 1e-9)
                group.boards.push_back(board);
        Zav2UZ engine;
        return CuttingRun::run(engine, {group}, 0.125, 0.0);
    }

    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
    std::shared_ptr<CAssembly> m_cabinet;
};

TEST_F(NotchedSideLayout, EachSideIsItsNotchedOutlineWhereTheLayoutPutsItAndTheRestTheirRectangles)
{
    const OptimizationResults results = layout();
    ASSERT_EQ(results.sheetPieces.size(), 1u) << "one sheet takes the carcass";
    DXFExporter exporter;
    exporter.setUnits(eUnits::eImperial);
    const QString file = path("cabinet.dxf");
    ASSERT_TRUE(exporter.process(file, results)) << exporter.getLastError().toStdString();
    const QJsonObject read = readBack(file);
    EXPECT_EQ(read["errors"].toInt(), 0) << "ezdxf's audit";
    const QJsonArray entities = read["entities"].toArray();

    int entity = 0;
    int sides = 0;
    int rectangles = 0;
    for (const COptimizedPiece& piece : results.sheetPieces.front()) {
        ASSERT_LT(entity, entities.size());
        const QJsonArray vertices = entities[entity]["vertices"].toArray();
        entity += 1 + static_cast<int>(piece.holes.size());
        const std::string name = piece.getBoardName();
        if (name != "Left side" && name != "Right side") {
            EXPECT_EQ(cornersOf(vertices), rectangle(piece.rect)) << name << " is its piece's rectangle";
            EXPECT_EQ(vertices.size(), 4) << name;
            rectangles += piece.isBoard;
            continue;
        }
        ++sides;
        EXPECT_EQ(vertices.size(), 6) << name;
        // The notch from the model: its height along the side's height, its depth what the
        // outline keeps of the toe space; the side's height runs along x when its piece is as
        // wide as the side is high.
        double notchDepth = 0.0;
        for (const CControlPoint& p : piece.board->getContourPoints())
            if (std::fabs(p.getLocationX() - kToeHeight) < 1e-9 && p.getLocationY() > 0)
                notchDepth = p.getLocationY();
        ASSERT_GT(notchDepth, 0.0) << name << " has its notch in the model";
        const double height = piece.board->getDimensions().x;
        const bool heightAlongX = std::fabs(piece.rect.width() - height) < kNear;
        const double w = heightAlongX ? kToeHeight : notchDepth;
        const double h = heightAlongX ? notchDepth : kToeHeight;
        const std::vector<Corners> shapes = notchedAtEachCorner(piece.rect, w, h);
        EXPECT_NE(std::find(shapes.begin(), shapes.end(), cornersOf(vertices)), shapes.end())
            << name << " is the piece's rectangle with the " << w << " x " << h << " notch out of a corner, not "
            << QJsonDocument(vertices).toJson(QJsonDocument::Compact).toStdString() << " in " << piece.rect.x()
            << " " << piece.rect.y() << " " << piece.rect.width() << " " << piece.rect.height();
    }
    EXPECT_EQ(sides, 2);
    EXPECT_GT(rectangles, 0) << "the carcass's other parts";
    EXPECT_EQ(entity, entities.size()) << "one outline a piece and a hole, nothing else";
}

} // namespace
