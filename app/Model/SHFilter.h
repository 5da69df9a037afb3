#pragma once

#include <QPersistentModelIndex>
#include <QStringList>

#include <array>
#include <vector>

// What takes rows of one spreadsheet kind out of view: rows the user hid and, per column, the
// texts filtered out (an empty list: the column is not filtered).
//
// The model root owns the filters and the filter command changes them without linking the
// spreadsheets; the row tests live with the rows (SHRowFilter).
class SHFilter
{
public:
    static constexpr int kColumnCount = 16;

    // How isFiltered combines the hidden-row list and the value lists; the spreadsheets use
    // eHiddenOrMatched.
    enum eFilterType : int
    {
        eNotMatched = 0,
        eMatched = 1,
        eNever = 2,
        eMatchedToo = 3,
        eNeverToo = 4,
        eRowMatched = 5,
        eHiddenOrMatched = 6,
        eMatchedAlso = 7
    };

    SHFilter() = default;
    virtual ~SHFilter() = default;

    // Hidden rows are kept as persistent indexes: a removed row's entry goes invalid and never
    // matches a row created later at the same address. An index may be listed more than once;
    // unhideIndex takes away one listing. Which rows go with a row is the sheet's business
    // (SHRowFilter).
    void hideIndex(const QPersistentModelIndex& index);
    void unhideIndex(const QModelIndex& index);
    void unhideAllRows() { m_hiddenRows.clear(); }
    bool isIndexHidden(const QModelIndex& index) const;
    // Whether a row still in the sheet is listed.
    bool hasHiddenRows() const;

    bool isValueFiltered(const QString& text) const { return isValueIn(m_currentColumn, text); }
    // The second argument does not change the answer.
    bool isColumnFiltered(int column, bool = false) const { return isColumn(column) && !m_values[column].isEmpty(); }

    // Out-of-range columns have no values and take none.
    void valuesList(QStringList& values, int column) const
    {
        values = isColumn(column) ? m_values[column] : QStringList();
    }
    void setValuesList(const QStringList& values, int column)
    {
        if (isColumn(column))
            m_values[column] = values;
    }

    int currentColumn() const { return m_currentColumn; }
    void setCurrentColumn(int column) { m_currentColumn = column; }

    bool isValueIn(int column, const QString& text) const { return isColumn(column) && m_values[column].contains(text); }

private:
    static bool isColumn(int column) { return column >= 0 && column < kColumnCount; }

    std::vector<QPersistentModelIndex> m_hiddenRows;
    int m_currentColumn = 0;
    std::array<QStringList, kColumnCount> m_values;
};
