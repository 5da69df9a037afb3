#pragma once

// The modes of the board-details table: the dock page, and the source and destination tables
// of the copy-attributes dialog.
enum BDType
{
    eBDReadOnly = 0,
    eBDSource = 1,
    eBDDestination = 2
};
