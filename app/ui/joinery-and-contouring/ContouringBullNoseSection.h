#pragma once

#include "ContouringProfileSection.h"

class SetupRowGroup;

// A bull nose: Value 1, the rounding of Radius 2, Value 3 across the thickness, the radius
// counting twice in their sum.
class ContouringBullNoseSection : public ContouringProfileSection
{
    Q_OBJECT
public:
    ContouringBullNoseSection(AbstractSetupPage& page, QBoxLayout& layout);

    void setImperial(bool imperial) override;
    void show(const CContouring& contouring) override;
    void write(CContouring& contouring) const override;
    Verdict judge(const std::vector<ContouringReach>& reaches) const override;
    void reset() override;
    void setTotalThickness(double thickness) override;

    SetupRowGroup* rows() const { return m_rows; }

private:
    SetupRowGroup* m_rows = nullptr;
};
