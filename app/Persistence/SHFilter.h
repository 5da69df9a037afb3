#pragma once

#include <QStringList>

#include <array>

// The kinds of parts spreadsheet.
enum eSpreadsheetType : int
{
    eBoardsSpreadsheet = 0,
    eHardwareSpreadsheet = 1,
    eProjectTreeSpreadsheet = 2
};

// The row filter of one spreadsheet kind: the values shown per column and the column last
// filtered. The spreadsheets derive their filters from it.
class SHFilter
{
public:
    static constexpr int kColumnCount = 16;

    virtual ~SHFilter() = default;

    // Out-of-range columns have no values and take none.
    void valuesList(QStringList& values, int column) const;
    void setValuesList(const QStringList& values, int column);

    int currentColumn() const { return m_currentColumn; }
    void setCurrentColumn(int column) { m_currentColumn = column; }

private:
    std::array<QStringList, kColumnCount> m_values;
    int m_currentColumn = -1;
};
