// The cost forms: step totals confirmed with Ok add up; unchecked groups keep the total.

#include "SpinBoxTyping.h"

#include "Widgets/PVDoubleSpinBox.h"
#include "ui/materials/formcostsub.h"

#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{
void confirmStep(formcostsub& form, QPushButton* opener, eStepOptions step, const QString& total)
{
    QTest::mouseClick(opener, Qt::LeftButton);
    formstepcost* stepForm = form.stepForm(step);
    ASSERT_TRUE(stepForm->isVisible());
    typeInto(*stepForm->total(), total);
    QTest::mouseClick(stepForm->okButton(), Qt::LeftButton);
    EXPECT_FALSE(stepForm->isVisible());
}

TEST(CostForms, ConfirmedStepTotalsAddUp)
{
    formcostsub form;
    form.show();
    confirmStep(form, form.preparationButton(), ePreparationStep, "12.5");
    confirmStep(form, form.applicationButton(), eApplicationStep, "7.25");
    EXPECT_DOUBLE_EQ(form.total()->value(), 19.75);
}

TEST(CostForms, BothGroupsUncheckedKeepTheTotal)
{
    formcostsub form;
    form.show();
    confirmStep(form, form.preparationButton(), ePreparationStep, "3");
    form.calculateGroup()->setChecked(false);
    EXPECT_FALSE(form.preparation()->isEnabled()) << "an unchecked group's contents are disabled";
    form.entered()->setValue(8);
    form.preparation()->setValue(40);
    EXPECT_DOUBLE_EQ(form.total()->value(), 3);
    form.enterGroup()->setChecked(true);
    EXPECT_DOUBLE_EQ(form.total()->value(), 8);
}

TEST(CostForms, CancelHidesTheStepFormAndChangesNothing)
{
    formcostsub form;
    form.show();
    QTest::mouseClick(form.preparationButton(), Qt::LeftButton);
    formstepcost* step = form.stepForm(ePreparationStep);
    typeInto(*step->total(), "9");
    QTest::mouseClick(step->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(step->isVisible());
    EXPECT_DOUBLE_EQ(form.preparation()->value(), 0);
}

TEST(CostForms, AStepOptionTurnsOffOneGroupOfOneStep)
{
    formcostsub form;
    form.setStepCostOptionsEnabled(ePreparationStep, eMachineCost, false);
    QGroupBox* machine = form.stepForm(ePreparationStep)->group(eMachineCost);
    EXPECT_FALSE(machine->isEnabled());
    EXPECT_FALSE(machine->isChecked());
    EXPECT_TRUE(form.stepForm(ePreparationStep)->group(eLaborCost)->isChecked());
    EXPECT_TRUE(form.stepForm(eApplicationStep)->group(eMachineCost)->isEnabled());
    form.setPreparetionStepEnabled(false);
    EXPECT_FALSE(form.preparationButton()->isEnabled());
}
} // namespace
