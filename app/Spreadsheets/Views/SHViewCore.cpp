/*
 * Works from cells to rows: an index gives its item, the item's root gives the row, and the counts
 * and the selection build on that chain, skipping cells that lead to no item. Selections set from
 * outside are applied with the view's signals blocked. The core holds just references to the view
 * and its header pointer; the last sort is kept as properties on the view. The view needs its
 * model before the selection is used, since the selection model is not tested for null.
 */
#include "Spreadsheets/Views/SHViewCore.h"
#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Model/SHFilter.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Spreadsheets/Views/SHViewsControllerBase.h"

#include <QItemSelection>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

namespace {

const char* const kSortColumnKey = "DefaultSortColumnKey";
const char* const kSortOrderKey = "DefaultSortOrderKey";

bool isOneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool isBoardType(int type)
{
    return ItemIdentifier::isBoardType(type);
}

bool isOriginType(int type)
{
    return isOneOf(type, {eAssemblyItem, eHardwareInAssembly, eDoorInAssembly, eDrawerInAssembly, eBoardInDrawer,
                          eHardwareInDoor, eHardwareInDrawer});
}

} // namespace

// The header pointer is taken by reference because it is still null when the view constructs its
// core; it has to be set before widenColumnsFor runs.
SHViewCore::SHViewCore(QAbstractItemView& view, QHeaderView*& header) : m_view(view), m_header(header) {}

void SHViewCore::widenColumnsFor(const QModelIndex& row, int indentationPerLevel)
{
    // A top-level row has depth 1. With 20 pixels per level and a name hint of 80, a row two
    // levels further down needs 80 + 20 * 3 = 140: a name column of 120 grows to 140, one of 150
    // stays.
    int depth = 1;
    for (QModelIndex up = row.parent(); up.isValid(); up = up.parent())
        ++depth;
    for (int column = 0; column < m_header->count(); ++column) {
        if (m_header->isSectionHidden(column))
            continue;
        int wanted = m_view.sizeHintForIndex(row.sibling(row.row(), column)).width();
        if (column == 0)
            wanted += indentationPerLevel * depth;
        if (wanted > m_header->sectionSize(column))
            m_header->resizeSection(column, wanted);
    }
}

SHModel* SHViewCore::model() const
{
    return qobject_cast<SHModel*>(m_view.model());
}

ISHItem* SHViewCore::itemAt(const QModelIndex& index) const
{
    SHModel* sheet = model();
    return sheet ? sheet->itemFromIndex(index) : nullptr;
}

SHItem* SHViewCore::rowAt(const QModelIndex& index) const
{
    ISHItem* item = itemAt(index);
    return item ? dynamic_cast<SHItem*>(item->root()) : nullptr;
}

ISHItem* SHViewCore::currentItem() const
{
    return itemAt(m_view.currentIndex());
}

template <class Test>
int SHViewCore::countSelected(Test test) const
{
    int count = 0;
    for (const QModelIndex& index : m_view.selectionModel()->selectedIndexes())
        if (const SHItem* row = rowAt(index))
            count += test(*row) ? 1 : 0;
    return count;
}

int SHViewCore::selectedBoardsCount() const
{
    return countSelected([](const SHItem& row) { return isBoardType(row.type()); });
}

int SHViewCore::selectedHiddenBoardsCount() const
{
    return countSelected([](const SHItem& row) { return isBoardType(row.type()) && row.isHidden(); });
}

int SHViewCore::selectedHiddenItemsCount() const
{
    return countSelected([](const SHItem& row) { return row.isHidden(); });
}

int SHViewCore::assembliesSelected() const
{
    return countSelected([](const SHItem& row) { return isOriginType(row.type()); });
}

int SHViewCore::assembliesOriginShownSelected() const
{
    return countSelected([](const SHItem& row) { return isOriginType(row.type()) && row.isOriginShown(); });
}

QList<ItemIdentifier> SHViewCore::followSelection(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Clearing goes first, since the flag belongs to the row and not to the cell. When the
    // selection moves from one cell to another in the same row, that row is in both ranges, and
    // the other order would leave it unflagged.
    for (const QModelIndex& index : deselected.indexes())
        if (SHItem* row = rowAt(index))
            row->setSelected(false);
    for (const QModelIndex& index : selected.indexes())
        if (SHItem* row = rowAt(index))
            row->setSelected(true);
    m_view.viewport()->update();
    QList<ItemIdentifier> identifiers;
    for (const QModelIndex& index : m_view.selectionModel()->selectedIndexes()) {
        ISHItem* item = itemAt(index);
        if (!item)
            continue;
        identifiers.append(SHModel::getItemIdentifier(item->root() ? item->root() : item));
    }
    return identifiers;
}

void SHViewCore::selectSilently(const QList<ItemIdentifier>& identifiers)
{
    // Just the view is blocked: the selection model still reports the change, so the view's
    // handler runs while the view's own signals are held back. The blocker restores the earlier
    // state on leaving, so a setSilent(true) stays in force.
    const QSignalBlocker blocker(&m_view);
    QItemSelection selection;
    SHModel* sheet = model();
    for (const ItemIdentifier& identifier : identifiers)
        if (SHItem* row = sheet ? sheet->getItem(identifier) : nullptr)
            selection.select(row->index(), row->index());
    // Identifiers without a row have been left out; if none was found, this simply clears the old
    // selection.
    m_view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void SHViewCore::deselectAllItems()
{
    const QSignalBlocker blocker(&m_view);
    m_view.selectionModel()->clearSelection();
}

bool SHViewCore::isFilteredOut(ISHItem* item) const
{
    const SHFilter* filter = model() ? model()->filter() : nullptr;
    return filter && SHRowFilter::isFiltered(*filter, item, model()->spreadsheetType(), SHFilter::eHiddenOrMatched);
}

void SHViewCore::selectRowsOfContainer(int section, bool withColumnBelow)
{
    SHModel* sheet = model();
    if (!sheet)
        return;
    ISHItem* anchor = currentItem() ? currentItem()->root() : nullptr;
    ISHItem* topmostVisible = nullptr;
    // Climbs to the end and keeps the last ancestor that passes the filter, so a filtered one in
    // between does not stop the search. For a board in a drawer in a top-level assembly, all
    // visible, that is the assembly; with the assembly filtered out it is the drawer. If none
    // passes, the current row stays the anchor.
    for (ISHItem* up = anchor; up; up = up->parent())
        if (!isFilteredOut(up))
            topmostVisible = up;
    if (topmostVisible)
        anchor = topmostVisible;
    // QStandardItem::parent() is null for a top-level item, so the invisible root stands in, as it
    // does when there is no current item.
    QStandardItem* container = anchor && anchor->parent() ? static_cast<QStandardItem*>(anchor->parent())
                                                          : sheet->invisibleRootItem();
    const QModelIndex containerIndex = container == sheet->invisibleRootItem() ? QModelIndex() : container->index();
    QItemSelection selection;
    if (withColumnBelow)
        selectChildsItems(sheet, containerIndex, selection, section);
    for (int row = 0; row < container->rowCount(); ++row) {
        auto* child = dynamic_cast<ISHItem*>(container->child(row, 0));
        if (child && !isFilteredOut(child))
            selection.select(child->index(), child->index());
    }
    m_view.selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Current);
}

void SHViewCore::selectChildsItems(SHModel* model, const QModelIndex& parent, QItemSelection& selection, int column)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // Child rows hang under the item in column 0, so the recursion follows that column
        // whichever column is collected. It ends at rows without children.
        const QModelIndex child = model->index(row, 0, parent);
        selectChildsItems(model, child, selection, column);
        const QModelIndex cell = model->index(row, column, parent);
        selection.select(cell, cell);
    }
}

void SHViewCore::defaultSort(int column)
{
    SHModel* sheet = model();
    if (!sheet)
        return;
    Qt::SortOrder order = Qt::AscendingOrder;
    // Sorting column 4 after column 2 is ascending, column 4 again is descending, and a third time
    // ascending.
    if (m_view.property(kSortColumnKey).toInt() == column)
        order = m_view.property(kSortOrderKey).toInt() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    m_view.setProperty(kSortColumnKey, column);
    m_view.setProperty(kSortOrderKey, static_cast<int>(order));
    // With EditRole the rows are ordered by the cells' edit values rather than by the displayed
    // text.
    sheet->setSortRole(Qt::EditRole);
    sheet->sort(column, order);
}

bool SHViewCore::mayEdit(const QModelIndex& index) const
{
    return isCurrentAndUnmixed(index) && !isWholeAxisSelected();
}

bool SHViewCore::isWholeAxisSelected() const
{
    return SHViewsControllerBase::areDimensionsSelected(model(), m_view.selectionModel()->selectedIndexes());
}

bool SHViewCore::isCurrentAndUnmixed(const QModelIndex& index) const
{
    if (index != m_view.currentIndex())
        return false;
    int names = 0;
    int others = 0;
    const QModelIndexList selected = m_view.selectionModel()->selectedIndexes();
    for (const QModelIndex& cell : selected) {
        const ISHItem* item = itemAt(cell);
        if (!item)
            continue;
        (item->shType() == 1 ? names : others) += 1;
    }
    // One name alone or five other cells pass; two names, or one name and one length, do not. An
    // empty selection passes too, as long as the index is the current one.
    return names < 2 && !(names == 1 && others > 0);
}
