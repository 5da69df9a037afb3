#pragma once

#include "Dimensioning/Ui_DimensionSettingsWidget.h"
#include "ui/dialogs/BaseDialog.h"

// The units and the font size of one view's dimension labels, exchanged with the caller as a
// value pair; the caller applies and stores what was chosen.
class DimensionSettingsDialog : public BaseDialog
{
    Q_OBJECT

public:
    struct DimensionSettings
    {
        bool imperial = false;
        int fontSize = 16;
    };

    explicit DimensionSettingsDialog(QWidget* parent);

    // A size the list does not offer leaves the shown size as it was.
    void setSettings(const DimensionSettings& settings);
    DimensionSettings getSettings() const;

    const Ui_DimensionSettingsWidget& form() const { return mUi; }

private:
    void setUpUserInterface();

    Ui_DimensionSettingsWidget mUi;
};
