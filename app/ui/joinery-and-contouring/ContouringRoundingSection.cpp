/*
 * Builds and checks the controls of a rounding that has a single radius, and keeps its dimension
 * list in the order total thickness, remaining thickness, radius. Only the last of these entries
 * is read back into the box, so show and write have to agree on its place. The side travels apart
 * from the list, through showSide and writeSide.
 */
#include "ContouringRoundingSection.h"

#include "AbstractSetupPage.h"
#include "SetupPageWidgets.h"

#include "Model/CContouring.h"
#include "Widgets/FractionSpinBox.h"

#include <QBoxLayout>

namespace {
const char* const kRadiusErrorMessage = "Radius shouldn't be greater than the Total Thickness.";
}

ContouringRoundingSection::ContouringRoundingSection(AbstractSetupPage& page, QBoxLayout& layout)
    : ContouringProfileSection(page)
{
    const std::vector<SetupPageWidgets::Cell> cells = SetupPageWidgets::addGrid(
        layout, {{QStringLiteral("recalculateRadiusButton"), AbstractSetupPage::tr("Radius"), QStringLiteral("radiusSpinBox")}},
        {QStringLiteral("placeholderWidgetA"), QStringLiteral("placeholderWidgetB")}, &page);
    m_radius = cells[0].box;
    page.setupSpinBox(m_radius, cells[0].caption);
    SetupPageWidgets::addGap(layout);
    addSideSwitch(layout);
    checkOnChange({m_radius});
}

void ContouringRoundingSection::setImperial(bool imperial)
{
    m_radius->setImperial(imperial);
}

void ContouringRoundingSection::show(const CContouring& contouring)
{
    m_radius->setValue(entry(contouring.getDimension(), 2));
    showSide(contouring);
}

void ContouringRoundingSection::write(CContouring& contouring) const
{
    // A thickness of 0.75 and a radius of 0.25 give {0.75, 0.5, 0.25}; a radius equal to the
    // thickness leaves 0 in the middle.
    const double T = totalThickness();
    const double r = m_radius->value();
    contouring.setDimension({T, T - r, r});
    writeSide(contouring);
}

ContouringProfileSection::Verdict ContouringRoundingSection::judge(const std::vector<ContouringReach>&) const
{
    Verdict verdict;
    // Equality holds, and the reaches play no part in this verdict.
    verdict.holds = m_radius->value() <= totalThickness();
    verdict.colour(m_radius, verdict.holds);
    verdict.mark(QString::fromLatin1(kRadiusErrorMessage), !verdict.holds);
    return verdict;
}
