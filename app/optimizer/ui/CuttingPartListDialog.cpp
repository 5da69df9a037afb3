/*
 * Fills a table with the pieces of a layout as centred, read-only text, and reports its own
 * selection changes through tableRowSelected. The caller writes row after row through addPiece,
 * which asks the controller's model for the units and for the piece's board, so the text is a
 * snapshot that does not follow later changes. Selection runs both ways: a click and a call of
 * onPartSelected both change the table's selection, and both end in the same signal.
 */
#include "CuttingPartListDialog.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/eUnits.h"
#include "Model/IModel.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/IController.h"
#include "optimizer/COptimizedPiece.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The header labels in the constructor stand in this order, so a new column needs a change in both
// places. eColumnCount stays last, since it sizes the table and the cell array.
enum eColumn
{
    eNumberColumn,
    ePartNameColumn,
    ePartSizeColumn,
    eCutSizeColumn,
    eNominalSizeColumn,
    eAssemblyNameColumn,
    eColumnCount
};

bool imperialProject(const IModel* model)
{
    // Without a model or an open project the answer is false, and the sizes are then written
    // without fractions.
    const CProject* project = model ? model->getCurrentProject() : nullptr;
    return project && project->getUnits() == eUnits::eImperial;
}

// The piece's own board when the model still holds it under the piece's identifier; a stale
// piece's pointers are never followed.
const CBoard* liveBoard(const IModel* model, const COptimizedPiece& piece)
{
    if (!model || !piece.board)
        return nullptr;
    const auto* board = dynamic_cast<const CBoard*>(model->getEntityFromId(piece.identifier));
    // The address is only compared, not read through. Another board now found under the same
    // identifier gives null as well.
    return board == piece.board ? board : nullptr;
}

QString partSize(const CBoard& board, bool fractions)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board.getExtBBox(origin, size, false);
    const int thicknessAxis = board.getBoardThicknessDirection();
    const auto sides = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(thicknessAxis, board.getBoardGrainDirection(), size);
    const double thickness = Board2DDimensionBasedOn3D::findThickness(thicknessAxis, size);
    return QStringLiteral("%1 x %2 x %3")
        .arg(FractionSpinBox::s_textFromValue(sides.first, fractions),
             FractionSpinBox::s_textFromValue(sides.second, fractions),
             FractionSpinBox::s_textFromValue(thickness, fractions));
}

QString pair(double first, double second, bool fractions)
{
    return QStringLiteral("%1 x %2").arg(FractionSpinBox::s_textFromValue(first, fractions),
                                         FractionSpinBox::s_textFromValue(second, fractions));
}

} // namespace

CuttingPartListDialog::CuttingPartListDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_table(new QTableWidget(this))
{
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setColumnCount(eColumnCount);
    m_table->setHorizontalHeaderLabels(
        {tr("#"), tr("Part Name"), tr("Part Size"), tr("Cut Size"), tr("Nominal Size"), tr("Assembly Name")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->horizontalHeader()->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    // currentRow is -1 while the table has no current cell, so a receiver must accept a negative
    // row.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit tableRowSelected(m_table->currentRow()); });
}

void CuttingPartListDialog::addPiece(const COptimizedPiece& piece, int row)
{
    // The table gets exactly row + 1 rows, so pieces are to be added in ascending order: writing
    // row 0 of a table of five would drop the other four.
    m_table->setRowCount(row + 1);
    const IController* controller = GET_CONTROLLER();
    const IModel* model = controller ? controller->accessModel() : nullptr;
    const bool fractions = imperialProject(model);
    // Cells not filled below stay empty; for a piece without a live board these are the part name,
    // part size and assembly name.
    QString cells[eColumnCount];
    cells[eNumberColumn] = QString::number(row + 1);
    cells[eCutSizeColumn] = pair(piece.rect.width(), piece.rect.height(), fractions);
    cells[eNominalSizeColumn] = pair(piece.length2D, piece.width2D, fractions);
    if (const CBoard* board = liveBoard(model, piece)) {
        cells[ePartNameColumn] = QString::fromStdString(piece.getFullBoardName());
        cells[ePartSizeColumn] = partSize(*board, fractions);
        cells[eAssemblyNameColumn] = QString::fromStdString(piece.getAssemblyName());
    }
    for (int column = 0; column < eColumnCount; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        // The table owns the item and deletes the one that was in the cell before, so a row can be
        // written again.
        m_table->setItem(row, column, item);
    }
    m_table->resizeColumnsToContents();
}

void CuttingPartListDialog::clear()
{
    // This deletes the items but keeps the columns and their labels, so addPiece can start again
    // at row 0.
    m_table->setRowCount(0);
    m_table->clearSelection();
}

QTableWidget* CuttingPartListDialog::table() const { return m_table; }

void CuttingPartListDialog::onPartSelected(int row)
{
    if (row < 0)
        m_table->clearSelection();
    else
        m_table->selectRow(row);
}
