#include "Widgets/FractionSpinBox.h"

#include "Utilities/FractionEntry.h"
#include "Utils/Fraction.h"

#include <QWheelEvent>

#include <limits>

namespace
{
const int kStaticDecimals = 6;
}

FractionSpinBox::FractionSpinBox(QWidget* parent)
    : PVDoubleSpinBox(parent)
{
    setDecimals(6);
    setMaximum(std::numeric_limits<double>::max());
    setKeyboardTracking(false);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, static_cast<void (QDoubleSpinBox::*)(const QString&)>(&QDoubleSpinBox::textChanged), this,
        &FractionSpinBox::onTextChanged);
}

void FractionSpinBox::setImperial(bool imperial)
{
    m_imperial = imperial;
}

void FractionSpinBox::onTextChanged(const QString&)
{
    emit textChanged();
}

void FractionSpinBox::setValue(double value)
{
    QDoubleSpinBox::setValue(value);
}

double FractionSpinBox::value() const
{
    return QDoubleSpinBox::value();
}

QValidator::State FractionSpinBox::validate(QString& text, int& pos) const
{
    return s_validate(text, pos);
}

double FractionSpinBox::valueFromText(const QString& text) const
{
    return s_valueFromText(text, m_imperial);
}

QString FractionSpinBox::textFromValue(double value) const
{
    return m_imperial ? DecimalToFraction(value) : s_textFromDecValue(value, decimals());
}

double FractionSpinBox::FractionToDecimal(QString text) const
{
    return s_FractionToDecimal(text, m_imperial);
}

QString FractionSpinBox::DecimalToFraction(double value) const
{
    return Fraction(value).ToString();
}

QSize FractionSpinBox::sizeHint() const
{
    return QSize(18, 18);
}

QSize FractionSpinBox::minimumSizeHint() const
{
    return QSize(18, 18);
}

void FractionSpinBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls the panel that holds the field.
    event->ignore();
}

QValidator::State FractionSpinBox::s_validate(QString& text, int&)
{
    return Utilities::FractionEntry::validate(text, s_detectIsImperialType(text));
}

bool FractionSpinBox::s_detectIsImperialType(const QString& text)
{
    return !Utilities::FractionEntry::isDecimalKind(text);
}

QString FractionSpinBox::s_AutocompleteFraction(QString text)
{
    return Utilities::FractionEntry::autocomplete(text);
}

double FractionSpinBox::s_FractionToDecimal(QString text, bool imperial)
{
    return Utilities::FractionEntry::readImperial(text, imperial, true);
}

double FractionSpinBox::s_valueFromText(const QString& text, bool imperial)
{
    if (!imperial)
        return Utilities::FractionEntry::readDecimal(text);
    QString completed = s_AutocompleteFraction(text);
    int pos = 0;
    if (s_validate(completed, pos) != QValidator::Acceptable)
        return 0.0;
    return s_FractionToDecimal(completed, true);
}

QString FractionSpinBox::s_textFromValue(double value, bool imperial)
{
    return imperial ? s_DecimalToImperialFraction(value) : s_textFromDecValue(value, kStaticDecimals);
}

QString FractionSpinBox::s_textFromDecValue(double value, int decimals)
{
    return Utilities::FractionEntry::decimalText(value, decimals);
}

QString FractionSpinBox::s_DecimalToImperialFraction(double value)
{
    return Fraction(value).ToString();
}
