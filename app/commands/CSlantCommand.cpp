/*
 * Writes one slanting step into the board being edited and can take it back. Do and Undo both go
 * through ValueExchange, which finds the board, runs apply or revert, and returns one record with
 * the shared details. apply saves the outline and any existing slanting data before it overwrites
 * them; revert relies on those saves, so an undo has to follow a Do on the same board. The command
 * holds the pre-slant points as clones, and revert refreshes the set that the next apply puts
 * back.
 */
#include "commands/CSlantCommand.h"

#include "Model/CBoard.h"
#include "Model/CSlantingData.h"
#include "Model/IModel.h"

#include <algorithm>

namespace {

// The low byte of the packed index-side value holds the side, so the flags start above it. This
// first one is inverted: the bit is set when the edges are not trimmed.
constexpr int kEdgesNotTrimmed = 0x100;
constexpr int kOppositeTrim = 0x200;
constexpr int kArc = 0x400;

// The current board wins; otherwise the current item is used if it is a board. The result is null
// when the model is null or neither applies, and ValueExchange then changes nothing and returns no
// records.
CBoard* slantedBoard(IModel* model)
{
    if (!model)
        return nullptr;
    if (CBoard* board = model->getCurrentBoard())
        return board;
    return dynamic_cast<CBoard*>(model->getCurrentItem());
}

void writeSettings(CSlantingData& slanting, const render::SlantParameters& settings)
{
    // Side 2 with untrimmed edges, no opposite trim and an arc packs to 0x02 | 0x100 | 0x400 =
    // 0x502.
    int packed = settings.side & 0xff;
    if (!settings.trimEdges)
        packed |= kEdgesNotTrimmed;
    if (settings.trimOpposite)
        packed |= kOppositeTrim;
    if (settings.arc)
        packed |= kArc;
    slanting.setIndexSide(packed);
    slanting.setVerticalOffset(settings.vertical);
    slanting.setHorizontalOffset(settings.horizontal);
}

// The step's sizes are the render board's (width, thickness, length); which model size each is
// depends on the thickness axis.
void writeSizes(CSlantingData& slanting, const Ogre::Vector3& size, eDimensionNames thickness)
{
    // Sizes (600, 18, 800) give width 600, height 18, depth 800 for eHeight; width 18, height 600,
    // depth 800 for eWidth; and width 600, height 800, depth 18 for eDepth. Another axis value
    // leaves the stored sizes alone.
    const double first = size[0];
    const double second = size[1];
    const double third = size[2];
    switch (thickness) {
    case eHeight:
        slanting.setWidth(first);
        slanting.setHeight(second);
        slanting.setDepth(third);
        break;
    case eWidth:
        slanting.setWidth(second);
        slanting.setHeight(first);
        slanting.setDepth(third);
        break;
    case eDepth:
        slanting.setWidth(first);
        slanting.setHeight(third);
        slanting.setDepth(second);
        break;
    default: break;
    }
}

// A tangent is written only where the outline is curved on that side; otherwise the point keeps
// the tangent it had. The spline flags are not touched here.
void setLocation(CControlPoint& point, const render::ContourPoint& from)
{
    point.setLocationX(from.location.x);
    point.setLocationY(from.location.y);
    if (from.arrivesCurved()) {
        point.setTangent1X(from.tangent1.x);
        point.setTangent1Y(from.tangent1.y);
    }
    if (from.leavesCurved()) {
        point.setTangent2X(from.tangent2.x);
        point.setTangent2Y(from.tangent2.y);
    }
}

CNonslantedControlPoint* preSlantPoint(int index, const render::ContourPoint& from)
{
    auto* point = new CControlPoint;
    setLocation(*point, from);
    // setLocation copies coordinates only, so a new point needs its spline flags set separately.
    point->setIsPrevSpline(from.arrivesCurved());
    point->setIsSpline(from.leavesCurved());
    return new CNonslantedControlPoint(index, point);
}

void removePreSlantPoints(CSlantingData& slanting)
{
    // The ids are gathered first because deleting changes the collection, which must not happen
    // while its live elements are being iterated.
    std::vector<int> ids;
    for (const auto& entry : slanting.collection().liveElements())
        ids.push_back(entry.first);
    for (int id : ids)
        slanting.collection().deleteElem(id);
}

// The copy is saved over the rows of the point it replaces, its control point's row included.
void takeRowsOf(CNonslantedControlPoint& copy, const CNonslantedControlPoint& replaced)
{
    copy.setId(replaced.getId());
    // The reference held by the wrapper and the control point's own id are set together, so that
    // both keep naming the same row.
    copy.setControlPointId(replaced.getControlPointId());
    if (copy.controlPoint() && replaced.controlPoint())
        copy.controlPoint()->setId(replaced.controlPoint()->getId());
}

} // namespace

CSlantCommand::CSlantCommand(const SlantingActionData& step) : m_details(std::make_shared<SlantingActionDataDoUndo>())
{
    m_details->step = step;
}

CSlantCommand* CSlantCommand::create(const SlantingActionData& step)
{
    return new CSlantCommand(step);
}

std::vector<CActionInfo> CSlantCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CSlantCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CSlantCommand::getChangeSource() const
{
    return eBoardSlant;
}

std::vector<CActionInfo> CSlantCommand::ValueExchange(IModel* model, bool undo)
{
    CBoard* board = slantedBoard(model);
    if (!board)
        return {};
    if (undo)
        revert(*board);
    else
        apply(*board);
    return record(undo);
}

void CSlantCommand::apply(CBoard& board)
{
    const SlantingActionData& step = m_details->step;
    // The outline is saved by value before any point moves. Clearing first keeps a redo from
    // appending to the copies of an earlier run.
    m_savedControlPoints.clear();
    for (int i = 0; i < board.controlPoints().size(); ++i) {
        if (const CControlPoint* point = board.getContourPointByIndex(i))
            m_savedControlPoints.push_back(*point);
    }

    CSlantingData* existing = board.getSlantingData();
    m_hadSlantingData = existing != nullptr;
    // Owns freshly made slanting data until the board receives it; it stays empty when the board
    // already has some.
    std::unique_ptr<CSlantingData> made;
    if (existing)
        snapshot(*existing);
    else
        made = std::make_unique<CSlantingData>();
    CSlantingData& target = existing ? *existing : *made;

    writeSizes(target, step.dimensionsAfter, board.getBoardThicknessDirection());
    writeSettings(target, step.parametersAfter);
    // The first Do builds the points from the step. After an undo the clones taken by revert are
    // used instead, so a redo brings back the same points under the same ids.
    if (m_madePoints.empty())
        makePreSlantPoints(target);
    else
        putBack(target, m_madePoints);
    if (made)
        board.setSlantingData(made.release());

    // Only positions and tangents of existing outline points change; step points beyond the end of
    // the outline are skipped.
    const int count = static_cast<int>(step.pointsAfter.size());
    for (int j = 0; j < count; ++j) {
        if (CControlPoint* point = board.getContourPointByIndex(j))
            setLocation(*point, step.pointsAfter[static_cast<std::size_t>(j)]);
    }
    // Fetched from the board again because the data may have been handed over just above.
    board.getSlantingData()->setSlantedBox(step.boxAfter);
}

void CSlantCommand::revert(CBoard& board)
{
    const SlantingActionData& step = m_details->step;
    CSlantingData* slanting = board.getSlantingData();
    // Data that existed before the Do is restored in full; data that the Do created stays on the
    // board in a neutral state. A redo after the second case finds that data and snapshots it, so
    // the following undo takes the first branch.
    if (slanting && m_hadSlantingData) {
        // All of it goes back, sizes and pre-slant points too, or the next recalculation of
        // the outline would start from this step's points.
        slanting->setAABB(m_saved.boxOrigin, m_saved.boxSize);
        slanting->setIndexSide(m_saved.indexSide);
        slanting->setVerticalOffset(m_saved.verticalOffset);
        slanting->setHorizontalOffset(m_saved.horizontalOffset);
        slanting->setHeight(m_saved.height);
        slanting->setWidth(m_saved.width);
        slanting->setDepth(m_saved.depth);
        // Must come before putBack, which removes the live points that a redo will need.
        m_madePoints = copiesOf(*slanting);
        putBack(*slanting, m_saved.points);
    } else if (slanting) {
        // The pre-slant points stay; a redo puts the same ones back.
        m_madePoints = copiesOf(*slanting);
        slanting->setIndexSide(kEdgesNotTrimmed);
        slanting->setVerticalOffset(0.0);
        slanting->setHorizontalOffset(0.0);
        // The render position is (model axis 1, axis 2, axis 0).
        const Ogre::Vector3& at = step.positionBefore;
        // A render position of (10, 20, 30) becomes the model origin (30, 10, 20). The extent
        // follows the same axis order: height, width, depth.
        slanting->setAABB({at.z, at.x, at.y},
                          {slanting->getHeight(), slanting->getWidth(), slanting->getDepth()});
    }

    // The outline may have a different number of points by now, so only indices present in both
    // lists are restored.
    const int count = std::min(board.controlPoints().size(), static_cast<int>(m_savedControlPoints.size()));
    for (int i = 0; i < count; ++i) {
        CControlPoint* point = board.getContourPointByIndex(i);
        if (!point)
            continue;
        // The assignment copies the saved id as well, so the live point's own id is put back
        // afterwards.
        const int ownId = point->getId();
        *point = m_savedControlPoints[static_cast<std::size_t>(i)];
        point->setId(ownId);
    }
}

void CSlantCommand::snapshot(const CSlantingData& slanting)
{
    slanting.getAABB(m_saved.boxOrigin, m_saved.boxSize);
    m_saved.height = slanting.getHeight();
    m_saved.width = slanting.getWidth();
    m_saved.depth = slanting.getDepth();
    m_saved.indexSide = slanting.getIndexSide();
    m_saved.verticalOffset = slanting.getVerticalOffset();
    m_saved.horizontalOffset = slanting.getHorizontalOffset();
    m_saved.points = copiesOf(slanting);
}

void CSlantCommand::makePreSlantPoints(CSlantingData& slanting)
{
    const SlantingActionData& step = m_details->step;
    removePreSlantPoints(slanting);
    // Stops at the shorter of the two lists; the position in the list becomes the index of the
    // pre-slant point.
    for (std::size_t j = 0; j < step.pointsBefore.size() && j < step.unslantedPoints.size(); ++j)
        slanting.insertNonslantedControlPoint(preSlantPoint(static_cast<int>(j), step.unslantedPoints[j]));
}

CSlantCommand::PointCopies CSlantCommand::copiesOf(const CSlantingData& slanting)
{
    PointCopies copies;
    for (const auto& entry : slanting.collection().liveElements()) {
        const auto& point = static_cast<const CNonslantedControlPoint&>(*entry.second);
        copies[entry.first].reset(static_cast<CNonslantedControlPoint*>(point.clone(true, true)));
    }
    return copies;
}

// The live points go to the pending deletions; the copies come back under their model ids.
void CSlantCommand::putBack(CSlantingData& slanting, const PointCopies& points)
{
    removePreSlantPoints(slanting);
    auto& collection = slanting.collection();
    for (const auto& entry : points) {
        const int id = entry.first;
        // The copy takes over the rows of the point it replaces. A save may have stored that
        // point after the copy was taken, or removed its rows: then it is stored anew.
        const bool rowKept = collection.savedDeletedElements().count(id) > 0;
        // Whether the rows are kept has to be asked before this call, which takes the point out of
        // the pending deletions. When they are, takeRowsOf dereferences the extracted point, so it
        // must exist.
        const std::unique_ptr<INonslantedControlPoint> replaced = collection.extractPendingDeletion(id);
        // A clone goes into the collection and the held copy stays with the command, so the same
        // set can be put back on later runs.
        auto* copy = static_cast<CNonslantedControlPoint*>(entry.second->clone(true, false));
        if (rowKept)
            takeRowsOf(*copy, static_cast<const CNonslantedControlPoint&>(*replaced));
        collection.insert(std::unique_ptr<INonslantedControlPoint>(copy), id);
    }
}

std::vector<CActionInfo> CSlantCommand::record(bool undo)
{
    // One details object serves all runs of the command; only its undo flag differs between them.
    m_details->undo = undo;
    return {CActionInfo(getChangeSource(), m_details)};
}
