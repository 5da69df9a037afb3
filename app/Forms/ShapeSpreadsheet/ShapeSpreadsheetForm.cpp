/*
 * Feeds the board's contour points to the table widget, which does the showing and the editing.
 * Model changes pass the source filter and reach RealUpdate, which empties the table or refills it
 * from the current board. Each refill first hands over orientation and units, then sends adjusted
 * copies of the points row by row. The show, hide and close events switch the widget's edit state,
 * so that edits count only while the form is open.
 */
#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetForm.h"

#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetWidget.h"

#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CEdge.h"
#include "Model/CProject.h"
#include "Model/IModel.h"

#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int kMargin = 1;
constexpr int kMinimumWidth = 600;
constexpr int kMinimumHeight = 150;

} // namespace

ShapeSpreadsheetForm::ShapeSpreadsheetForm(QWidget* parent)
    : CAbstractForm(parent), m_widget(new ShapeSpreadsheetWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_widget);
    setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

// RealUpdate has a branch for each source let through here; a new source needs a change in both
// places.
bool ShapeSpreadsheetForm::FilterUpdateSources(eElementChangeSource source) const
{
    return source == eModelReset || source == eSurfaceEditMode || source == eBoardShape;
}

void ShapeSpreadsheetForm::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails*)
{
    if (source == eBoardShape) {
        updateControlPointsInfo(model);
    } else if (source == eSurfaceEditMode) {
        // The headers name the axes of the current board and are wiped by a model reset, so they
        // are set again before the rows.
        m_widget->setHeaderLables();
        updateControlPointsInfo(model);
    } else if (source == eModelReset) {
        // Unlike clearTable, QTableWidget::clear also removes the header labels, while the row
        // count stays.
        m_widget->clear();
    }
}

void ShapeSpreadsheetForm::updateControlPointsInfo(IModel* model)
{
    m_widget->clearTable();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    if (!board)
        return;
    // Orientation and units come before the rows, because the widget formats each cell's text as
    // the row is added.
    m_widget->setBoardOrientation(board->getBoardThicknessDirection(), board->getDimensions().x);
    const CProject* project = model->getCurrentProject();
    m_widget->setImperial(project && project->getUnits() == eUnits::eImperial);
    const int edges = board->edgeOrderCount();
    const int points = static_cast<int>(board->getContourPoints().size());
    // There is at most one row per edge: 4 edges with 8 points give 4 rows, 4 edges with 3 points
    // give 3.
    const int rows = std::min(points == 2 * edges ? edges : points, edges);
    for (int i = 0; i < rows; ++i) {
        const CControlPoint* point = board->getContourPointByIndex(i);
        if (!point)
            continue;
        // The swap below works on a copy, so the model's own point keeps its coordinates.
        CControlPoint copy(*point);
        adjustOrientation(board, copy);
        m_widget->addControlPointInfo(i + 1, copy);
    }
}

void ShapeSpreadsheetForm::adjustOrientation(const CBoard* board, CControlPoint& point)
{
    // Only direction 1 swaps: a point at (10, 4) is then shown as (4, 10). A tangent is swapped
    // only where its spline flag says it exists.
    if (!board || board->getBoardThicknessDirection() != 1)
        return;
    const double x = point.getLocationX();
    point.setLocationX(point.getLocationY());
    point.setLocationY(x);
    if (point.getIsPrevSpline()) {
        const double t = point.getTangent1X();
        point.setTangent1X(point.getTangent1Y());
        point.setTangent1Y(t);
    }
    if (point.getIsSpline()) {
        const double t = point.getTangent2X();
        point.setTangent2X(point.getTangent2Y());
        point.setTangent2Y(t);
    }
}

void ShapeSpreadsheetForm::showEvent(QShowEvent* event)
{
    CAbstractForm::showEvent(event);
    m_widget->opening();
}

void ShapeSpreadsheetForm::closeEvent(QCloseEvent* event)
{
    m_widget->closing();
    CAbstractForm::closeEvent(event);
}

void ShapeSpreadsheetForm::hideEvent(QHideEvent* event)
{
    // The host dialog closing hides the form without closing it.
    m_widget->closing();
    CAbstractForm::hideEvent(event);
}
