/*
 * Shows, writes and judges the five values of the Roman profile. Radius 1, Value 2, Radius 3 and
 * Value 5 have to fill the thickness exactly, while the two radii and Value 4 have to stay inside
 * the depth of each reach. The captions of the four thickness values solve for their own box. The
 * record's list does not follow the order of the rows, so show and write must keep the same
 * indexes.
 */
#include "ContouringRomanSection.h"

#include "AbstractSetupPage.h"
#include "SetupPageWidgets.h"

#include "Model/CContouring.h"
#include "Widgets/FractionSpinBox.h"

#include <QBoxLayout>
#include <QPushButton>

#include <cmath>
#include <set>

namespace {
const char* const kVerticalValuesErrorMessage =
    "The sum of Radius 1, Value 2, Radius 3, and Value 5 should be equal to the Total Thickness.";
const char* const kDepthValuesErrorMessage =
    "The sum of Radius 1, Radius 3, and Value 4 should be less than the Total Depth.";
// Absorbs floating-point error in the sum, which would make an exact comparison fail on correct
// values.
constexpr double kSumTolerance = 0.000001;
} // namespace

ContouringRomanSection::ContouringRomanSection(AbstractSetupPage& page, QBoxLayout& layout)
    : ContouringProfileSection(page)
{
    using SetupPageWidgets::Cell;
    const std::vector<Cell> first = SetupPageWidgets::addGrid(
        layout,
        {{QStringLiteral("recalculateRadius1Button"), AbstractSetupPage::tr("Radius 1"), QStringLiteral("radius1SpinBox")},
         {QStringLiteral("recalculateValue2Button"), AbstractSetupPage::tr("Value 2"), QStringLiteral("value2SpinBox")},
         {QStringLiteral("recalculateRadius3Button"), AbstractSetupPage::tr("Radius 3"), QStringLiteral("radius3SpinBox")}},
        {}, &page);
    const std::vector<Cell> second = SetupPageWidgets::addGrid(
        layout,
        {{QStringLiteral("recalculateValue4Button"), AbstractSetupPage::tr("Value 4"), QStringLiteral("value4SpinBox")},
         {QStringLiteral("recalculateValue5Button"), AbstractSetupPage::tr("Value 5"), QStringLiteral("value5SpinBox")}},
        {QStringLiteral("widget")}, &page);
    // The indexes follow the order of the cells given to addGrid above.
    m_radius1 = first[0].box;
    m_value2 = first[1].box;
    m_radius3 = first[2].box;
    m_value4 = second[0].box;
    m_value5 = second[1].box;
    for (const std::vector<Cell>* cells : {&first, &second})
        for (const Cell& cell : *cells)
            page.setupSpinBox(cell.box, cell.caption);
    // Value 4 is bound only by the depth: its caption solves nothing.
    const std::vector<std::pair<QPushButton*, FractionSpinBox*>> solved{
        {first[0].caption, m_radius1}, {first[1].caption, m_value2}, {first[2].caption, m_radius3},
        {second[1].caption, m_value5}};
    for (const auto& pair : solved) {
        FractionSpinBox* target = pair.second;
        // The target is captured by value, because the loop variable is gone by the time of the
        // click.
        connect(pair.first, &QPushButton::clicked, this, [this, target] {
            std::vector<FractionSpinBox*> others;
            for (FractionSpinBox* box : {m_radius1, m_value2, m_radius3, m_value5})
                if (box != target)
                    others.push_back(box);
            // With thickness 18 and the other three at 2, 5 and 2, the fourth is left with 9.
            AbstractSetupPage::recalculateValue(totalThickness(), others, target);
        });
    }
    SetupPageWidgets::addGap(layout);
    addSideSwitch(layout);
    checkOnChange({m_radius1, m_value2, m_radius3, m_value4, m_value5});
}

void ContouringRomanSection::setImperial(bool imperial)
{
    for (FractionSpinBox* box : {m_radius1, m_value2, m_radius3, m_value4, m_value5})
        box->setImperial(imperial);
}

// Entry 0 is the thickness and is not shown, as the page has it already. Entry 4 is Value 5 and
// entry 5 is Value 4, the reverse of the rows.
void ContouringRomanSection::show(const CContouring& contouring)
{
    const std::vector<double> dimensions = contouring.getDimension();
    m_radius1->setValue(entry(dimensions, 1));
    m_value2->setValue(entry(dimensions, 2));
    m_radius3->setValue(entry(dimensions, 3));
    m_value5->setValue(entry(dimensions, 4));
    m_value4->setValue(entry(dimensions, 5));
    showSide(contouring);
}

void ContouringRomanSection::write(CContouring& contouring) const
{
    // Same order as in show: swapping the last two here alone would exchange Value 4 and Value 5
    // on each load and save.
    contouring.setDimension({totalThickness(), m_radius1->value(), m_value2->value(), m_radius3->value(),
                             m_value5->value(), m_value4->value()});
    writeSide(contouring);
}

ContouringProfileSection::Verdict ContouringRomanSection::judge(const std::vector<ContouringReach>& reaches) const
{
    Verdict verdict;
    // Both radii take part in both rules. Collecting the failures first lets each box be coloured
    // once, so a passing rule can't clear what another marked.
    std::set<FractionSpinBox*> invalid;
    const double r1 = m_radius1->value();
    const double r3 = m_radius3->value();
    const double sum = r1 + m_value2->value() + r3 + m_value5->value();
    const bool thicknessHolds = std::abs(totalThickness() - sum) < kSumTolerance;
    // Marked when the rule holds too, since that is what erases an earlier message.
    verdict.mark(QString::fromLatin1(kVerticalValuesErrorMessage), !thicknessHolds);
    if (!thicknessHolds)
        invalid.insert({m_radius1, m_value2, m_radius3, m_value5});
    verdict.holds = thicknessHolds;
    // From the last edge down, as the edges are listed from the first.
    for (auto reach = reaches.rbegin(); reach != reaches.rend(); ++reach) {
        // Strictly less: at depth 10 with radii 2 and 2, Value 4 of 5 leaves 1 and holds, while 6
        // leaves 0 and fails.
        const bool depthHolds = reach->depth - r1 - r3 - m_value4->value() > 0.0;
        verdict.mark(reach->text(kDepthValuesErrorMessage), !depthHolds);
        if (!depthHolds)
            invalid.insert({m_radius1, m_radius3, m_value4});
        // One failing edge is enough to refuse the profile; without reaches the thickness rule
        // alone decides.
        verdict.holds = verdict.holds && depthHolds;
    }
    // All five boxes get a verdict, so one that was put right loses its error colour.
    for (FractionSpinBox* box : {m_radius1, m_value2, m_radius3, m_value4, m_value5})
        verdict.colour(box, invalid.count(box) == 0);
    return verdict;
}
