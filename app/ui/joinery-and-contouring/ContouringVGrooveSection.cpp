/*
 * Edits and checks a V groove held as two distances and an angle. show and write share one
 * dimension list, whose first entry is the total thickness and is not read back here. judge works
 * in stages: the distances must leave an opening, and only then is the angle tested, either
 * against a fixed limit or against the depth of each reach. Every stage sets verdict.holds, and an
 * early return leaves the later messages unmarked.
 */
#include "ContouringVGrooveSection.h"

#include "AbstractSetupPage.h"
#include "SetupPageWidgets.h"

#include "Model/CContouring.h"
#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"

#include <QBoxLayout>

#include <cmath>

namespace {
const char* const kVerticalValuesErrorMessage = "The sum of Value 1 and Value 3 should be less than the Total Thickness.";
const char* const kAngle2TooLargeError = "Angle 2 is too large.";
const char* const kAngle2NoRoomError = "Angle 2 is invalid, the contouring affects other surfaces.";
constexpr double kPi = 3.141592653589793;
// A reach that meets the depth passes, also when the tangent is off by its last bit.
constexpr double kReachTolerance = 1e-9;
constexpr double kStraightAngle = 180.0;
} // namespace

ContouringVGrooveSection::ContouringVGrooveSection(AbstractSetupPage& page, QBoxLayout& layout)
    : ContouringProfileSection(page)
{
    const std::vector<SetupPageWidgets::Cell> cells = SetupPageWidgets::addGrid(
        layout,
        {{QStringLiteral("recalculateValue1Button"), AbstractSetupPage::tr("Value 1"), QStringLiteral("value1SpinBox")},
         {QStringLiteral("recalculateAngle2Button"), AbstractSetupPage::tr("Angle 2"), QStringLiteral("angle2SpinBox"), true},
         {QStringLiteral("recalculateValue3Button"), AbstractSetupPage::tr("Value 3"), QStringLiteral("value3SpinBox")}},
        {}, &page);
    m_value1 = cells[0].box;
    m_angle2 = cells[1].box;
    m_value3 = cells[2].box;
    m_angle2->setMaximum(EditLimits::kVGrooveAngle.highest);
    for (const SetupPageWidgets::Cell& cell : cells)
        page.setupSpinBox(cell.box, cell.caption);
    checkOnChange({m_value1, m_angle2, m_value3});
}

void ContouringVGrooveSection::setImperial(bool imperial)
{
    // Angle 2 is left out because it is an angle, not a length with an imperial form.
    for (FractionSpinBox* box : {m_value1, m_value3})
        box->setImperial(imperial);
}

void ContouringVGrooveSection::show(const CContouring& contouring)
{
    const std::vector<double> dimensions = contouring.getDimension();
    m_value1->setValue(entry(dimensions, 1));
    m_angle2->setValue(entry(dimensions, 2));
    m_value3->setValue(entry(dimensions, 3));
}

void ContouringVGrooveSection::write(CContouring& contouring) const
{
    // The order must match the indices in show: 1 is Value 1, 2 is Angle 2, 3 is Value 3.
    contouring.setDimension({totalThickness(), m_value1->value(), m_angle2->value(), m_value3->value()});
}

ContouringProfileSection::Verdict ContouringVGrooveSection::judge(const std::vector<ContouringReach>& reaches) const
{
    Verdict verdict;
    // Thickness 0.75 with 0.25 on both sides leaves an opening of 0.25; with 0.375 on both it is 0
    // and is refused, since a groove needs some width.
    const double opening = totalThickness() - m_value1->value() - m_value3->value();
    const bool open = opening > 0.0;
    verdict.colour(m_value1, open);
    verdict.colour(m_value3, open);
    verdict.mark(QString::fromLatin1(kVerticalValuesErrorMessage), !open);
    if (!open) {
        verdict.holds = false;
        return verdict;
    }
    const double angle = m_angle2->value();
    bool negativeDepth = false;
    for (const ContouringReach& reach : reaches)
        negativeDepth = negativeDepth || reach.depth < 0.0;
    // One negative depth decides for all reaches: the angle only has to stay below 180, and no
    // depth is compared.
    if (negativeDepth) {
        verdict.holds = angle < kStraightAngle;
        verdict.colour(m_angle2, verdict.holds);
        verdict.mark(QString::fromLatin1(kAngle2TooLargeError), !verdict.holds);
        return verdict;
    }
    // The groove is symmetric, so half the opening and half the angle form a right triangle:
    // opening 0.25 at 90 degrees reaches 0.125 / tan(45) = 0.125 into the board.
    const double half = angle * 0.5;
    const bool tooLarge = half > 90.0;
    verdict.mark(QString::fromLatin1(kAngle2TooLargeError), tooLarge);
    // At 0 the groove would reach without end.
    const double reachInto = opening * 0.5 / std::tan(half / 180.0 * kPi);
    bool valid = !tooLarge;
    for (const ContouringReach& reach : reaches) {
        // Each reach is marked with its own text, so the loop goes on after a failure instead of
        // stopping at the first.
        const bool tooDeep = !tooLarge && reachInto > reach.depth + kReachTolerance;
        verdict.mark(reach.text(kAngle2NoRoomError), tooDeep);
        valid = valid && !tooDeep;
    }
    verdict.colour(m_angle2, valid);
    verdict.holds = valid;
    return verdict;
}
