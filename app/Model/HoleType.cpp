/*
 * Turns a stored hole type number into a fixed display name.
 */
#include "Model/HoleType.h"

std::string HoleType2String(int type)
{
    switch (type) {
    case eRectangularHole: return "Rectangle";
    case eRoundHole: return "Circle";
    case eOvalHole: return "Oval";
    default: return "Unknown";
    }
}
