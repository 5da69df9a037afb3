#pragma once

#include "MainView/RenderPopupDialog.h"

// Chooses a zoom preset of a view cell; the result is the preset.
class RenderZoomDialog : public RenderPopupDialog
{
    Q_OBJECT

public:
    // 0 is no preset.
    enum ZoomType
    {
        Zoom100 = 1,
        Zoom75 = 2,
        Zoom50 = 3,
        Zoom25 = 4,
        ScaleToFit = 5,
        FitToArea = 6
    };

    RenderZoomDialog(int current, QWidget* parent);

    // The preset's name as its button shows it; empty for an unknown preset.
    static QString zoomText(int zoom);
    // The checked preset, 0 when none is.
    int getSelectedZoom() const { return checkedId(); }
};
