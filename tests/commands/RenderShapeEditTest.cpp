// The records a render board writes for its outline edits, carried out on the model by the
// change-shape command: model and render outline must agree after the edit and after undo.

#include "ShownBoardFixture.h"

#include "commands/CChangeShapeCommand.h"

#include <functional>
#include <iomanip>
#include <sstream>

namespace {

std::string num(double value)
{
    std::ostringstream out;
    out << std::setprecision(7) << value;
    return out.str();
}

std::string pointText(double x, double y, bool arriving, double t1x, double t1y, bool leaving, double t2x,
                      double t2y)
{
    std::string text = num(x) + "," + num(y);
    if (arriving)
        text += " <" + num(t1x) + "," + num(t1y);
    if (leaving)
        text += " >" + num(t2x) + "," + num(t2y);
    return text + "; ";
}

// In outline order: point i starts edge i.
std::string modelOutline(const CBoard& board)
{
    std::string text;
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        const CControlPoint& p = *board.getContourPointByIndex(i);
        text += pointText(p.getLocationX(), p.getLocationY(), p.getIsPrevSpline(), p.getTangent1X(), p.getTangent1Y(),
                          p.getIsSpline(), p.getTangent2X(), p.getTangent2Y());
    }
    return text;
}

std::string renderOutline(const render::Board& board)
{
    std::string text;
    for (const auto& p : board.outline().controlPoints)
        text += pointText(p->location.x, p->location.y, p->arrivesCurved(), p->tangent1.x, p->tangent1.y,
                          p->leavesCurved(), p->tangent2.x, p->tangent2.y);
    return text;
}

struct ShapeEditRow
{
    const char* name;
    std::function<BoardActionData(render::Board&)> edit;
};

const Ogre::Vector2 kIncoming(-5, 40);
const Ogre::Vector2 kOutgoing(-5, 10);

const ShapeEditRow kShapeEdits[] = {
    {"InsertPoint", [](render::Board& b) { return b.insertPoint(1, {50, 0}); }},
    {"InsertPointIntoACurve", [](render::Board& b) { return b.insertPoint(3, {50, 55}); }},
    {"InsertCurvePoint", [](render::Board& b) { return b.insertCurvePoint(1, {50, 5}); }},
    {"InsertCurvePointIntoACurve", [](render::Board& b) { return b.insertCurvePoint(3, {50, 58}); }},
    {"InsertCurvePointWithTangents",
     [](render::Board& b) { return b.insertCurvePoint(4, {-5, 25}, &kIncoming, &kOutgoing); }},
    {"DeletePointZero", [](render::Board& b) { return b.deletePoint(0); }},
    {"DeleteTheEndOfACurve", [](render::Board& b) { return b.deletePoint(3); }},
    {"EdgeToCurve", [](render::Board& b) { return b.edgeToCurve(0); }},
    {"EdgeToSegment", [](render::Board& b) { return b.edgeToSegment(2); }},
    {"PointToCurve", [](render::Board& b) { return b.pointToCurve(1); }},
    {"InscribedOval", [](render::Board& b) { return b.convertToInscribedOval(false); }},
    {"InscribedCircle", [](render::Board& b) { return b.convertToInscribedOval(true); }},
};

class RenderShapeEdit : public ShownBoardFixture, public ::testing::WithParamInterface<ShapeEditRow>
{
protected:
    // A plain 100 x 50 board whose edge from point 2 to point 3 is a curve, in both outlines.
    void SetUp() override
    {
        ShownBoardFixture::SetUp();
        plain = fixture::board("Plain", eHeight, {18, 100, 50});
        assembly->insertBoard(plain, -1);
        show(plain, Ogre::Vector3(100, 50, 18), Ogre::Vector3::ZERO);
        const Ogre::Vector2 leaving(80, 60);
        const Ogre::Vector2 arriving(20, 60);
        CControlPoint* from = plain->getContourPointByIndex(2);
        CControlPoint* to = plain->getContourPointByIndex(3);
        from->setIsSpline(true);
        from->setTangent2X(leaving.x);
        from->setTangent2Y(leaving.y);
        to->setIsPrevSpline(true);
        to->setTangent1X(arriving.x);
        to->setTangent1Y(arriving.y);
        view->modifyPoint(2, {100, 50}, nullptr, &leaving);
        view->modifyPoint(3, {0, 50}, &arriving, nullptr);
        ASSERT_EQ(modelOutline(*plain), renderOutline(*view));
    }

    CBoard* plain = nullptr;
};

TEST_P(RenderShapeEdit, TheModelFollowsTheRenderBoardsRecordForwardAndBack)
{
    const std::string before = renderOutline(*view);

    const BoardActionData edit = GetParam().edit(*view);
    ASSERT_NE(edit.kind, BoardActionData::eRefused);
    ASSERT_TRUE(controller->executeCommand(CChangeShapeCommand::create(model(), {edit}, nullptr), nullptr));

    EXPECT_EQ(modelOutline(*plain), renderOutline(*view)) << "after the edit";
    controller->Undo(false);
    view->undo(edit);
    EXPECT_EQ(renderOutline(*view), before);
    EXPECT_EQ(modelOutline(*plain), before) << "after undo";
    controller->Redo();
    view->redo(edit);
    EXPECT_EQ(modelOutline(*plain), renderOutline(*view)) << "after redo";
}

INSTANTIATE_TEST_SUITE_P(Board, RenderShapeEdit, ::testing::ValuesIn(kShapeEdits),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
