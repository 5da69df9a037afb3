#include "Joinery/CPresetDialog.h"

#include "Joinery/PresetSlots.h"

#include "Shell/Config.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CPresetDialog::CPresetDialog(QWidget* parent, const Preset& preset)
    : QDialog(parent), m_preset(preset), m_slots(PresetSlots::slotList(preset.IsJoinery))
{
    setObjectName(QStringLiteral("CPresetDialogClass"));
    resize(260, 150);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("layoutWidget"));
    frame->setGeometry(10, 22, 247, 102);
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto* label = new QLabel(tr("Preset Name:"), frame);
    label->setObjectName(QStringLiteral("label"));
    m_lineEdit = new QLineEdit(frame);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    nameRow->addWidget(label);
    nameRow->addWidget(m_lineEdit);
    grid->addLayout(nameRow, 0, 0);
    m_comboBox = new QComboBox(frame);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->addItems(m_slots);
    m_comboBox->setCurrentIndex(0);
    grid->addWidget(m_comboBox, 1, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, frame);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(buttons, 2, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPresetDialog::OnButtonOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowTitle(tr("Save Preset"));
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
    const QString slot = m_slots.value(m_comboBox->currentIndex(), PresetSlots::freeSlotText());
    if (!PresetSlots::isFreeSlot(slot)) {
        const QStringList answers{tr("Yes"), tr("No")};
        if (prompt.ask(QString(), tr("Overwrite preset?"), answers, 0, 1) != 0)
            return;
        config.DeletePres(slot);
    }
    config.AddPreset(name, m_preset);
    config._save();
    accept();
}
