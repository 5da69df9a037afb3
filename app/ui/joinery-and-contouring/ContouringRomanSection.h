#pragma once

#include "ContouringProfileSection.h"

// A Roman profile: arc Radius 1, drop Value 2, arc Radius 3, step Value 4 into the board and drop
// Value 5 to the other face. The drops and arcs add up to the thickness; the arcs and the step
// stay short of each edge's depth.
class ContouringRomanSection : public ContouringProfileSection
{
    Q_OBJECT
public:
    ContouringRomanSection(AbstractSetupPage& page, QBoxLayout& layout);

    void setImperial(bool imperial) override;
    void show(const CContouring& contouring) override;
    void write(CContouring& contouring) const override;
    Verdict judge(const std::vector<ContouringReach>& reaches) const override;

private:
    FractionSpinBox* m_radius1 = nullptr;
    FractionSpinBox* m_value2 = nullptr;
    FractionSpinBox* m_radius3 = nullptr;
    FractionSpinBox* m_value4 = nullptr;
    FractionSpinBox* m_value5 = nullptr;
};
