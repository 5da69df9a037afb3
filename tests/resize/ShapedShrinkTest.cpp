// A shrink across a shaped board: what lies beyond the cutting plane moves by the amount, what
// lies before it stays, so a notch keeps square sides and a curve keeps its form. Read back from
// the saved rows with the sqlite3 program.

#include "BoxProject.h"
#include "../commands/ProjectDatabase.h"

#include "Model/CControlPoint.h"
#include "Model/CEdge.h"

#include <QProcess>

namespace {

// Front edge (y 0) of a shelf 564 wide and 540 deep, with a notch 80 deep from 200 to 400, and
// a back edge that curves up from the right back corner.
struct Corner
{
    double x, y;
};
const Corner kNotch[] = {{200, 0}, {200, 80}, {400, 80}, {400, 0}};

class ShapedShrink : public BoxProject
{
protected:
    void SetUp() override
    {
        BoxProject::SetUp();
        ASSERT_TRUE(database.ready());
        model()->getCurrentProject()->setProjectDimension({3000, 3000, 3000});
        box->setDimensions({720, 600, 560});
        shelf = addBoard("Shelf", eHeight, {18, 564, 540}, {300, 18, 0});
        notch(*shelf);
        curveBack(*shelf);
        shelf->setId(0);
        for (const auto& entry : shelf->controlPoints().liveElements())
            static_cast<CControlPoint*>(entry.second.get())->setId(0);
        for (const auto& entry : shelf->edges().liveElements())
            static_cast<CEdge*>(entry.second.get())->setId(0);
    }

    // Edge 0 runs from (0,0) to (564,0); the notch's four corners go between.
    static void notch(CBoard& board)
    {
        CEdge* front = board.getEdgeByIndex(0);
        CControlPoint* end = front->endPoint();
        int position = 1;
        CEdge* edge = front;
        for (const Corner& corner : kNotch) {
            auto* point = new CControlPoint(corner.x, corner.y);
            board.insertControlPoint(point);
            edge->setEndPoint(point);
            edge = new CEdge;
            edge->setStartPoint(point);
            board.insertEdge(edge, position++);
        }
        edge->setEndPoint(end);
        for (int index = 0; index < board.edgeOrderCount(); ++index)
            board.getEdgeByIndex(index)->setIndex(index);
    }

    static void curveBack(CBoard& board)
    {
        CControlPoint* rightBack = board.getContourPointByIndex(6);
        CControlPoint* leftBack = board.getContourPointByIndex(7);
        rightBack->setIsSpline(true);
        rightBack->setTangent2X(450);
        rightBack->setTangent2Y(600);
        leftBack->setIsPrevSpline(true);
        leftBack->setTangent1X(100);
        leftBack->setTangent1Y(600);
    }

    // The shelf's control points as sqlite3 prints them: x|y|t1x|t1y|t2x|t2y, in row order.
    std::string storedPoints() const
    {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {QStringLiteral("-readonly"), database.path(),
                      QStringLiteral("SELECT control_point_location_x, control_point_location_y, "
                                     "control_point_tangent1_x, control_point_tangent1_y, "
                                     "control_point_tangent2_x, control_point_tangent2_y FROM control_point "
                                     "JOIN board USING (board_id) WHERE board_board_name = 'Shelf' "
                                     "ORDER BY control_point_id")});
        sqlite.waitForFinished();
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().toStdString();
    }

    ProjectDatabase database;
    CBoard* shelf = nullptr;
};

TEST_F(ShapedShrink, PointsBeyondThePlaneMoveByTheAmountAndTheRestStay)
{
    manager->toggleShrinkStretch(true);
    manager->setPlaneOrientation(eWidth);
    // 300 into the shelf, between the notch's sides.
    manager->updatePlanePos(eWidth, 318);
    ASSERT_TRUE(manager->shrinkEntity(true, -100, false));
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 464);
    ASSERT_TRUE(controller->saveModel());

    EXPECT_EQ(storedPoints(), "0.0|0.0|0.0|0.0|0.0|0.0\n"
                              "464.0|0.0|0.0|0.0|0.0|0.0\n"
                              "464.0|540.0|0.0|0.0|350.0|600.0\n"
                              "0.0|540.0|100.0|600.0|0.0|0.0\n"
                              "200.0|0.0|0.0|0.0|0.0|0.0\n"
                              "200.0|80.0|0.0|0.0|0.0|0.0\n"
                              "300.0|80.0|0.0|0.0|0.0|0.0\n"
                              "300.0|0.0|0.0|0.0|0.0|0.0")
        << "the notch from 200 to 300 with square sides, the far end and the curve's far handle 100 nearer";
}

} // namespace
