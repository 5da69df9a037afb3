/*
 * Swaps the surface edit flag of the project and, when that switches the mode off, moves the
 * current board's box onto its outline. exchange reports the flag's earlier state, and Do and Undo
 * decide by it whether the board has to be touched. fitCurrentBoard stores the old box, the offset
 * and the render board's placement, which the restore methods use, so they are meaningful only
 * after a fit that set m_fitted.
 */
#include "commands/CSwitchOnOffEditSurfaceCommand.h"

#include "commands/ProjectEditModes.h"

#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/IModel.h"

#include "Board.h"
#include "OuterContour.h"

#include <utility>

namespace {

// Returns a reference so that callers can assign to an axis chosen at run time.
double& component(geometry::Vec3& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The box axes of the outline's x and y for a board of that thickness axis.
std::pair<int, int> outlineAxes(int thickness)
{
    switch (thickness) {
    case 0: return {1, 2};
    case 1: return {0, 2};
    default: return {1, 0};
    }
}

// The board's outline as the shape editor draws it, in outline order (point i starts edge
// i), curves included: a point takes its incoming tangent when the edge before it is a curve
// and its outgoing one when its own is.
void drawOutline(const CBoard& board, render::OuterContour& outline)
{
    outline.clean();
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        const CControlPoint* start = board.getContourPointByIndex(i);
        if (!start)
            continue;
        const CControlPoint& point = *start;
        const Ogre::Vector2 location(static_cast<float>(point.getLocationX()), static_cast<float>(point.getLocationY()));
        const Ogre::Vector2 incoming(static_cast<float>(point.getTangent1X()), static_cast<float>(point.getTangent1Y()));
        const Ogre::Vector2 outgoing(static_cast<float>(point.getTangent2X()), static_cast<float>(point.getTangent2Y()));
        // A null tangent marks that side of the point as straight.
        outline.addPoint(location, point.getIsPrevSpline() ? &incoming : nullptr,
                         point.getIsSpline() ? &outgoing : nullptr);
    }
}

// The outline the user sees: the render board's, or the model's own when the board is not
// shown.
Ogre::AxisAlignedBox outlineBound(const CBoard& board)
{
    if (const render::Board* view = board.getViewBoard())
        return view->outline().getBound();
    render::OuterContour outline;
    drawOutline(board, outline);
    return outline.getBound();
}

} // namespace

CSwitchOnOffEditSurfaceCommand::CSwitchOnOffEditSurfaceCommand(bool on) : m_value(on) {}

CSwitchOnOffEditSurfaceCommand* CSwitchOnOffEditSurfaceCommand::create(bool on)
{
    return new CSwitchOnOffEditSurfaceCommand(on);
}

std::vector<CActionInfo> CSwitchOnOffEditSurfaceCommand::Do(IModel* model)
{
    if (exchange(model))
        fitCurrentBoard(model);
    return {CActionInfo(eSurfaceEditMode)};
}

std::vector<CActionInfo> CSwitchOnOffEditSurfaceCommand::Undo(IModel* model)
{
    // The flag being off before this swap means that Do had switched it off. The board is restored
    // only if that Do really changed its box.
    if (!exchange(model) && m_fitted)
        restoreCurrentBoard(model);
    return {CActionInfo(eSurfaceEditMode)};
}

eElementChangeSource CSwitchOnOffEditSurfaceCommand::getChangeSource() const
{
    return eSurfaceEditMode;
}

bool CSwitchOnOffEditSurfaceCommand::exchange(IModel* model)
{
    const CProject* project = model->getCurrentProject();
    if (!project)
        return m_value;
    bool& mode = ProjectEditModes::of(*project).surfaceEditMode;
    const bool before = mode;
    std::swap(mode, m_value);
    return before;
}

void CSwitchOnOffEditSurfaceCommand::fitCurrentBoard(IModel* model)
{
    m_fitted = false;
    CBoard* board = model->getCurrentBoard();
    // The value 3 stands for no board and fails the range check below, as does a thickness
    // direction outside 0 to 2.
    const int thickness = board ? static_cast<int>(board->getBoardThicknessDirection()) : 3;
    if (thickness > 2 || board->getContourPoints().empty())
        return;
    geometry::Vec3 origin;
    geometry::Vec3 extent;
    board->getAABB(origin, extent);
    const Ogre::AxisAlignedBox bound = outlineBound(*board);
    const double uMin = bound.getMinimum().x;
    // The bound carries the outline's y in its z component.
    const double vMin = bound.getMinimum().z;
    const double uSize = bound.getSize().x;
    const double vSize = bound.getSize().z;
    const auto [a, b] = outlineAxes(thickness);
    // An outline that starts at zero and has exactly the box's size needs no fit. m_fitted then
    // stays false and Undo leaves the board alone.
    if (uMin == 0.0 && vMin == 0.0 && uSize == component(extent, a) && vSize == component(extent, b))
        return;
    m_fitted = true;
    m_boxOrigin = origin;
    m_boxExtent = extent;
    // Has to run before setAABB so that the size and position from before the fit are the ones
    // kept.
    rememberViewBoard(*board);
    component(origin, a) += uMin;
    component(origin, b) += vMin;
    component(extent, a) = uSize;
    component(extent, b) = vSize;
    // The box moves by the outline's minimum and the points by its negative, so the shape stays in
    // place. With origin 100, size 600 and an outline from 50 to 550, the origin becomes 150, the
    // size 500 and the offset -50.
    m_offset = {0.0, 0.0, 0.0};
    component(m_offset, a) = -uMin;
    component(m_offset, b) = -vMin;
    board->setAABB(origin, extent, 3, 0.0, nullptr, &m_offset);
}

void CSwitchOnOffEditSurfaceCommand::restoreCurrentBoard(IModel* model) const
{
    CBoard* board = model->getCurrentBoard();
    if (!board)
        return;
    const geometry::Vec3 back{-m_offset.x, -m_offset.y, -m_offset.z};
    board->setAABB(m_boxOrigin, m_boxExtent, 3, 0.0, nullptr, &back);
    // Comes after the model is restored, because the render outline is redrawn from the model's
    // points.
    restoreViewBoard(*board);
}

void CSwitchOnOffEditSurfaceCommand::rememberViewBoard(const CBoard& board)
{
    m_viewShown = false;
    if (const render::Board* view = board.getViewBoard()) {
        m_viewShown = true;
        m_viewPosition = view->getPosition();
        m_viewDimensions = view->getDimensions();
    }
}

void CSwitchOnOffEditSurfaceCommand::restoreViewBoard(const CBoard& board) const
{
    render::Board* view = board.getViewBoard();
    // Nothing is restored unless the board is shown now and was shown when the fit was made, since
    // otherwise no size or position was stored.
    if (!view || !m_viewShown)
        return;
    view->set(m_viewDimensions);
    view->setPosition(m_viewPosition);
    drawOutline(board, view->outline());
    view->update(render::Object::AllPending);
}
