#include "Joinery/CApplyPresetDialog.h"

#include "Joinery/PresetSlots.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QComboBox>

CApplyPresetDialog::CApplyPresetDialog(QWidget* parent, bool joinery)
    : PresetSlotDialog(parent, {QStringLiteral("CApplyPresetDialogClass"), tr("Load Preset"), joinery, false})
{
}

void CApplyPresetDialog::OnButtonOK()
{
    const int slot = m_comboBox->currentIndex();
    if (slot < 0 || PresetSlots::isFreeSlot(m_slots.value(slot))) {
        CController::getController()->prompt().warn(QString(), tr("Please specify preset name."));
        m_presetChosen = false;
        m_chosenName.clear();
        return;
    }
    m_presetChosen = true;
    m_chosenName = m_comboBox->currentText();
    accept();
}
