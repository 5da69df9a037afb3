#include "Joinery/CApplyPresetDialog.h"

#include "Joinery/PresetSlots.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>

CApplyPresetDialog::CApplyPresetDialog(QWidget* parent, bool joinery)
    : QDialog(parent), m_slots(PresetSlots::slotList(joinery))
{
    setObjectName(QStringLiteral("CApplyPresetDialogClass"));
    resize(260, 150);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("layoutWidget"));
    frame->setGeometry(10, 22, 247, 102);
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_comboBox = new QComboBox(frame);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->addItems(m_slots);
    m_comboBox->setCurrentIndex(0);
    grid->addWidget(m_comboBox, 1, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, frame);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(buttons, 2, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &CApplyPresetDialog::OnButtonOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowTitle(tr("Load Preset"));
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
