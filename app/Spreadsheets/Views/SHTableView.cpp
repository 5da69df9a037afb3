/*
 * Shows a spreadsheet as a flat table, fitting QTableView to the row filter, the check-box cells
 * and its own painting. SHRowFilter decides which rows are hidden, judging each by the item in
 * column 0 with the model's filter and spreadsheet type. Edit requests pass through edit(), which
 * flips a check-box cell itself or lets QTableView open an editor. Selection changes go through
 * m_core and leave as multipleSelect.
 */
#include "Spreadsheets/Views/SHTableView.h"
#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Model/IModel.h"
#include "Model/SHFilter.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/SHHeaderView.h"
#include "Widgets/Spreadsheet/SHHidden.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHShowColor.h"
#include "Widgets/Spreadsheet/SHShowOrigin.h"
#include "Spreadsheets/Views/SHItemActions.h"
#include "commands/IController.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kRowHeight = 20;
const char* const kSectionNameColored = "Colored";
const char* const kSectionNameGrainDir = "Grain Direction";

// Flips a check-box cell that its row has a box for.
void toggle(ISHItem& item)
{
    if (!item.isEnabled() || !item.isCheckable())
        return;
    // shType() alone picks the downcast, and static_cast checks nothing, so each number must stay
    // paired with the class that reports it.
    switch (item.shType()) {
    case 3: static_cast<SHHidden&>(item).toggle(); break;
    case 4: static_cast<SHShowOrigin&>(item).toggle(); break;
    case 5: static_cast<SHShowColor&>(item).toggle(); break;
    default: break;
    }
}

} // namespace

SHTableView::SHTableView(SHModel* model, QWidget* parent) : SHViewBase(parent)
{
    setModel(model);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_header = new SHHeaderView(Qt::Horizontal, this, castedModel());
    m_headerView = m_header;
    setHorizontalHeader(m_header);
    // Sized to the contents after loads and filtering, and widened for changed rows: measuring
    // every row at every change of a cell would cost a big table a second per edit.
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    // Pressing a title selects nothing by itself; a click acts through onSectionClicked. QTableView
    // makes this connection by name, so only a disconnect by name undoes it.
    disconnect(m_header, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    verticalHeader()->hide();
    // The view draws its own grid: Qt's cosmetic grid lines cost a full repaint of a big table
    // more than its cells, and every edit repaints it.
    setShowGrid(false);
    setUpCommon();
}

void SHTableView::setOriginChechboxesEnabled(bool enabled)
{
    SHModel* sheet = castedModel();
    for (int row = 0; row < sheet->rowCount(); ++row)
        if (auto* item = dynamic_cast<SHItem*>(sheet->item(row, 0)))
            item->originCell()->setEnabled(enabled);
}

void SHTableView::showHideRows()
{
    SHModel* sheet = castedModel();
    const SHFilter* filter = sheet->filter();
    // Without a filter, or at the first row with no SHItem in column 0, the pass ends: rows
    // already handled keep their new state and the columns are not measured.
    for (int row = 0; row < sheet->rowCount(); ++row) {
        auto* item = dynamic_cast<SHItem*>(sheet->item(row, 0));
        if (!item || !filter)
            return;
        setRowHidden(row, SHRowFilter::isFiltered(*filter, item, sheet->spreadsheetType(), SHFilter::eHiddenOrMatched));
    }
    // The qualified call measures the last column too, which this class's own version leaves out.
    QTableView::resizeColumnsToContents();
}

void SHTableView::filterSingleItem(ISHItem* row, bool)
{
    const SHFilter* filter = castedModel()->filter();
    if (!filter || !row)
        return;
    const bool hidden = SHRowFilter::isFiltered(*filter, row, castedModel()->spreadsheetType(), SHFilter::eHiddenOrMatched);
    if (isRowHidden(row->row()) != hidden)
        setRowHidden(row->row(), hidden);
}

void SHTableView::resizeHeaderToContent()
{
    resizeColumnsToContents();
}

void SHTableView::resizeColumnsToContents()
{
    for (int column = 0; column + 1 < m_header->count(); ++column)
        resizeColumnToContents(column);
}

void SHTableView::connectToParent(SpreadsheetForm* form)
{
    connectCommon(form);
    connect(form, &QWidget::windowTitleChanged, this, &SHTableView::onShowHideHeaderViewSections);
}

void SHTableView::onShowHideHeaderViewSections()
{
    const IModel* model = GET_CONTROLLER()->accessModel();
    // Without a model the level does not count as project, so both columns are shown.
    const bool projectLevel = model && model->getCurrentLevel() == eProjectLevel;
    for (int section = 0; section < m_header->count(); ++section) {
        const QString title = castedModel()->headerData(section, Qt::Horizontal).toString();
        // Columns are found by translated title, not by number, so the header text must match the
        // translation of these names.
        if (title == tr(kSectionNameColored) || title == tr(kSectionNameGrainDir))
            setColumnHidden(section, projectLevel);
    }
}

void SHTableView::selectionChangedHandler(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_actions->closeMenu();
    emit multipleSelect(m_core.followSelection(selected, deselected));
}

bool SHTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!m_core.isCurrentAndUnmixed(index))
        return false;
    const QModelIndexList selected = selectedIndexes();
    ISHItem* last = selected.isEmpty() ? nullptr : m_core.itemAt(selected.last());
    // The kind comes from the last selected cell, not from index. NoEditTriggers, which Qt passes
    // for an edit() call made from code, skips this block.
    if (trigger != NoEditTriggers && last) {
        const int kind = last->shType();
        if (kind == 3 || kind == 4 || kind == 5) {
            // A click on an already selected cell flips the box; other triggers, such as a double
            // click or a key press, change nothing and open no editor.
            if (trigger == SelectedClicked)
                toggle(*last);
            return false;
        }
        if (kind == 6 || kind == 7)
            return false;
    }
    if (m_core.isWholeAxisSelected())
        return false;
    return QTableView::edit(index, trigger, event);
}

void SHTableView::paintEvent(QPaintEvent* event)
{
    // The cells come first: painted later, their backgrounds would cover the grid and the colour
    // of selected rows.
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    paintGrid(painter, event->rect());
    for (const QModelIndex& selected : selectionModel()->selectedIndexes()) {
        const QRect cell = visualRect(selected);
        painter.fillRect(QRect(0, cell.top(), viewport()->width(), cell.height()), selectedRowColor());
    }
}

void SHTableView::paintGrid(QPainter& painter, const QRect& area)
{
    const QStyleOptionViewItem option = viewOptions();
    const QColor colour =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    // Length minus offset is where the cells end in viewport pixels. With columns 500 wide in
    // total, scrolled by 100, and an area reaching x 799, right becomes 399, so no line runs into
    // the empty space.
    const int right = std::min(area.right(), columns->length() - columns->offset() - 1);
    const int bottom = std::min(area.bottom(), rows->length() - rows->offset() - 1);
    // Holds when the area lies wholly past the cells, or when a length of 0 gives -1.
    if (right < area.left() || bottom < area.top())
        return;
    // visualIndexAt() gives -1 where no section lies; the start then falls back to the first
    // section, the end to the last.
    const auto visualRange = [](const QHeaderView* header, int from, int to) {
        const int last = header->visualIndexAt(to);
        return std::make_pair(std::max(header->visualIndexAt(from), 0), last < 0 ? header->count() - 1 : last);
    };
    const auto [firstRow, lastRow] = visualRange(rows, area.top(), bottom);
    for (int visual = firstRow; visual <= lastRow; ++visual) {
        const int row = rows->logicalIndex(visual);
        // A row at y 40 and 20 high gets its line at y 59, its last pixel. A hidden row has no
        // height, so its line would fall on the row above.
        if (!rows->isSectionHidden(row))
            painter.fillRect(
                QRect(area.left(), rowViewportPosition(row) + rowHeight(row) - 1, right - area.left() + 1, 1), colour);
    }
    const auto [firstColumn, lastColumn] = visualRange(columns, area.left(), right);
    for (int visual = firstColumn; visual <= lastColumn; ++visual) {
        const int column = columns->logicalIndex(visual);
        if (!columns->isSectionHidden(column))
            painter.fillRect(
                QRect(columnViewportPosition(column) + columnWidth(column) - 1, area.top(), 1, bottom - area.top() + 1),
                colour);
    }
}
