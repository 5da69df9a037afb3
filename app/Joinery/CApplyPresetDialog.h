#pragma once

#include "Joinery/PresetSlotDialog.h"

// "Load Preset": picks a stored joinery or contour-edging preset by name.
class CApplyPresetDialog : public PresetSlotDialog
{
    Q_OBJECT
public:
    CApplyPresetDialog(QWidget* parent, bool joinery);

    // True only after OK on a stored preset; its name then.
    bool presetChosen() const { return m_presetChosen; }
    QString chosenName() const { return m_chosenName; }

private slots:
    void OnButtonOK() override;

private:
    bool m_presetChosen = false;
    QString m_chosenName;
};
