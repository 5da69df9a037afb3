#pragma once

#include <string>

// An edge or hole-wall profile, as stored. 7 to 9 are built for drawing only (rabbet, dado,
// band edging) and never stored.
enum eContouringType : int
{
    eContouringNone = 0,
    eContouringRoundOver = 1,
    eContouringCove = 2,
    eContouringChamfer = 3,
    eContouringVGroove = 4,
    eContouringRoundOverWitt = 5,
    eContouringRoman = 6,
    eContouringRabbetProfile = 7,
    eContouringDadoProfile = 8,
    eContouringEdgingProfile = 9
};

// The machine a profile is cut with; stored and copied only.
using eContouringMachine = int;

// The display text of a profile type; "Unknown" outside 0 to 6.
std::string ContouringType2String(int type);
