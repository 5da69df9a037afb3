#include "commands/CChangeShapeCommand.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"

namespace {

void setPosition(CControlPoint& point, const render::ContourPoint& from)
{
    point.setLocationX(from.location.x);
    point.setLocationY(from.location.y);
}

void setTangents(CControlPoint& point, const render::ContourPoint& from)
{
    point.setTangent1X(from.tangent1.x);
    point.setTangent1Y(from.tangent1.y);
    point.setTangent2X(from.tangent2.x);
    point.setTangent2Y(from.tangent2.y);
}

void applyInFull(CControlPoint& point, const render::ContourPoint& from)
{
    setPosition(point, from);
    setTangents(point, from);
    point.setIsSpline(from.leavesCurved());
    point.setIsPrevSpline(from.arrivesCurved());
}

// Which segments at the point are curves, and both tangents as recorded, so that an undo
// leaves no tangent of a curve taken back; the position stays.
void applyCurveState(CControlPoint& point, const render::ContourPoint& from)
{
    point.setIsSpline(from.leavesCurved());
    point.setIsPrevSpline(from.arrivesCurved());
    setTangents(point, from);
}

void applyCurveStates(CBoard& board, const std::map<int, render::ContourPoint>& points, int skipped = -1)
{
    for (const auto& entry : points) {
        if (entry.first == skipped)
            continue;
        if (CControlPoint* point = board.getContourPointByIndex(entry.first))
            applyCurveState(*point, entry.second);
    }
}

int pointCount(const CBoard& board)
{
    return board.controlPoints().size();
}

// A new point P at outline index i: the edge that ended at point i now ends at P and keeps
// its attributes; a new plain edge runs from P to the old point i.
void splitInsert(CBoard& board, int i, const render::ContourPoint& state, bool positionOnly)
{
    auto* point = new CControlPoint;
    if (positionOnly)
        setPosition(*point, state);
    else
        applyInFull(*point, state);
    point->setParent(&board);
    board.insertControlPoint(point);
    const int n = pointCount(board);
    auto* edge = new CEdge;
    board.insertEdge(edge, i);
    CEdge* prev = board.getEdgeByIndex((i - 1 + n) % n);
    CEdge* next = board.getEdgeByIndex((i + 1) % n);
    edge->setStartPoint(point);
    edge->setEndPoint(next ? next->startPoint() : point);
    if (prev)
        prev->setEndPoint(point);
}

// Both halves of a plainly split segment are straight.
void straightenSplit(CBoard& board, int i)
{
    const int n = pointCount(board);
    CEdge* prev = board.getEdgeByIndex((i - 1 + n) % n);
    CEdge* edge = board.getEdgeByIndex(i);
    if (prev && prev->startPoint())
        prev->startPoint()->setIsSpline(false);
    if (edge && edge->endPoint())
        edge->endPoint()->setIsPrevSpline(false);
}

// Point i and the edge leaving it go to the pending deletions; the edge arriving at it
// reaches the next point.
void removePoint(CBoard& board, int i)
{
    int id = -1;
    CEdge* edge = board.getEdgeByIndex(i, id);
    if (!edge)
        return;
    const int n = pointCount(board);
    CEdge* prev = board.getEdgeByIndex((i - 1 + n) % n);
    CEdge* next = board.getEdgeByIndex((i + 1) % n);
    if (prev && next)
        prev->setEndPoint(next->startPoint());
    board.deleteControlPoint(edge->startPoint());
    board.deleteEdge(id);
}

// The four points of an inscribed oval or circle take their curves, position and tangents.
void applyOvalPoint(CControlPoint& point, const render::ContourPoint& from)
{
    point.setIsSpline(true);
    point.setIsPrevSpline(true);
    setPosition(point, from);
    setTangents(point, from);
}

void applyPointBack(CControlPoint& point, const render::ContourPoint& from)
{
    point.setIsSpline(from.leavesCurved());
    point.setIsPrevSpline(from.arrivesCurved());
    setPosition(point, from);
    setTangents(point, from);
}

// The saved outline must close: as many points as edges, each edge with its start point.
bool isRestorable(const CBoard& saved)
{
    const int n = saved.edgeOrderCount();
    if (n < 3 || pointCount(saved) != n)
        return false;
    for (int i = 0; i < n; ++i) {
        const CEdge* edge = saved.getEdgeByIndex(i);
        if (!edge || !edge->startPoint())
            return false;
    }
    return true;
}

void removeOutline(CBoard& board)
{
    std::vector<int> points;
    for (const auto& entry : board.controlPoints().liveElements())
        points.push_back(entry.first);
    for (int id : points)
        board.controlPoints().deleteElem(id);
    std::vector<int> edges;
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        int id = -1;
        if (board.getEdgeByIndex(i, id))
            edges.push_back(id);
    }
    for (int id : edges)
        board.deleteEdge(id);
}

// New entities copied from the saved outline, holes of the edges included.
void copyOutline(CBoard& board, const CBoard& saved)
{
    const int n = saved.edgeOrderCount();
    for (int i = 0; i < n; ++i) {
        const CEdge* source = saved.getEdgeByIndex(i);
        auto* edge = static_cast<CEdge*>(source->clone(true, false));
        board.insertEdge(edge);
        auto* point = static_cast<CControlPoint*>(source->startPoint()->clone(true, false));
        point->setParent(&board);
        board.insertControlPoint(point);
        edge->setStartPoint(point);
    }
    for (int i = 0; i < n; ++i)
        board.getEdgeByIndex(i)->setEndPoint(board.getEdgeByIndex((i + 1) % n)->startPoint());
}

} // namespace

CChangeShapeCommand::CChangeShapeCommand() : m_details(std::make_shared<BoardActionDataDoUndo>()) {}

CChangeShapeCommand::~CChangeShapeCommand() = default;

CChangeShapeCommand* CChangeShapeCommand::create(IModel* model, const std::vector<BoardActionData>& edits,
                                                 CBoard* savedBoard)
{
    auto* command = new CChangeShapeCommand;
    command->m_details->edits = edits;
    command->m_details->undo = false;
    command->m_details->viewCurrent = true;
    command->m_currentEdit = 0;
    if (savedBoard)
        command->m_pCopyBoard.reset(savedBoard);
    const CBoard* board = model ? model->getCurrentBoard() : nullptr;
    if (!board)
        return command;
    const bool restore = edits.size() == 1 && edits.front().kind == BoardActionData::eRestoreBoard;
    if (restore || !(board->hasHoles() || board->hasContouring() || board->hasJoinery()))
        return command;
    // The controller verifies the board after the change: holes, contouring and joinery must
    // still fit the new outline.
    ItemIdentifier identifier;
    board->getIdentifier(&identifier);
    command->m_details->setIdentifier(identifier);
    command->m_details->actionType = ActionDetails::eUpdateAction;
    return command;
}

std::vector<CActionInfo> CChangeShapeCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CChangeShapeCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CChangeShapeCommand::getChangeSource() const
{
    return eBoardShape;
}

std::vector<CActionInfo> CChangeShapeCommand::ValueExchange(IModel* model, bool undo)
{
    const int count = static_cast<int>(m_details->edits.size());
    if (undo) {
        for (m_currentEdit = count - 1; m_currentEdit >= 0; --m_currentEdit)
            performAction(model, true);
    } else {
        for (m_currentEdit = 0; m_currentEdit < count; ++m_currentEdit)
            performAction(model, false);
    }
    m_currentEdit = 0;
    m_details->undo = undo;
    return {CActionInfo(getChangeSource(), m_details)};
}

void CChangeShapeCommand::performAction(IModel* model, bool undo)
{
    if (!model || !model->getCurrentBoard())
        return;
    switch (currentEdit().kind) {
    case BoardActionData::eModifyPoint: modifyPoint(model, undo); break;
    case BoardActionData::eInsertPoint: insertPoint(model, undo); break;
    case BoardActionData::eDeletePoint: deletePoint(model, undo); break;
    case BoardActionData::eInsertCurvePoint:
    case BoardActionData::eInsertCurvePointWithTangents: insertCurvePoint(model, undo); break;
    case BoardActionData::eEdgeToCurve:
    case BoardActionData::eEdgeToSegment: edgeToSegmentOrCurve(model, undo); break;
    case BoardActionData::ePointToCurve: pointToCurve(model, undo); break;
    case BoardActionData::eInscribedOval:
    case BoardActionData::eInscribedCircle: convertToOval(model, undo); break;
    case BoardActionData::eRestoreBoard: restoreBoard(model, undo); break;
    default: break;
    }
}

void CChangeShapeCommand::modifyPoint(IModel* model, bool undo)
{
    const BoardActionData& edit = currentEdit();
    if (CControlPoint* point = model->getCurrentBoard()->getContourPointByIndex(edit.index))
        applyInFull(*point, undo ? edit.pointBefore : edit.pointAfter);
}

void CChangeShapeCommand::insertPoint(IModel* model, bool undo)
{
    const BoardActionData& edit = currentEdit();
    CBoard& board = *model->getCurrentBoard();
    if (undo) {
        removePoint(board, edit.index);
        applyCurveStates(board, edit.pointsBefore);
        return;
    }
    splitInsert(board, edit.index, edit.pointBefore, true);
    straightenSplit(board, edit.index);
}

void CChangeShapeCommand::deletePoint(IModel* model, bool undo)
{
    const BoardActionData& edit = currentEdit();
    CBoard& board = *model->getCurrentBoard();
    if (undo) {
        splitInsert(board, edit.index, edit.pointBefore, false);
        applyCurveStates(board, edit.pointsBefore);
        return;
    }
    removePoint(board, edit.index);
    applyCurveStates(board, edit.pointsAfter);
}

void CChangeShapeCommand::insertCurvePoint(IModel* model, bool undo)
{
    const BoardActionData& edit = currentEdit();
    CBoard& board = *model->getCurrentBoard();
    if (undo) {
        removePoint(board, edit.index);
        applyCurveStates(board, edit.pointsBefore);
        return;
    }
    splitInsert(board, edit.index, edit.pointBefore, false);
    applyCurveStates(board, edit.pointsAfter);
}

void CChangeShapeCommand::edgeToSegmentOrCurve(IModel* model, bool undo)
{
    const BoardActionData& edit = currentEdit();
    applyCurveStates(*model->getCurrentBoard(), undo ? edit.pointsBefore : edit.pointsAfter);
}

void CChangeShapeCommand::pointToCurve(IModel* model, bool undo)
{
    const BoardActionData& edit = currentEdit();
    CBoard& board = *model->getCurrentBoard();
    if (CControlPoint* point = board.getContourPointByIndex(edit.index))
        applyCurveState(*point, undo ? edit.pointBefore : edit.pointAfter);
    applyCurveStates(board, undo ? edit.pointsBefore : edit.pointsAfter, edit.index);
}

void CChangeShapeCommand::convertToOval(IModel* model, bool undo)
{
    const BoardActionData& edit = currentEdit();
    CBoard& board = *model->getCurrentBoard();
    const render::ContourPoint filler;
    if (undo) {
        const int wanted = static_cast<int>(edit.pointsBefore.size());
        while (pointCount(board) < wanted)
            splitInsert(board, pointCount(board), filler, false);
        while (pointCount(board) > wanted)
            removePoint(board, pointCount(board) - 1);
    } else {
        while (pointCount(board) > 4)
            removePoint(board, pointCount(board) - 1);
        while (pointCount(board) < 4) {
            const int end = pointCount(board);
            splitInsert(board, end, filler, true);
            straightenSplit(board, end);
        }
    }
    const auto& points = undo ? edit.pointsBefore : edit.pointsAfter;
    int i = 0;
    for (auto entry = points.begin(); entry != points.end() && (undo || i < 4); ++entry, ++i) {
        CControlPoint* point = board.getContourPointByIndex(i);
        if (!point)
            break;
        if (undo)
            applyPointBack(*point, entry->second);
        else
            applyOvalPoint(*point, entry->second);
    }
}

// The same swap in both directions: the saved outline comes in, the current one is kept.
void CChangeShapeCommand::restoreBoard(IModel* model, bool)
{
    CBoard& board = *model->getCurrentBoard();
    if (!m_pCopyBoard || !isRestorable(*m_pCopyBoard))
        return;
    std::unique_ptr<CBoard> current(static_cast<CBoard*>(board.clone(true, false)));
    removeOutline(board);
    copyOutline(board, *m_pCopyBoard);
    m_pCopyBoard = std::move(current);
}

const BoardActionData& CChangeShapeCommand::currentEdit() const
{
    return m_details->edits[static_cast<std::size_t>(m_currentEdit)];
}
