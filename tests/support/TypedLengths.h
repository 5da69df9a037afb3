#pragma once

// Texts typed into a length field whose form keeps three decimals and takes no negative
// length, in both unit modes: what each is taken as and shown, or why it is refused. A dash
// between a whole number and a fraction is a mixed number in inches and a minus in millimetres;
// an inch field keeps every fraction to 1/64 exactly and refuses finer ones.

#include "Widgets/FractionSpinBox.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct TypedLength
{
    std::string name;
    bool imperial;
    QString typed;
    std::optional<double> taken; // empty: refused
    QString shown;               // the field's text once taken
    QString refusal;             // the reason, when refused
};

inline std::vector<TypedLength> typedLengthsInBothUnits()
{
    const QString negative = FractionSpinBox::negativeMessage();
    const QString threeDecimals = QStringLiteral("This field keeps lengths to 3 decimal(s).");
    return {
        {"InchesDashedMixedNumber", true, "23-1/2", 23.5, "23 1/2", {}},
        {"InchesSpacedDashSubtracts", true, "23 - 1/2", 22.5, "22 1/2", {}},
        {"InchesDashedMixedNumberInASum", true, "23-1/2+1", 24.5, "24 1/2", {}},
        {"InchesLeadingMinus", true, "-1/2", std::nullopt, {}, negative},
        {"InchesSixtyFourth", true, "1/64", 1.0 / 64, "1/64", {}},
        {"InchesFinerThanASixtyFourth", true, "1/128", std::nullopt, {},
         FractionSpinBox::finerThanInchGridMessage("1/128")},
        {"InchesOffTheGrid", true, "1 1/6", std::nullopt, {}, FractionSpinBox::offInchGridMessage("1 1/6")},
        {"InchesThirdInASum", true, "2/3+1", std::nullopt, {}, FractionSpinBox::offInchGridMessage("2/3+1")},
        {"InchesSixtyFourthAsDecimal", true, "0.015625", 1.0 / 64, "1/64", {}},
        {"MillimetresDashSubtracts", false, "23-1/2", 22.5, "22.5", {}},
        {"MillimetresSpacedDashSubtracts", false, "23 - 1/2", 22.5, "22.5", {}},
        {"MillimetresDashInASum", false, "23-1/2+1", 23.5, "23.5", {}},
        {"MillimetresLeadingMinus", false, "-1/2", std::nullopt, {}, negative},
        // A computed length is kept to the field's decimals; a number typed finer is refused.
        {"MillimetresQuotientKeptToThreeDecimals", false, "1/64", 0.016, "0.016", {}},
        {"MillimetresSmallerQuotient", false, "1/128", 0.008, "0.008", {}},
        {"MillimetresDecimalFinerThanKept", false, "0.015625", std::nullopt, {}, threeDecimals},
    };
}
