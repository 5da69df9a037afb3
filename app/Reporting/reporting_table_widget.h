#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QModelIndex>
#include <QTableWidget>

class QStandardItem;
class QTreeView;
class QTreeWidgetItem;

namespace reporting {

// The content of one report while it is previewed: row 0 holds the column labels, the data rows
// follow. Filled from a query, a spreadsheet view or the rows left visible in the hierarchical
// view; its rows become the lines of the CSV and cut-list files.
class reporting_table_widget : public QTableWidget
{
public:
    explicit reporting_table_widget(QWidget* parent = nullptr);

    void set_columns_count(int count);
    // Drops every data row: labels are always written before the data. The key names the
    // column for those who look it up (the text itself when empty), so a label can say more
    // than the column's name ("Total volume (board feet)").
    void set_column_label(int column, const QString& text, const QString& key = QString());
    // The key of the column's label in row 0.
    static QString column_key(const QAbstractItemModel* model, int column);
    static constexpr int kColumnKeyRole = Qt::UserRole + 1;
    void set_column_labels(const QStringList& texts);
    // Grows the table to the row when needed, never shrinks it.
    void set_cell_value(int row, int column, const QString& text, bool editable);

    // Which file a row goes into: a CSV a spreadsheet opens, or the cut list (.pv3x) that a
    // cutting program reads, whose texts stay exact (inches as the program writes them, "3/4").
    enum class RowFile { Csv, CutList };
    // The row as one comma-separated line without line end, leaving the last dropLast columns
    // out; empty when dropLast is not below the column count. In a CSV a bare fraction in a size
    // column gets its whole part ("0 3/4"), which a spreadsheet reads as a number and not as a
    // date, and a text a spreadsheet would run as a formula gets a leading apostrophe.
    QString get_row(int row, int dropLast, RowFile file = RowFile::Csv) const;
    // A line under the data rows in the same columns: "Grand total" first, the sum of each
    // total cost column to two decimals and the currency the rows share; empty when the table
    // has no total cost column.
    QString grand_total_row(int dropLast) const;
    // The same line's cell texts, one a column; empty when the table has no total cost column.
    QStringList grand_total_cells(int dropLast) const;
    // Digits, "/" and spaces only, with at least one "/".
    static bool isImperialValue(const QString& text);
    // A text a spreadsheet program would read as a date or a number unless it is written as a
    // fraction with its whole part: digits, one "/" and digits.
    static bool isBareFraction(const QString& text);

    // Indexes are read as visual positions; positions without a cell are left out.
    QList<QTableWidgetItem*> to_items_list(const QModelIndexList& indexes) const;
    // Both fall back to every cell when the indexes give none.
    void set_items_style(const QModelIndexList& indexes, const QColor& color);
    void setItemsFont(const QModelIndexList& indexes, const QFont& font);
    QColor get_most_used_color(const QModelIndexList& indexes) const;
    QFont get_most_used_font(const QModelIndexList& indexes) const;
    QModelIndexList getAllIndices() const;

    // Signed points; a size that would reach zero stays as it was.
    void zoom_by(int points);

    // Rebuilds the table from the visible rows of the hierarchical view; records the "#" cells
    // of the rows that are not expanded.
    void populate(const QList<QTreeWidgetItem*>& treeItems, const QTreeWidgetItem* headerItem, bool all);
    // A new table from the project tree spreadsheet (nested rows flattened, collapsed rows
    // recorded) or from the parts spreadsheet; other models leave the table empty.
    void populate(const QTreeView* treeView);
    // The parts spreadsheet or the hole sheet; any other model leaves the table as it is.
    void populate(const QTableView* tableView);
    void populateRow(int row, int column, const QString& text, const QFont& font, const QColor& color);
    // The hole sheet's nine columns and an empty "Units" column.
    void populateHoles(const QAbstractItemModel& holes);

    // Renumbers the "#" column, when there is one.
    void refreshIndexes();
    // The first column labelled "#", or -1.
    int numberingColumn() const;

    QList<QModelIndex> collapsed_row_indexes;

private:
    QList<QTableWidgetItem*> cells_or_all(const QModelIndexList& indexes) const;
    void write_spreadsheet_labels();
};

// Every descendant of the item along column 0, depth first, parents first.
QList<QStandardItem*> getAllItems(QStandardItem* item);

} // namespace reporting
