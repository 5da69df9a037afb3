/*
 * Works out a cost per unit, either as preparation plus application cost or as one entered figure.
 * Each of the two step costs can be typed in or taken over from its own estimate form when that
 * form's OK button is pressed. Changes to these inputs and toggles of the two group boxes all lead
 * to updateTotalCost, which writes the total.
 */
#include "ui/materials/formcostsub.h"

#include "Widgets/NumberSpinBox.h"
#include "Utils/EditLimits.h"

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

formcostsub::formcostsub(QWidget* parent)
    : QWidget(parent)
{
    // Must run first, because the connections below use the widgets it creates. Its own setChecked
    // calls therefore happen before updateTotalCost is connected.
    buildForm();
    // Qt::Dialog makes the estimate form a window of its own, while the parent still deletes it.
    m_applicationForm = new formstepcost(this, Qt::Dialog);
    m_preparationForm = new formstepcost(this, Qt::Dialog);
    connect(m_preparationButton, &QPushButton::pressed, m_preparationForm, &QWidget::show);
    connect(m_applicationButton, &QPushButton::pressed, m_applicationForm, &QWidget::show);
    connect(m_applicationForm->okButton(), &QPushButton::pressed, this, &formcostsub::updateApplCost);
    connect(m_preparationForm->okButton(), &QPushButton::pressed, this, &formcostsub::updatePrepCost);
    // The total box is left out, being the result and not an input.
    for (NumberSpinBox* box : {m_application, m_preparation, m_entered})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &formcostsub::updateTotalCost);
    for (QGroupBox* group : {m_calculate, m_enter})
        connect(group, &QGroupBox::toggled, this, &formcostsub::updateTotalCost);
}

void formcostsub::buildForm()
{
    setObjectName(QStringLiteral("formcostsubClass"));
    setWindowTitle(tr("Cost"));
    setFixedSize(229, 212);
    auto* layout = new QVBoxLayout(this);

    m_calculate = new QGroupBox(tr("Calculate Cost / Unit"), this);
    m_calculate->setObjectName(QStringLiteral("groupBox"));
    m_calculate->setCheckable(true);
    // Qt disables the contents of an unchecked group, so the form opens with the calculated costs
    // editable and the entered cost greyed out.
    m_calculate->setChecked(true);
    auto* calculateLayout = new QVBoxLayout(m_calculate);
    auto* steps = new QWidget(m_calculate);
    steps->setObjectName(QStringLiteral("widget1"));
    auto* stepsLayout = new QGridLayout(steps);
    m_preparationButton = new QPushButton(tr("Estimate Preparation Costs"), steps);
    m_preparationButton->setObjectName(QStringLiteral("pushButtonPreparation"));
    m_preparation = numberBox(steps, "doubleSpinBoxPrep");
    m_applicationButton = new QPushButton(tr("Estimate Application Costs"), steps);
    m_applicationButton->setObjectName(QStringLiteral("pushButtonApplication"));
    m_application = numberBox(steps, "doubleSpinBoxAppl");
    stepsLayout->addWidget(m_preparationButton, 0, 0);
    stepsLayout->addWidget(m_preparation, 0, 1);
    stepsLayout->addWidget(m_applicationButton, 1, 0);
    stepsLayout->addWidget(m_application, 1, 1);
    calculateLayout->addWidget(steps);
    layout->addWidget(m_calculate);

    m_enter = new QGroupBox(tr("Enter Cost / Unit"), this);
    m_enter->setObjectName(QStringLiteral("groupBoxEnterCost"));
    m_enter->setCheckable(true);
    // Has to follow setCheckable, since a group that is not checkable ignores setChecked.
    m_enter->setChecked(false);
    auto* enterLayout = new QVBoxLayout(m_enter);
    auto* enterWidget = new QWidget(m_enter);
    enterWidget->setObjectName(QStringLiteral("widget"));
    auto* enteredLayout = new QHBoxLayout(enterWidget);
    m_entered = numberBox(enterWidget, "doubleSpinBoxEnter");
    enteredLayout->addWidget(m_entered);
    enterLayout->addWidget(enterWidget);
    layout->addWidget(m_enter);

    auto* totalRow = new QHBoxLayout;
    auto* label = new QLabel(tr("Total (Cost / Unit):"), this);
    label->setObjectName(QStringLiteral("label"));
    m_total = numberBox(this, "doubleSpinBoxTotal");
    totalRow->addWidget(label);
    totalRow->addWidget(m_total);
    layout->addLayout(totalRow);
}

// Any step other than ePreparationStep gets the application form.
formstepcost* formcostsub::stepForm(eStepOptions step) const
{
    return step == ePreparationStep ? m_preparationForm : m_applicationForm;
}

void formcostsub::setPreparetionStepEnabled(bool enabled)
{
    m_preparationStep = enabled;
    m_preparationButton->setEnabled(enabled);
    m_preparation->setEnabled(enabled);
}

void formcostsub::setStepCostOptionsEnabled(eStepOptions step, eStepCostSubOptions kind, bool enabled)
{
    // Three slots per step: step 1 with kind 2 lands in slot 5. A kind of 3 or more would run into
    // the next step's slots, so kind must stay within 0 to 2.
    m_options[step * 3 + kind] = enabled;
    stepForm(step)->setStepCostOptionsEnabled(kind, enabled);
}

void formcostsub::updateApplCost()
{
    // Setting a different value makes the box emit valueChanged, which updates the total; an equal
    // value emits nothing and the total stays right.
    m_application->setValue(m_applicationForm->total()->value());
}

void formcostsub::updatePrepCost()
{
    m_preparation->setValue(m_preparationForm->total()->value());
}

// The calculated cost wins when both groups are checked, and with neither checked the total keeps
// its last value. For example, preparation 12.50 and application 7.25 give 19.75, while an entered
// 30.00 counts only once the calculate group is unchecked and the enter group checked. The total
// box's own range still bounds the sum.
void formcostsub::updateTotalCost()
{
    if (m_calculate->isChecked())
        m_total->setValue(m_preparation->value() + m_application->value());
    else if (m_enter->isChecked())
        m_total->setValue(m_entered->value());
}

void formcostsub::on_groupBox_2_toggled(bool)
{
}
