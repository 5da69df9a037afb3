/*
 * Turns contour points into table rows and typed cell text back into numbers for a receiver.
 * Filling the table raises cellChanged just as typing does, so m_state tells the two apart: a
 * double click keeps the old text and enters the editing state, and the change that follows is
 * taken once and returns the sheet to idle. A receiver that refuses the value has the kept text
 * put back. Units must be set before rows are added, and the orientation before an edit is
 * announced.
 */
#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetWidget.h"

#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Utilities/FractionEntry.h"
#include "Widgets/EntryCellDelegate.h"
#include "Widgets/FractionSpinBox.h"

#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include <QHeaderView>
#include <QMetaMethod>

#include <algorithm>

namespace {

constexpr int kColumns = 7;
constexpr int kSectionPadding = 10;
// As the shape panel's coordinate fields.
constexpr int kDecimals = 3;
const QColor kMissingTangent(200, 200, 200);

// The cells are read back as decimals (and their editor writes every digit): inches keep the
// six decimals that hold every 1/64 whole, so 24 9/32 reads "24.28125", not "24.2812".
QString number(double value, bool imperial)
{
    // Metric text has six significant digits, not six decimals: 1234.5678 reads "1234.57".
    return imperial ? FractionSpinBox::s_textFromDecValue(value, Utilities::FractionEntry::kImperialDecimals)
                    : QString::number(value, 'g', 6);
}

// The face's axis words (A, B) by the board's thickness direction.
std::pair<QString, QString> axisWords()
{
    // Without a controller, model or board the direction counts as -1 and both words stay empty,
    // so the headers show just "Point ", "Tangent1 " and "Tangent2 ".
    IController* controller = GET_CONTROLLER();
    IModel* model = controller ? controller->accessModel() : nullptr;
    const CBoard* board = model ? model->getCurrentBoard() : nullptr;
    switch (board ? board->getBoardThicknessDirection() : -1) {
    case 0:
        return {ShapeSpreadsheetWidget::tr("Left"), ShapeSpreadsheetWidget::tr("Front")};
    case 1:
        return {ShapeSpreadsheetWidget::tr("Front"), ShapeSpreadsheetWidget::tr("Bottom")};
    case 2:
        return {ShapeSpreadsheetWidget::tr("Left"), ShapeSpreadsheetWidget::tr("Bottom")};
    default:
        return {};
    }
}

QTableWidgetItem* cellItem(bool editable)
{
    // A new item is editable by default in Qt, so the flag has to be taken away explicitly for the
    // index and missing tangents.
    auto* item = new QTableWidgetItem;
    Qt::ItemFlags flags = item->flags();
    item->setFlags(editable ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

ShapeSpreadsheetWidget::ShapeSpreadsheetWidget(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(kColumns);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    // The double-click handler opens the editor itself, when the edit can reach a receiver.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The units are read through this when the field is made, not when the delegate is, so a later
    // setImperial reaches the next editor. The range is symmetric because coordinates and tangents
    // may be negative.
    setItemDelegate(new EntryCellDelegate(
        [this](QWidget* parent, const QModelIndex&) -> FractionSpinBox* {
            auto* field = new CalculatorSpinBox(parent);
            field->setDecimals(kDecimals);
            const double farthest = EditLimits::highestShown(EditLimits::kPosition, kDecimals);
            field->setRange(-farthest, farthest);
            field->setImperial(m_imperial);
            return field;
        },
        this));
    connect(this, &QTableWidget::cellDoubleClicked, this, &ShapeSpreadsheetWidget::slot_cellDoubleClicked);
    connect(this, &QTableWidget::cellChanged, this, &ShapeSpreadsheetWidget::slot_cellChanged);
    connect(this, &QTableWidget::cellClicked, this, &ShapeSpreadsheetWidget::slot_cellClicked);
}

void ShapeSpreadsheetWidget::setBoardOrientation(int direction, double size)
{
    m_orientation = direction;
    m_boardSize = size;
}

void ShapeSpreadsheetWidget::setHeaderLables()
{
    m_state = eIdle;
    const auto [a, b] = axisWords();
    setHorizontalHeaderLabels({tr("Index"), tr("Point ") + a, tr("Point ") + b, tr("Tangent1 ") + a,
                               tr("Tangent1 ") + b, tr("Tangent2 ") + a, tr("Tangent2 ") + b});
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->resizeSections(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    // All columns get the width of the widest: if that is 80, each becomes 90 and the sheet asks
    // for at least 630.
    int widest = 0;
    for (int column = 0; column < kColumns; ++column)
        widest = std::max(widest, header->sectionSize(column));
    for (int column = 0; column < kColumns; ++column)
        header->resizeSection(column, widest + kSectionPadding);
    setMinimumWidth((widest + kSectionPadding) * kColumns);
}

void ShapeSpreadsheetWidget::clearTable()
{
    m_state = eIdle;
    // Rows go from the last to the first, so that a removal never shifts a row still to be
    // visited. The headers stay.
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRow(row);
}

void ShapeSpreadsheetWidget::addControlPointInfo(int number, const CControlPoint& point)
{
    // Outside the editing state slot_cellChanged ignores the changes that setItem raises, so
    // filling a row announces nothing.
    m_state = eIdle;
    const int row = rowCount();
    insertRow(row);
    QTableWidgetItem* index = cellItem(false);
    index->setText(QString::number(number));
    setItem(row, 0, index);
    QTableWidgetItem* x = cellItem(true);
    // The parameter called number hides the formatting function, so the global qualifier is needed
    // here.
    x->setText(::number(point.getLocationX(), m_imperial));
    setItem(row, 1, x);
    QTableWidgetItem* y = cellItem(true);
    y->setText(::number(point.getLocationY(), m_imperial));
    setItem(row, 2, y);
    // Tangent 1 fills columns 3 and 4, tangent 2 columns 5 and 6; the swap in slot_cellChanged
    // relies on these pairs starting at an odd column.
    setPair(row, 3, point.getIsPrevSpline(), point.getTangent1X(), point.getTangent1Y());
    setPair(row, 5, point.getIsSpline(), point.getTangent2X(), point.getTangent2Y());
}

void ShapeSpreadsheetWidget::setPair(int row, int column, bool present, double x, double y)
{
    // A missing tangent still gets two items, grey, without text and not editable. The click
    // handlers recognise it by its empty text.
    const double values[] = {x, y};
    for (int i = 0; i < 2; ++i) {
        QTableWidgetItem* item = cellItem(present);
        if (present)
            item->setText(number(values[i], m_imperial));
        else
            item->setBackground(kMissingTangent);
        setItem(row, column + i, item);
    }
}

void ShapeSpreadsheetWidget::slot_cellDoubleClicked(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    // The text is kept before the editor can change it; both a failed parse and a refused move
    // restore it.
    m_oldValue = cell ? cell->text() : QString();
    if (m_oldValue.isEmpty())
        return;
    // This must precede editItem, since slot_cellChanged accepts a change only in the editing
    // state.
    m_state = eEditing;
    if (isSignalConnected(QMetaMethod::fromSignal(&ShapeSpreadsheetWidget::manualChangeOfContour))
        && (cell->flags() & Qt::ItemIsEditable))
        editItem(cell);
}

void ShapeSpreadsheetWidget::slot_cellChanged(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (column <= 0 || m_state != eEditing || !cell || cell->text().isEmpty())
        return;
    // Going idle first matters twice: restoring the old text raises cellChanged again, which the
    // guard above must now ignore, and a receiver that refuses during the emit is heard only
    // outside the editing state.
    m_state = eIdle;
    bool parsed = false;
    const double value = cell->text().toDouble(&parsed);
    if (!parsed) {
        cell->setText(m_oldValue);
        return;
    }
    // With orientation 1 the form has swapped each pair for display, so the parameter is swapped
    // back: an edit in column 3 is announced as 4, one in column 4 as 3.
    if (m_orientation != 1)
        emit manualChangeOfContour(row, column, value);
    else if (column % 2 == 1)
        emit manualChangeOfContour(row, column + 1, m_boardSize - value);
    else
        emit manualChangeOfContour(row, column - 1, value);
}

void ShapeSpreadsheetWidget::slot_cellClicked(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    // A click on an empty or absent cell is reported as column 1, the point's first coordinate: a
    // grey cell in row 2, column 5 gives (2, 1).
    emit manualChangeOfSelection(row, cell && !cell->text().isEmpty() ? column : 1);
}

void ShapeSpreadsheetWidget::slot_movePointManuallyFails(int row, int column, double)
{
    // While another edit is open, m_oldValue already belongs to that cell and must not be written
    // elsewhere.
    if (m_state == eEditing)
        return;
    // The refusal names the parameter in the model's order, as the edit announced it.
    const int shown = m_orientation != 1 || column <= 0 ? column : (column % 2 == 1 ? column + 1 : column - 1);
    // The swap is its own inverse: parameter 2 leads back to column 1. The restored text is not
    // announced, as the state is not editing.
    if (QTableWidgetItem* cell = item(row, shown))
        cell->setText(m_oldValue);
}
