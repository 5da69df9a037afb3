#pragma once

#include "MainView/RenderPopupDialog.h"

// Chooses how many views the main layout shows, 1 up to the maximum; the result is the count.
class RenderWindowsDialog : public RenderPopupDialog
{
    Q_OBJECT

public:
    static constexpr int kLargestCount = 4;
    static constexpr int kIconSize = 60;

    RenderWindowsDialog(int current, int maximum, QWidget* parent);

protected:
    // Paints each count button's frame, highlighted while checked, under the button.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
