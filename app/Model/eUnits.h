#pragma once

// The unit system of a project, as stored: 0 metric, 1 imperial.
class eUnits
{
public:
    enum Value
    {
        eMetric = 0,
        eImperial = 1
    };

    constexpr eUnits(int value) : m_value(value) {}
    constexpr operator int() const { return m_value; }

private:
    int m_value;
};
