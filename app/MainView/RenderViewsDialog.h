#pragma once

#include "MainView/RenderPopupDialog.h"
#include "View.h"

// Chooses the view type of a view cell: Perspective to Right; the result is the type.
class RenderViewsDialog : public RenderPopupDialog
{
    Q_OBJECT

public:
    RenderViewsDialog(render::View::ViewType current, QWidget* parent);

    void setPerspectiveViewEnabled(bool enabled);
};
