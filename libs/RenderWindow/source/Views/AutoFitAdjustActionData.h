#pragma once

#include "OuterContour.h"

#include <OgrePlane.h>

#include <QMetaType>

#include <map>
#include <vector>

namespace render {

// One run of auto-fit or auto-adjust: what undo puts back and what redo runs again.
struct AutoFitAdjustActionData
{
    enum Kind { AutoFit = 0, AutoAdjust = 1 };

    struct BoardData
    {
        // The outline before the run.
        OuterContour contour;
        // Picked edges, in pick order.
        std::vector<int> edges;
    };

    int kind = AutoFit;
    std::vector<Ogre::Plane> planes;
    // By render object id, so that undo and redo visit the boards in ascending id order.
    std::map<int, BoardData> boards;
};

} // namespace render

Q_DECLARE_METATYPE(render::AutoFitAdjustActionData)
