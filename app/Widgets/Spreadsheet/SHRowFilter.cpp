#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHNotes.h"

#include <QCoreApplication>

namespace {

constexpr int kNameColumn = 0;
constexpr int kHiddenColumn = 10;
constexpr int kNotesColumn = 15;

// A value cell stands for its row.
ISHItem* rowOf(ISHItem* item) { return item->shType() == 0 ? item->root() : item; }

template <class Visit>
void forEachChildRow(ISHItem* item, Visit visit)
{
    for (int row = 0; row < item->rowCount(); ++row)
        if (auto* child = dynamic_cast<ISHItem*>(item->child(row, 0)))
            visit(child);
}

bool rowMatches(const SHFilter& filter, ISHItem* item)
{
    const auto* row = dynamic_cast<SHItem*>(item->root());
    if (filter.isValueIn(kNameColumn, item->data(Qt::DisplayRole).toString()))
        return true;
    if (!row || row->cells().size() != SHCell::kCellCount)
        return false;
    for (int i = 0; i < SHCell::kCellCount; ++i)
        if (filter.isValueIn(i + 1, row->cells()[i]->data(Qt::DisplayRole).toString()))
            return true;
    const QString hidden = row->isHidden() ? QCoreApplication::translate("SHFilter", "Hidden")
                                           : QCoreApplication::translate("SHFilter", "Shown");
    // Colored, Origin, Grain Direction and Thickness lists are kept but hide nothing.
    return filter.isValueIn(kNameColumn, row->text()) || filter.isValueIn(kHiddenColumn, hidden)
           || filter.isValueIn(kNotesColumn, row->notesCell()->data(Qt::DisplayRole).toString());
}

} // namespace

namespace SHRowFilter {

void hideRow(SHFilter& filter, ISHItem* item)
{
    if (!item)
        return;
    ISHItem* row = rowOf(item);
    forEachChildRow(row, [&filter](ISHItem* child) { hideRow(filter, child); });
    filter.hideIndex(QPersistentModelIndex(row->index()));
}

void unhideRow(SHFilter& filter, ISHItem* item)
{
    if (!item)
        return;
    ISHItem* row = rowOf(item);
    forEachChildRow(row, [&filter](ISHItem* child) { unhideRow(filter, child); });
    filter.unhideIndex(row->index());
}

bool isRowHided(const SHFilter& filter, ISHItem* item)
{
    return item && filter.isIndexHidden(item->index());
}

bool isFiltered(const SHFilter& filter, ISHItem* item, eSpreadsheetType, SHFilter::eFilterType kind)
{
    auto* row = item ? dynamic_cast<SHItem*>(item->root()) : nullptr;
    const bool hidden = isRowHided(filter, row);
    const bool matched = item && rowMatches(filter, item);
    switch (kind) {
    case SHFilter::eNotMatched: return !row || !matched;
    case SHFilter::eMatched:
    case SHFilter::eMatchedToo:
    case SHFilter::eMatchedAlso: return matched;
    case SHFilter::eNever:
    case SHFilter::eNeverToo: return false;
    case SHFilter::eRowMatched: return row && matched;
    case SHFilter::eHiddenOrMatched: return hidden || matched;
    default: return true;
    }
}

} // namespace SHRowFilter
