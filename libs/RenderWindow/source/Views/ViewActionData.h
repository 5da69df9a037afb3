#pragma once

#include "Views/ViewCamera.h"

#include <QMetaType>

namespace render {

// One camera change of one view, sent with viewChanged so that the receiver can undo it.
struct ViewActionData
{
    enum Kind { Zoom = 0, Pan = 1, Orbit = 2, ViewTypeChange = 3 };

    int kind = Zoom;
    int viewNumber = -1;
    // Meaningful for view-type changes and fitting records only.
    int oldViewType = 0;
    int newViewType = 0;
    ViewCamera::State before;
    ViewCamera::State after;
};

} // namespace render

Q_DECLARE_METATYPE(render::ViewActionData)
