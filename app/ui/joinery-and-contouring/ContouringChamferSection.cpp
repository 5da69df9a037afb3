/*
 * Takes an angle and a square remainder for a chamfer and judges whether the cut fits the board.
 * judge() works in stages: a negative depth ends it at once, then Value 2 is held against the
 * thickness, then comes the room left for the cut, and last the angle against each reach. It
 * changes no widget itself but collects messages and colours in the Verdict it returns. show() and
 * write() share the dimension order thickness, Value 2, Angle 1.
 */
#include "ContouringChamferSection.h"

#include "AbstractSetupPage.h"
#include "SetupPageWidgets.h"

#include "Model/CContouring.h"
#include "Widgets/FractionSpinBox.h"

#include <QBoxLayout>

#include <cmath>

namespace {
const char* const kValue2ErrorMessage = "Value 2 shouldn't be greater than the Total Thickness.";
const char* const kAngle1NoRoomErrorMessage = "Value 2 is too large. There is no room for the champfer.";
const char* const kAngle1InvalidValueErrorMessage = "Angle 1 is invalid, the contouring affects other surfaces.";
constexpr double kPi = 3.141592653589793;
// A reach that meets the depth passes, also when the tangent is off by its last bit.
constexpr double kReachTolerance = 1e-9;
} // namespace

ContouringChamferSection::ContouringChamferSection(AbstractSetupPage& page, QBoxLayout& layout)
    : ContouringProfileSection(page)
{
    const std::vector<SetupPageWidgets::Cell> cells = SetupPageWidgets::addGrid(
        layout,
        {{QStringLiteral("recalculateAngle1Button"), AbstractSetupPage::tr("Angle 1"), QStringLiteral("angle1SpinBox"), true},
         {QStringLiteral("recalculateValue2Button"), AbstractSetupPage::tr("Value 2"), QStringLiteral("value2SpinBox")}},
        {QStringLiteral("widget")}, &page);
    m_angle1 = cells[0].box;
    m_value2 = cells[1].box;
    page.setupSpinBox(m_angle1, cells[0].caption);
    page.setupSpinBox(m_value2, cells[1].caption);
    SetupPageWidgets::addGap(layout);
    addSideSwitch(layout);
    checkOnChange({m_angle1, m_value2});
}

// Only Value 2 is a length; the angle stays in degrees.
void ContouringChamferSection::setImperial(bool imperial)
{
    m_value2->setImperial(imperial);
}

void ContouringChamferSection::show(const CContouring& contouring)
{
    const std::vector<double> dimensions = contouring.getDimension();
    m_value2->setValue(entry(dimensions, 1));
    m_angle1->setValue(entry(dimensions, 2));
    showSide(contouring);
}

void ContouringChamferSection::write(CContouring& contouring) const
{
    contouring.setDimension({totalThickness(), m_value2->value(), m_angle1->value()});
    writeSide(contouring);
}

ContouringProfileSection::Verdict ContouringChamferSection::judge(const std::vector<ContouringReach>& reaches) const
{
    Verdict verdict;
    // Without a depth (a board lying along none of the axes) nothing can be measured against.
    for (const ContouringReach& reach : reaches)
        if (reach.depth < 0.0)
            return verdict;
    const double T = totalThickness();
    const double value2 = m_value2->value();
    // Value 2 equal to the thickness passes here and is caught below as leaving no room, with a
    // message of its own.
    const bool value2Fits = value2 <= T;
    verdict.colour(m_value2, value2Fits);
    verdict.mark(QString::fromLatin1(kValue2ErrorMessage), !value2Fits);
    if (!value2Fits) {
        verdict.holds = false;
        return verdict;
    }
    const double height = T - value2;
    const bool noRoom = height <= 0.0;
    verdict.mark(QString::fromLatin1(kAngle1NoRoomErrorMessage), noRoom);
    const double angle = m_angle1->value();
    // At 0 the cut would run along the edge face, from 90 on it turns into the face beside it.
    const bool angleInRange = angle > 0.0 && angle < 90.0;
    // With thickness 0.75, Value 2 at 0.25 and 45 degrees, the height is 0.5 and the run 0.5: a
    // reach of 0.5 passes, one of 0.4 does not. Between 90 and 180 degrees the tangent is negative
    // and the run would pass any depth, which is why the range is tested separately.
    const double run = height * std::tan(angle / 180.0 * kPi);
    bool angleValid = !noRoom;
    for (const ContouringReach& reach : reaches) {
        // Without room the angle's own message stays off and only the missing room is reported,
        // though the angle box is still coloured as invalid.
        const bool invalid = !noRoom && (!angleInRange || run > reach.depth + kReachTolerance);
        verdict.mark(reach.text(kAngle1InvalidValueErrorMessage), invalid);
        angleValid = angleValid && !invalid;
    }
    verdict.colour(m_angle1, angleValid);
    verdict.holds = angleValid;
    return verdict;
}
