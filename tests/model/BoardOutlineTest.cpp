#include "BoardFixture.h"
#include "TestPrinters.h"

#include "Model/IModelEnvironment.h"
#include "Model/ModelEnvironment.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<std::string> g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages.push_back(text.toStdString());
}

// Captures the Qt log lines written while it lives.
struct LogCapture
{
    QtMessageHandler previous;
    LogCapture() : previous(qInstallMessageHandler(collect)) { g_messages.clear(); }
    ~LogCapture() { qInstallMessageHandler(previous); }
};

struct Units : IModelEnvironment
{
    int units;
    explicit Units(int u) : units(u) { ModelEnvironment::install(this); }
    ~Units() override { ModelEnvironment::install(nullptr); }
    int currentUnits() const override { return units; }
    const IMaterial* getTexture(int) const override { return nullptr; }
};

// A board as loading leaves it before the repair: control points with database ids
// 1..pointCount, edges inserted in row order with their stored point ids and indexes.
struct LoadedBoard
{
    CBoard board;

    LoadedBoard(int pointCount, const std::vector<std::array<int, 3>>& edges)
    {
        board.clearEdges();
        board.controlPoints().clear();
        for (int id = 1; id <= pointCount; ++id) {
            auto* point = new CControlPoint(id, 0);
            point->setId(id);
            board.insertControlPoint(point);
        }
        for (const auto& e : edges) {
            auto* edge = new CEdge;
            edge->setStartPointId(e[0]);
            edge->setEndPointId(e[1]);
            edge->setIndex(e[2]);
            board.edges().insert(std::unique_ptr<IEdge>(edge), -1);
        }
        board.setName("B");
    }

    std::vector<int> liveEdgeIds() const
    {
        std::vector<int> ids;
        for (const auto& entry : board.edges().liveElements())
            ids.push_back(entry.first);
        return ids;
    }

    std::vector<int> livePointIds() const
    {
        std::vector<int> ids;
        for (const auto& entry : board.controlPoints().liveElements())
            ids.push_back(entry.second->getId());
        return ids;
    }
};

} // namespace

TEST(BoardOutline, DefaultBoardIsAUnitSquareClosedInOrder)
{
    for (const int units : {-1, 0, 1}) {
        Units environment(units);
        CBoard board;
        SCOPED_TRACE(units);
        EXPECT_EQ(board.isFractional(), units == 1);
        EXPECT_EQ(board.getDimensions(), (geometry::Vec3{1, 1, 1}));
        ASSERT_EQ(board.controlPoints().size(), 4);
        const double expected[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            const CControlPoint* start = board.getContourPointByIndex(i);
            EXPECT_EQ(start->getLocationX(), expected[i][0]);
            EXPECT_EQ(start->getLocationY(), expected[i][1]);
            EXPECT_EQ(board.getEdgeByIndex(i)->endPoint(), board.getContourPointByIndex((i + 1) % 4));
            EXPECT_EQ(board.getEdgeByIndex(i)->getParent(), &board);
        }
        EXPECT_EQ(board.getContourPointByIndex(4), nullptr);
        EXPECT_EQ(board.surfaces().size(), 2);
        EXPECT_EQ(board.getSlantingData(), nullptr);
        EXPECT_FALSE(board.isShaped());
        EXPECT_EQ(board.getTable(), eBoardTable);
    }
}

struct RepairCase
{
    const char* name;
    int points;
    std::vector<std::array<int, 3>> edges; // start id, end id, stored index
    bool loads;
    std::vector<int> keptEdges;            // model ids, in outline order
    std::vector<int> keptPoints;           // database ids
    std::vector<std::string> messages;
};

class OutlineRepair : public testing::TestWithParam<RepairCase>
{
};

TEST_P(OutlineRepair, KeepsTheLongestClosedChain)
{
    const RepairCase& c = GetParam();
    LoadedBoard loaded(c.points, c.edges);
    LogCapture log;
    ASSERT_EQ(loaded.board.filterEdges(loaded.board), c.loads);
    if (c.loads) {
        loaded.board.filterControlPoints(loaded.board, loaded.board);
        loaded.board.placeEdgesInOutlineOrder();
        std::vector<int> order;
        for (int i = 0; i < loaded.board.edgeOrderCount(); ++i) {
            order.push_back(loaded.board.getEdgeByIndex(i)->modelId());
            EXPECT_EQ(loaded.board.getEdgeByIndex(i)->getIndex(), i);
            EXPECT_EQ(loaded.board.getEdgeByIndex(i)->startPoint()->getId(),
                      loaded.board.getEdgeByIndex(i)->getStartPointId());
        }
        EXPECT_EQ(order, c.keptEdges);
        EXPECT_EQ(loaded.livePointIds(), c.keptPoints);
        EXPECT_EQ(loaded.board.getCurrentEdgeIndex(), -1);
        const auto deletedEdges = loaded.board.edges().unsavedDeletedElements().size();
        EXPECT_EQ(deletedEdges, c.edges.size() - c.keptEdges.size());
    }
    EXPECT_EQ(g_messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineRepair,
    testing::Values(
        RepairCase{"closed square stays with its indexes", 4,
                   {{1, 2, 0}, {2, 3, 1}, {3, 4, 2}, {4, 1, 3}}, true, {0, 1, 2, 3}, {1, 2, 3, 4}, {}},
        RepairCase{"stored order is kept when it is a permutation", 4,
                   {{3, 4, 2}, {1, 2, 0}, {4, 1, 3}, {2, 3, 1}}, true, {1, 3, 0, 2}, {1, 2, 3, 4}, {}},
        RepairCase{"square plus a stray two-edge loop", 6,
                   {{1, 2, 0}, {5, 6, 4}, {2, 3, 1}, {3, 4, 2}, {6, 5, 5}, {4, 1, 3}},
                   true, {0, 2, 3, 5}, {1, 2, 3, 4},
                   {"Board 'B' :  re-arrange board edges", "Board 'B' :  remove unused control points"}},
        RepairCase{"a broken chain is dropped, the closed rest kept", 7,
                   {{5, 6, 0}, {6, 7, 1}, {1, 2, 2}, {2, 3, 3}, {3, 1, 4}},
                   true, {2, 3, 4}, {1, 2, 3},
                   {"Board 'B' :  discard a broken edge contour", "Board 'B' :  re-arrange board edges",
                    "Board 'B' :  remove unused control points"}},
        RepairCase{"nothing closed fails the load", 4, {{1, 2, 0}, {2, 3, 1}, {3, 4, 2}}, false, {}, {},
                   {"Board 'B' :  discard a broken edge contour", "Board 'B' :  there are no valid edge contours"}},
        RepairCase{"no edges at all", 0, {}, false, {}, {}, {"Board 'B' :  there are no valid edge contours"}},
        RepairCase{"stored index out of range falls back to the chain", 4,
                   {{1, 2, 0}, {2, 3, 7}, {3, 4, 2}, {4, 1, 3}}, true, {0, 1, 2, 3}, {1, 2, 3, 4},
                   {"Board 'B' :  invalid stored edge indexes, edges taken in outline order"}},
        RepairCase{"repeated stored index falls back to the chain", 4,
                   {{3, 4, 0}, {1, 2, 0}, {4, 1, 1}, {2, 3, 1}}, true, {1, 3, 0, 2}, {1, 2, 3, 4},
                   {"Board 'B' :  invalid stored edge indexes, edges taken in outline order"}},
        RepairCase{"negative stored index falls back to the chain", 3,
                   {{1, 2, -1}, {2, 3, 1}, {3, 1, 2}}, true, {0, 1, 2}, {1, 2, 3},
                   {"Board 'B' :  invalid stored edge indexes, edges taken in outline order"}}),
    [](const testing::TestParamInfo<RepairCase>& info) { return "case" + std::to_string(info.index); });

TEST(BoardOutline, ShapedWhenThePointsLeaveThePlainRectangle)
{
    struct Case
    {
        double dx;
        bool spline;
        bool extraPoint;
        bool shaped;
    };
    for (const Case& c : {Case{0.0009, false, false, false}, Case{0.0011, false, false, true},
                          Case{0.0, true, false, true}, Case{0.0, false, true, true}}) {
        CBoard board;
        board.setDimensions({0.75, 20, 30});
        int id = -1;
        const double corners[4][2] = {{0, 0}, {20, 0}, {20, 30}, {0, 30}};
        for (int n = 0; n < 4; ++n) {
            CControlPoint* p = board.getControlPointByNumber(n, id);
            p->setLocationX(corners[n][0] + c.dx);
            p->setLocationY(corners[n][1] - c.dx);
        }
        board.getControlPointByNumber(1, id)->setIsPrevSpline(c.spline);
        if (c.extraPoint)
            board.insertControlPoint(new CControlPoint(10, 0));
        EXPECT_EQ(board.isShaped(), c.shaped) << c.dx << " " << c.spline << " " << c.extraPoint;
    }
}

TEST(BoardOutline, BoundingRectangleAndIndexQueries)
{
    RealisticBoard fixture;
    const auto rect = fixture.board->getBoundingRectangle();
    EXPECT_EQ(rect.first, Ogre::Vector2(0, 0));
    EXPECT_EQ(rect.second, Ogre::Vector2(600, 300));

    CBoard other;
    EXPECT_EQ(fixture.board->getEdgeIndex(fixture.board->getEdgeByIndex(2)), 2);
    CEdge stranger;
    stranger.setModelId(42);
    EXPECT_EQ(fixture.board->getEdgeIndex(&stranger), -1);

    CBoard empty(other);
    EXPECT_EQ(empty.getBoundingRectangle().second, Ogre::Vector2(0, 0));

    // Emptying the edge collection alone leaves no dangling outline entries behind.
    other.edges().clear();
    EXPECT_EQ(other.getEdgeByIndex(0), nullptr);
    EXPECT_EQ(other.getContourPointByIndex(0), nullptr);
    EXPECT_FALSE(other.hasJoinery());
}

TEST(BoardOutline, ContourPointsCopyOutAndBack)
{
    RealisticBoard fixture;
    std::vector<CControlPoint> points = fixture.board->getContourPoints();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(points[2].getIsSpline());
    points[0].setLocationX(-5);
    points.emplace_back(1, 1);
    fixture.board->updateDefaultContourPointsLocation(points);
    EXPECT_EQ(fixture.board->getContourPointByIndex(0)->getLocationX(), -5);
    EXPECT_EQ(fixture.board->controlPoints().size(), 4);
}
