#pragma once

// The kinds of parts spreadsheet.
enum eSpreadsheetType : int
{
    eBoardsSpreadsheet = 0,
    eHardwareSpreadsheet = 1,
    eProjectTreeSpreadsheet = 2
};

// The row filter of one spreadsheet kind; the spreadsheets derive their filters from it.
class SHFilter
{
public:
    virtual ~SHFilter() = default;
};
