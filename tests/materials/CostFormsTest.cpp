// The cost forms: step totals confirmed with Ok add up; unchecked groups keep the total; every
// number box takes the table of typed texts whole or refuses it.

#include "FieldEntries.h"
#include "SpinBoxTyping.h"

#include "Widgets/NumberSpinBox.h"
#include "ui/materials/formcostsub.h"

#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{
// Goes the way a user does: open the step form, enter its total, press Ok. The visibility checks
// prove that the opener showed the form of this step and that Ok closed it. An ASSERT here leaves
// only this helper, not the calling test.
void confirmStep(formcostsub& form, QPushButton* opener, eStepOptions step, const QString& total)
{
    QTest::mouseClick(opener, Qt::LeftButton);
    formstepcost* stepForm = form.stepForm(step);
    ASSERT_TRUE(stepForm->isVisible());
    commit(*stepForm->total(), total);
    QTest::mouseClick(stepForm->okButton(), Qt::LeftButton);
    EXPECT_FALSE(stepForm->isVisible());
}

TEST(CostForms, ConfirmedStepTotalsAddUp)
{
    formcostsub form;
    form.show();
    confirmStep(form, form.preparationButton(), ePreparationStep, "12.5");
    confirmStep(form, form.applicationButton(), eApplicationStep, "7.25");
    // 12.5 from the preparation step plus 7.25 from the application step.
    EXPECT_DOUBLE_EQ(form.total()->value(), 19.75);
}

TEST(CostForms, BothGroupsUncheckedKeepTheTotal)
{
    formcostsub form;
    form.show();
    confirmStep(form, form.preparationButton(), ePreparationStep, "3");
    // From here neither group is checked, so the next two values, 8 and 40, have no way into the
    // total and it stays at the confirmed 3.
    form.calculateGroup()->setChecked(false);
    EXPECT_FALSE(form.preparation()->isEnabled()) << "an unchecked group's contents are disabled";
    form.entered()->setValue(8);
    form.preparation()->setValue(40);
    EXPECT_DOUBLE_EQ(form.total()->value(), 3);
    form.enterGroup()->setChecked(true);
    // Checking the group brings in the 8 set while it was off. The entered cost replaces the
    // calculated one: neither the 3 nor the 40 is added.
    EXPECT_DOUBLE_EQ(form.total()->value(), 8);
}

TEST(CostForms, CancelHidesTheStepFormAndChangesNothing)
{
    formcostsub form;
    form.show();
    QTest::mouseClick(form.preparationButton(), Qt::LeftButton);
    formstepcost* step = form.stepForm(ePreparationStep);
    // The 9 is typed into the step form only; the cost form would receive it through Ok, so its
    // preparation cost stays 0.
    typeInto(*step->total(), "9");
    QTest::mouseClick(step->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(step->isVisible());
    EXPECT_DOUBLE_EQ(form.preparation()->value(), 0);
}

TEST(CostForms, AStepOptionTurnsOffOneGroupOfOneStep)
{
    formcostsub form;
    // The option is set before any step form has been opened, and must reach exactly one group:
    // the labor group of the same step and the machine group of the other step stay on.
    form.setStepCostOptionsEnabled(ePreparationStep, eMachineCost, false);
    QGroupBox* machine = form.stepForm(ePreparationStep)->group(eMachineCost);
    EXPECT_FALSE(machine->isEnabled());
    EXPECT_FALSE(machine->isChecked());
    EXPECT_TRUE(form.stepForm(ePreparationStep)->group(eLaborCost)->isChecked());
    EXPECT_TRUE(form.stepForm(eApplicationStep)->group(eMachineCost)->isEnabled());
    form.setPreparetionStepEnabled(false);
    EXPECT_FALSE(form.preparationButton()->isEnabled());
}

class CostFormEntries : public ::testing::TestWithParam<FieldEntry>
{
};

// Each box of a step form, its total among them: taken whole, or refused in words of numbers
// with Ok and Save disabled, and a refused total never reaches the cost form.
TEST_P(CostFormEntries, EveryStepBoxTakesTheTextWholeOrDisablesOkAndSave)
{
    // A throwaway form supplies the count for the loop. The fixed 12 makes the test fail when a
    // box is added or removed, so that the change is noticed here.
    const int boxes = formstepcost().findChildren<NumberSpinBox*>().size();
    ASSERT_EQ(boxes, 12);
    for (int index = 0; index < boxes; ++index) {
        // Each box gets a new form, so a refused text left in one box cannot keep Ok disabled for
        // the next.
        formcostsub form;
        form.show();
        QTest::mouseClick(form.preparationButton(), Qt::LeftButton);
        formstepcost* step = form.stepForm(ePreparationStep);
        NumberSpinBox* box = step->findChildren<NumberSpinBox*>().at(index);
        SCOPED_TRACE(box->objectName().toStdString());
        // Gives the box a known accepted value before the text is typed; the same 4 is handed to
        // expectFieldEntry().
        box->setValue(4);
        QPushButton* save = step->findChild<QPushButton*>("pushButtonSave");
        const bool taken = expectFieldEntry(GetParam(), *box, *step->okButton(), 4);
        EXPECT_EQ(save->isEnabled(), taken);
        // These boxes hold plain numbers, so a refusal that speaks of a length would be the wrong
        // wording.
        EXPECT_FALSE(box->refusal().contains("length")) << box->refusal().toStdString();
        // Only the step's total is carried to the cost form by Ok. The entry's meaning is read
        // only for a text that was taken.
        if (box == step->total() && taken) {
            QTest::mouseClick(step->okButton(), Qt::LeftButton);
            EXPECT_DOUBLE_EQ(form.preparation()->value(), *GetParam().meaning);
        }
    }
}

// The entered cost has no Ok of its own: a refused text leaves the total at the last one taken.
TEST_P(CostFormEntries, TheEnteredCostTakesTheTextWholeOrKeepsTheTotal)
{
    formcostsub form;
    form.show();
    // With the calculated group off and the entered one on, the total follows the entered cost
    // alone, and the 4 set next is the value a refused text must leave standing.
    form.calculateGroup()->setChecked(false);
    form.enterGroup()->setChecked(true);
    form.entered()->setValue(4);
    form.entered()->setFocus();
    typeInto(*form.entered(), QString::fromUtf8(GetParam().typed));
    QTest::keyClick(form.entered(), Qt::Key_Return);
    if (fieldTakes(GetParam(), *form.entered())) {
        EXPECT_DOUBLE_EQ(form.total()->value(), *GetParam().meaning);
    } else {
        EXPECT_FALSE(form.entered()->refusal().isEmpty());
        EXPECT_DOUBLE_EQ(form.total()->value(), 4);
    }
}

// Runs the whole table made with false, plus the last entry of the one made with true.
INSTANTIATE_TEST_SUITE_P(CostForms, CostFormEntries, ::testing::ValuesIn([] {
                             std::vector<FieldEntry> entries = fieldEntries(false);
                             entries.push_back(fieldEntries(true).back());
                             return entries;
                         }()),
                         fieldEntryName);
} // namespace
