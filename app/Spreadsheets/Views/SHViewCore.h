#pragma once

#include "Model/ItemIdentifier.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QList>

class ISHItem;
class QItemSelection;
class SHItem;
class SHModel;

// What the tree and the table views of a spreadsheet do alike, on the view they belong to:
// the selection going out as identifiers and coming back silently, the counts the context
// menus read, header clicks, sorting, and the rules of when an edit may start.
class SHViewCore
{
public:
    SHViewCore(QAbstractItemView& view, QHeaderView*& header);

    SHModel* model() const;
    ISHItem* itemAt(const QModelIndex& index) const;
    // The row that owns the item at the index.
    SHItem* rowAt(const QModelIndex& index) const;
    ISHItem* currentItem() const;

    // The counts go by selected cells, not rows.
    int selectedBoardsCount() const;
    int selectedHiddenBoardsCount() const;
    int selectedHiddenItemsCount() const;
    int assembliesSelected() const;
    int assembliesOriginShownSelected() const;

    // Flags the rows of the changed ranges, repaints, and returns the identifiers of the
    // whole selection, a row once for each of its selected cells.
    QList<ItemIdentifier> followSelection(const QItemSelection& selected, const QItemSelection& deselected);
    void selectSilently(const QList<ItemIdentifier>& identifiers);
    void deselectAllItems();
    // The name cells of the visible rows beside the current item's topmost visible ancestor;
    // the tree adds the clicked column of every row below it.
    void selectRowsOfContainer(int section, bool withColumnBelow);
    void defaultSort(int column);
    // Steps of edit shared by both views: only the current cell, never several names or a
    // name with other cells, never a whole axis of one row.
    bool mayEdit(const QModelIndex& index) const;
    // The first two of those rules.
    bool isCurrentAndUnmixed(const QModelIndex& index) const;
    bool isWholeAxisSelected() const;

    // Widens the columns that the row's cells need, never narrowing one; the name column also
    // gets the indentation of the row's depth.
    void widenColumnsFor(const QModelIndex& row, int indentationPerLevel);

    // Adds the cell in that column of every row below the parent, at every depth, each row's
    // descendants before the row itself.
    static void selectChildsItems(SHModel* model, const QModelIndex& parent, QItemSelection& selection,
                                  int column);

private:
    template <class Test>
    int countSelected(Test test) const;
    bool isFilteredOut(ISHItem* item) const;

    QAbstractItemView& m_view;
    QHeaderView*& m_header;
};
