#pragma once

#include "ContouringProfileSection.h"

// A quarter-round on the corner of the edge and one face, convex (round over) or concave
// (cove): one radius, no larger than the thickness, and the side switch.
class ContouringRoundingSection : public ContouringProfileSection
{
    Q_OBJECT
public:
    ContouringRoundingSection(AbstractSetupPage& page, QBoxLayout& layout);

    void setImperial(bool imperial) override;
    void show(const CContouring& contouring) override;
    void write(CContouring& contouring) const override;
    Verdict judge(const std::vector<ContouringReach>& reaches) const override;

private:
    FractionSpinBox* m_radius = nullptr;
};
