#include "Joinery/PresetSlotDialog.h"

#include "Joinery/PresetSlots.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

PresetSlotDialog::PresetSlotDialog(QWidget* parent, const Face& face)
    : QDialog(parent), m_slots(PresetSlots::slotList(face.joinery))
{
    setObjectName(face.objectName);
    resize(260, 150);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("layoutWidget"));
    frame->setGeometry(10, 22, 247, 102);
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    if (face.withName) {
        auto* nameRow = new QHBoxLayout;
        nameRow->setObjectName(QStringLiteral("horizontalLayout"));
        auto* label = new QLabel(tr("Preset Name:"), frame);
        label->setObjectName(QStringLiteral("label"));
        m_lineEdit = new QLineEdit(frame);
        m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
        nameRow->addWidget(label);
        nameRow->addWidget(m_lineEdit);
        grid->addLayout(nameRow, 0, 0);
    }
    m_comboBox = new QComboBox(frame);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->addItems(m_slots);
    m_comboBox->setCurrentIndex(0);
    grid->addWidget(m_comboBox, 1, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, frame);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(buttons, 2, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &PresetSlotDialog::OnButtonOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowTitle(face.title);
}
