/*
 * Describes the three rows of a bull nose to a SetupRowGroup, which checks their sum against the
 * total thickness, and translates between the row order on screen and the order of the
 * contouring's dimensions. show() and write() must use the same mapping, or a profile would change
 * by being opened and saved.
 */
#include "ContouringBullNoseSection.h"

#include "AbstractSetupPage.h"
#include "SetupRowGroup.h"

#include "Model/CContouring.h"
#include "Widgets/FractionSpinBox.h"

namespace {
const char* const kVerticalValuesErrorMessage =
    "The sum of Value 1, doubled Radius 2, and Value 3 should be equal to the Total Thickness.";
}

ContouringBullNoseSection::ContouringBullNoseSection(AbstractSetupPage& page, QBoxLayout& layout)
    : ContouringProfileSection(page)
{
    SetupRowGroup::Description description;
    description.rows = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    description.kinds = {QStringLiteral("Value"), QStringLiteral("Radius"), QStringLiteral("Value")};
    description.factors = {1.0, 2.0, 1.0};
    description.autoCenterName = QStringLiteral("verticalAutoCenterCheckBox");
    description.autoCenterText = AbstractSetupPage::tr("Automatically center Radius");
    description.message = QString::fromLatin1(kVerticalValuesErrorMessage);
    m_rows = new SetupRowGroup(page, layout, description);
}

void ContouringBullNoseSection::reset()
{
    m_rows->reset();
}

// The base keeps the thickness that write() stores, the rows the total they must add up to.
void ContouringBullNoseSection::setTotalThickness(double thickness)
{
    ContouringProfileSection::setTotalThickness(thickness);
    m_rows->setTotal(thickness);
}

void ContouringBullNoseSection::setImperial(bool imperial)
{
    m_rows->setImperial(imperial);
}

// The dimensions are thickness, radius, Value 1, Value 3, while the rows run Value 1, radius,
// Value 3. So {1.0, 0.25, 0.2, 0.3} fills the rows with 0.2, 0.25 and 0.3, which add up as 0.2 + 2
// x 0.25 + 0.3 = 1.0.
void ContouringBullNoseSection::show(const CContouring& contouring)
{
    const std::vector<double> dimensions = contouring.getDimension();
    m_rows->setValues(entry(dimensions, 2), entry(dimensions, 1), entry(dimensions, 3));
    m_rows->refreshValidity();
}

void ContouringBullNoseSection::write(CContouring& contouring) const
{
    contouring.setDimension(
        {totalThickness(), m_rows->box(1)->value(), m_rows->box(0)->value(), m_rows->box(2)->value()});
}

ContouringProfileSection::Verdict ContouringBullNoseSection::judge(const std::vector<ContouringReach>&) const
{
    // The rows check themselves as they change; this only tells whether they add up now.
    Verdict verdict;
    verdict.holds = m_rows->addsUp();
    verdict.mark(m_rows->message(), !verdict.holds);
    return verdict;
}
