#pragma once

#include <string>

// The outline of a hole, as stored.
enum HoleType : int
{
    eRectangularHole = 0,
    eRoundHole = 1,
    eOvalHole = 2,
    eUndefinedHole = 3
};

// The name of the shape the holes panel offers for the type: "Rectangle" (squares included),
// "Circle", "Oval"; "Unknown" for any other value.
std::string HoleType2String(int type);
