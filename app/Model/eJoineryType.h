#pragma once

#include <string>

// How an edge joins another part, as stored. 11 and 12 are older codes of the rabbets that
// loading turns into 10 and 13.
enum eJoineryType : int
{
    eJoineryNone = 0,
    eJoineryButt = 1,
    eJoineryBiscuit = 2,
    eJoineryTenon = 3,
    eJoineryTongueAndGroove = 4,
    eJoineryMiter = 5,
    eJoineryMiterFlipped = 6,
    eJoineryDado = 7,
    eJoineryThroughDovetail = 8,
    eJoineryBlindDovetail = 9,
    eJoineryRabbet = 10,
    eJoineryRabbetOld = 11,
    eJoineryRabbetFlippedOld = 12,
    eJoineryRabbetFlipped = 13
};

// The display text of a joinery type; "Unknown" for a value outside the table.
std::string JoineryType2String(int type);
