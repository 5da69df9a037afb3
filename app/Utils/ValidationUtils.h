#pragma once

#include <QString>
#include <QValidator>

// Whether a typed text is an acceptable, unfinished or wrong fraction or decimal.
namespace ValidationUtils
{
QValidator::State validateCommonFraction(const QString& text);
QValidator::State validateDecimalFraction(const QString& text);
QValidator::State validateFraction(const QString& text);
// A name of nothing but spaces (or empty), which no item may have.
bool isBlankName(const QString& name);
}
