#pragma once

#include "ContouringProfileSection.h"

// A V groove along the edge face: Value 1 and Value 3 from the faces to its lips, Angle 2 its
// opening; it reaches half its opening over tan(Angle 2 / 2) into the board.
class ContouringVGrooveSection : public ContouringProfileSection
{
    Q_OBJECT
public:
    ContouringVGrooveSection(AbstractSetupPage& page, QBoxLayout& layout);

    void setImperial(bool imperial) override;
    void show(const CContouring& contouring) override;
    void write(CContouring& contouring) const override;
    Verdict judge(const std::vector<ContouringReach>& reaches) const override;

private:
    FractionSpinBox* m_value1 = nullptr;
    FractionSpinBox* m_angle2 = nullptr;
    FractionSpinBox* m_value3 = nullptr;
};
