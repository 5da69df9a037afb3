#pragma once

#include "Shell/Preset.h"

#include "Joinery/PresetSlotDialog.h"

// "Save Preset": stores the preset under a typed name; the chosen slot's stored preset, when
// it has one, is deleted first after asking.
class CPresetDialog : public PresetSlotDialog
{
    Q_OBJECT
public:
    CPresetDialog(QWidget* parent, const Preset& preset);

private slots:
    void OnButtonOK() override;

private:
    // Why the typed name cannot be used; empty when it can.
    QString nameRefusal(const QString& name) const;

    Preset m_preset;
};
