#pragma once

// What every length the program shows must be: a fraction of an inch only of 2, 4, 8, 16, 32
// or 64, and a text that, typed back into a length field of the same unit, is taken as the
// same length (to the six decimals a field keeps).

#include "SpinBoxTyping.h"
#include "Widgets/FractionSpinBox.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline void expectShownLength(const QString& text, double length, bool imperial, const std::string& where)
{
    static const QStringList kDenominators{"2", "4", "8", "16", "32", "64"};
    static const QRegularExpression kFraction(QStringLiteral(R"(/(\d+))"));
    QRegularExpressionMatchIterator fractions = kFraction.globalMatch(text);
    while (fractions.hasNext()) {
        const QString denominator = fractions.next().captured(1);
        EXPECT_TRUE(kDenominators.contains(denominator)) << where << ": \"" << text.toStdString() << "\"";
    }
    FractionSpinBox field;
    field.setImperial(imperial);
    field.setMaximum(1e6);
    field.setValue(length + 1);
    commit(field, text.trimmed());
    EXPECT_TRUE(field.refusal().isEmpty()) << where << ": \"" << text.toStdString() << "\" "
                                           << field.refusal().toStdString();
    EXPECT_NEAR(field.value(), length, 5e-7) << where << ": \"" << text.toStdString() << "\"";
}
