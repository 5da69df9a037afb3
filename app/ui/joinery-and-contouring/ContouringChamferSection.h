#pragma once

#include "ContouringProfileSection.h"

// A chamfer: Value 2 of the edge face stays square, the rest is cut at Angle 1 into the chosen
// face, reaching (thickness - Value 2) x tan(Angle 1) into it.
class ContouringChamferSection : public ContouringProfileSection
{
    Q_OBJECT
public:
    ContouringChamferSection(AbstractSetupPage& page, QBoxLayout& layout);

    void setImperial(bool imperial) override;
    void show(const CContouring& contouring) override;
    void write(CContouring& contouring) const override;
    Verdict judge(const std::vector<ContouringReach>& reaches) const override;

private:
    FractionSpinBox* m_angle1 = nullptr;
    FractionSpinBox* m_value2 = nullptr;
};
