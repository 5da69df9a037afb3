#pragma once

// The spreadsheet row's form of the rename check. It lives with the rows so that the commands
// never link the spreadsheets.

class SHItem;

namespace helpers {

class CMakeUniqueNameCommand;

// The rename check for the row's name and identifier; null for a null row and where the check
// itself is null.
CMakeUniqueNameCommand* uniqueNameCheckOf(SHItem* row);

} // namespace helpers
