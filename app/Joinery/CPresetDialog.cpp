/*
 * Checks the typed name, asks before giving up an occupied slot, then adds the preset to the
 * shared Config and saves it.
 */
#include "Joinery/CPresetDialog.h"

#include "Joinery/PresetSlots.h"

#include "Shell/Config.h"
#include "FileReplacement.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QComboBox>
#include <QLineEdit>

CPresetDialog::CPresetDialog(QWidget* parent, const Preset& preset)
    : PresetSlotDialog(parent, {QStringLiteral("CPresetDialogClass"), tr("Save Preset"), preset.IsJoinery, true})
    , m_preset(preset)
{
}

QString CPresetDialog::nameRefusal(const QString& name) const
{
    if (name.isEmpty())
        return tr("Please specify preset name.");
    // A preset under the free-slot text could never be loaded again.
    if (PresetSlots::isFreeSlot(name))
        return tr("\"%1\" marks a free slot. Please specify another preset name.").arg(name);
    return QString();
}

void CPresetDialog::OnButtonOK()
{
    IUserPrompt& prompt = CController::getController()->prompt();
    const QString name = m_lineEdit->text();
    const QString refusal = nameRefusal(name);
    if (!refusal.isEmpty()) {
        prompt.warn(QString(), refusal);
        return;
    }
    Config& config = *Config::instance();
    // An index outside the list, such as -1 with nothing selected, counts as a free slot, so
    // nothing is deleted.
    const QString slot = m_slots.value(m_comboBox->currentIndex(), PresetSlots::freeSlotText());
    if (!PresetSlots::isFreeSlot(slot)) {
        const QStringList answers{tr("Yes"), tr("No")};
        // Answer 0 is Yes; with anything else the dialog stays open and nothing has been changed.
        if (prompt.ask(QString(), tr("Overwrite preset?"), answers, 0, 1) != 0)
            return;
        // Deleted only now, after the name has passed and the user has agreed, so a refusal costs
        // nothing.
        config.DeletePres(slot);
    }
    config.AddPreset(name, m_preset);
    if (!config._save())
        prompt.warn(QString(), tr("The preset could not be saved.") + QLatin1Char('\n')
                                   + FileReplacement::failureText(config.saveError()));
    accept();
}
