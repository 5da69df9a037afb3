/*
 * Hands out the installed view side, which is not owned here and must outlive its use.
 */
#include "Tools/HoleViewSide.h"

#include "Tools/ModelHoleViewSide.h"

IHoleViewSide* HoleViewSide::s_side = nullptr;

void HoleViewSide::install(IHoleViewSide* side)
{
    s_side = side;
}

const IHoleViewSide& HoleViewSide::current()
{
    static const ModelHoleViewSide modelSide;
    if (s_side)
        return *s_side;
    return modelSide;
}
