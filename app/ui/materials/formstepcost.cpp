#include "ui/materials/formstepcost.h"

#include "Widgets/EntryGuard.h"
#include "Utils/EditLimits.h"
#include "Widgets/NumberSpinBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Costs, hours and units alike: plain numbers of two decimals.
NumberSpinBox* numberBox(QWidget* parent, const char* name)
{
    auto* box = new NumberSpinBox(EditLimits::kCostDecimals, EditLimits::kCost.lowest, EditLimits::kCost.highest, parent);
    box->setObjectName(QLatin1String(name));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}
} // namespace

formstepcost::formstepcost(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("formstepcostClass"));
    setWindowTitle(tr("Cost Form"));
    setFixedSize(440, 249);
    auto* layout = new QVBoxLayout(this);
    m_groups[eLaborCost] = addGroup("groupBoxLaborCost", "Labor Cost", "comboBox_2",
                                    {tr("New Person"), tr("Mr. X "), tr("...")},
                                    {{"doubleSpinBox_9", "Setup Hours"}, {"doubleSpinBox_8", "Units / Hour"},
                                     {"doubleSpinBox_7", "Cost / Hour"}, {"doubleSpinBox_6", "Cost / Unit"}});
    m_groups[eMachineCost] = addGroup("groupBoxMachineCost", "Machine Cost", "comboBox_3",
                                      {tr("New Machine"), tr("Machine X "), tr("...")},
                                      {{"doubleSpinBox_10", "Setup Hours"}, {"doubleSpinBox_11", "Units / Hour"},
                                       {"doubleSpinBox_12", "Cost / Hour"}, {"doubleSpinBox_5", "Cost / Unit"}});
    m_groups[eSupplyCost] = addGroup("groupBoxSupplyCost", "Supply Cost", "comboBox_4",
                                     {tr("New Material / Supply"), tr("Material X "), tr("...")},
                                     {{"doubleSpinBox_13", "Cost per Item"}, {"doubleSpinBox_14", "Units / Item"},
                                      {"doubleSpinBox_4", "Cost / Unit"}});
    for (QGroupBox* group : m_groups)
        layout->addWidget(group);

    auto* bottom = new QHBoxLayout;
    auto* totalLabel = new QLabel(tr("Total"), this);
    totalLabel->setObjectName(QStringLiteral("label_15"));
    m_total = numberBox(this, "doubleSpinBoxTotal");
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("pushButtonSave"));
    m_save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("pushButtonOk"));
    bottom->addWidget(totalLabel);
    bottom->addWidget(m_total);
    bottom->addStretch();
    bottom->addWidget(m_save);
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_ok);
    layout->addLayout(bottom);
    // Ok hands on the total; neither it nor Save takes a refused text.
    auto* guard = new EntryGuard(this);
    for (NumberSpinBox* box : findChildren<NumberSpinBox*>())
        guard->watch(box);
    guard->guard(m_ok);
    guard->guard(m_save);
    guard->addReasonLine(this);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
}

QGroupBox* formstepcost::addGroup(const char* name, const char* title, const char* combo, const QStringList& items,
                                  const QList<QPair<const char*, const char*>>& boxes)
{
    auto* group = new QGroupBox(tr(title), this);
    group->setObjectName(QLatin1String(name));
    group->setCheckable(true);
    group->setChecked(true);
    auto* grid = new QGridLayout(group);
    auto* choice = new QComboBox(group);
    choice->setObjectName(QLatin1String(combo));
    choice->addItems(items);
    grid->addWidget(choice, 1, 0);
    for (int i = 0; i < boxes.size(); ++i) {
        grid->addWidget(new QLabel(tr(boxes[i].second), group), 0, i + 1);
        grid->addWidget(numberBox(group, boxes[i].first), 1, i + 1);
    }
    return group;
}

void formstepcost::setStepCostOptionsEnabled(eStepCostSubOptions kind, bool enabled)
{
    m_options[kind] = enabled;
    m_groups[kind]->setEnabled(enabled);
    m_groups[kind]->setChecked(enabled);
}

void formstepcost::on_comboBox_3_textChanged(const QString&)
{
}
