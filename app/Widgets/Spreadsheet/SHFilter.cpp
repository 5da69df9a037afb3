#include "Model/SHFilter.h"

#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHNotes.h"

#include <QCoreApplication>

#include <algorithm>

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

} // namespace

void SHFilter::hideRow(ISHItem* item)
{
    if (!item)
        return;
    ISHItem* row = rowOf(item);
    forEachChildRow(row, [this](ISHItem* child) { hideRow(child); });
    const QPersistentModelIndex index(row->index());
    if (index.isValid())
        m_hiddenRows.push_back(index);
}

void SHFilter::unhideRow(ISHItem* item)
{
    if (!item)
        return;
    ISHItem* row = rowOf(item);
    forEachChildRow(row, [this](ISHItem* child) { unhideRow(child); });
    const QModelIndex index = row->index();
    const auto found = std::find(m_hiddenRows.begin(), m_hiddenRows.end(), index);
    if (index.isValid() && found != m_hiddenRows.end())
        m_hiddenRows.erase(found);
}

bool SHFilter::isRowHided(ISHItem* item) const
{
    if (!item)
        return false;
    const QModelIndex index = item->index();
    return index.isValid() && std::find(m_hiddenRows.begin(), m_hiddenRows.end(), index) != m_hiddenRows.end();
}

bool SHFilter::hasHiddenRows() const
{
    return std::any_of(m_hiddenRows.begin(), m_hiddenRows.end(),
                       [](const QPersistentModelIndex& index) { return index.isValid(); });
}

bool SHFilter::rowMatches(ISHItem* item) const
{
    const auto* row = dynamic_cast<SHItem*>(item->root());
    if (isValueIn(kNameColumn, item->data(Qt::DisplayRole).toString()))
        return true;
    if (!row || row->cells().size() != SHCell::kCellCount)
        return false;
    for (int i = 0; i < SHCell::kCellCount; ++i)
        if (isValueIn(i + 1, row->cells()[i]->data(Qt::DisplayRole).toString()))
            return true;
    const QString hidden = row->isHidden() ? QCoreApplication::translate("SHFilter", "Hidden")
                                           : QCoreApplication::translate("SHFilter", "Shown");
    // Colored, Origin, Grain Direction and Thickness lists are kept but hide nothing.
    return isValueIn(kNameColumn, row->text()) || isValueIn(kHiddenColumn, hidden)
           || isValueIn(kNotesColumn, row->notesCell()->data(Qt::DisplayRole).toString());
}

bool SHFilter::isFiltered(ISHItem* item, eSpreadsheetType, eFilterType kind) const
{
    auto* row = item ? dynamic_cast<SHItem*>(item->root()) : nullptr;
    const bool hidden = isRowHided(row);
    const bool matched = item && rowMatches(item);
    switch (kind) {
    case eNotMatched: return !row || !matched;
    case eMatched:
    case eMatchedToo:
    case eMatchedAlso: return matched;
    case eNever:
    case eNeverToo: return false;
    case eRowMatched: return row && matched;
    case eHiddenOrMatched: return hidden || matched;
    default: return true;
    }
}
