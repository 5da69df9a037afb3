#pragma once

#include <QString>

// The grain of a material's stock, as stored: 0 none, 1 width, 2 length.
class eGrainDirection
{
public:
    enum Value
    {
        eNone = 0,
        eWidth = 1,
        eLength = 2
    };

    constexpr eGrainDirection(int value) : m_value(value) {}
    constexpr operator int() const { return m_value; }

    // "None", "Width" or "Length", translated; "None" for a value outside the three.
    QString toString() const;

private:
    int m_value;
};
