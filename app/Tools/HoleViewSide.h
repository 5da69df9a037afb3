#pragma once

#include "Tools/IHoleViewSide.h"

// The view side the hole tools use: the one installed, else the model's own.
class HoleViewSide
{
public:
    // Null goes back to the model's own.
    static void install(IHoleViewSide* side);
    static const IHoleViewSide& current();

private:
    static IHoleViewSide* s_side;
};
