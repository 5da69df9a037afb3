#pragma once

// The kinds of spreadsheet. The model root keeps a filter for each of the first three, and only
// they get an SHModel.
enum eSpreadsheetType : int
{
    eGeneralSpreadsheet = 0,      // the whole project as a tree
    eLevelSpreadsheet = 1,        // the items of the current level, flat
    eObjectSpreadsheet = 2,       // the items of one object kind, flat
    eBoardDetailsSpreadsheet = 3, // edges, surfaces and holes of the current board
    eHolesSpreadsheet = 4         // the holes of the current board, in a dialog
};
