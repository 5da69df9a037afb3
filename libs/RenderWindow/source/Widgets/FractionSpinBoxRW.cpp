/*
 * Shows and reads lengths as decimals or as inch fractions, with parsing and writing left to
 * Utilities::FractionEntry. One flag, m_imperial, picks the notation for both directions. Typed
 * text can flip it, so keyPressEvent, validate and onTextChanged each run detectType before going
 * on.
 */
#include "Widgets/FractionSpinBoxRW.h"

#include "Utilities/FractionEntry.h"
#include "Widgets/FractionLineEdit.h"

#include <QKeyEvent>

namespace Widgets
{
namespace
{
const int kInitialDecimals = 4;
const int kMetricDecimals = 3;
// Every length on the 1/64 grid keeps its fraction at six decimals.
const int kImperialDecimals = Utilities::FractionEntry::kImperialDecimals;
}

FractionSpinBoxRW::FractionSpinBoxRW(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setLineEdit(new FractionLineEdit(this));
    setDecimals(kInitialDecimals);
    // Without keyboard tracking the value is reported on Enter, loss of focus or a step, not for a
    // half-typed entry such as 3 1/.
    setKeyboardTracking(false);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // This is Qt's signal that carries the text; onTextChanged answers it with the class's own
    // textChanged(), which has no arguments.
    connect(this, static_cast<void (QDoubleSpinBox::*)(const QString&)>(&QDoubleSpinBox::textChanged), this,
        &FractionSpinBoxRW::onTextChanged);
}

void FractionSpinBoxRW::setImperial(bool imperial)
{
    // Read first, because setDecimals rounds the stored value. The flag changes before setDecimals
    // too, since that rewrites the text through textFromValue. Going metric rounds to three
    // decimals: 0.015625 becomes 0.016.
    const double current = value();
    m_imperial = imperial;
    setDecimals(imperial ? kImperialDecimals : kMetricDecimals);
    setValue(current);
}

void FractionSpinBoxRW::setValue(double value)
{
    QDoubleSpinBox::setValue(value);
}

double FractionSpinBoxRW::value() const
{
    return QDoubleSpinBox::value();
}

QValidator::State FractionSpinBoxRW::validate(QString& text, int&) const
{
    detectType(text);
    return Utilities::FractionEntry::validate(text, m_imperial);
}

double FractionSpinBoxRW::valueFromText(const QString& text) const
{
    if (!m_imperial)
        return Utilities::FractionEntry::readDecimal(text);
    const QString completed = Utilities::FractionEntry::autocomplete(text);
    // Text that is not acceptable even after completion reads as 0.
    if (Utilities::FractionEntry::validate(completed, true) != QValidator::Acceptable)
        return 0.0;
    return FractionToDecimal(completed);
}

QString FractionSpinBoxRW::textFromValue(double value) const
{
    return m_imperial ? DecimalToFraction(value) : Utilities::FractionEntry::decimalText(value, decimals());
}

double FractionSpinBoxRW::FractionToDecimal(QString text) const
{
    // No decimal fallback: a point typed in imperial mode has already switched to metric.
    return Utilities::FractionEntry::readImperial(text, m_imperial, false);
}

QString FractionSpinBoxRW::DecimalToFraction(double value) const
{
    // The one inch writer: a text the field reads back as the same length.
    return Utilities::FractionEntry::imperialText(value);
}

void FractionSpinBoxRW::detectType(const QString& text) const
{
    // Text with no point, blank or slash leaves the mode alone. With 3 shown, 3.5 switches to
    // metric. With 3 1/2 shown, a point changes nothing, because the shown fraction wins; with 3.5
    // shown, a blank or slash changes nothing while the point is there.
    const QString shown = this->text();
    const bool shownIsFraction = shown.contains(QLatin1Char(' ')) || shown.contains(QLatin1Char('/'));
    if (text.contains(QLatin1Char('.')) && !shownIsFraction)
        m_imperial = false;
    const bool textIsFraction = text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('/'));
    if (textIsFraction && !shown.contains(QLatin1Char('.')))
        m_imperial = true;
}

QString FractionSpinBoxRW::textFromValue(double value, bool imperial)
{
    return Utilities::FractionEntry::lengthText(value, imperial);
}

QString FractionSpinBoxRW::DecimalToImperialFraction(double value)
{
    return Utilities::FractionEntry::imperialText(value);
}

void FractionSpinBoxRW::keyPressEvent(QKeyEvent* event)
{
    // The mode follows the key before the edit sees it, so the new text validates in it.
    detectType(event->text());
    QDoubleSpinBox::keyPressEvent(event);
}

void FractionSpinBoxRW::onTextChanged(const QString& text)
{
    // Also reached by changes without typed keys, such as setValue, so the mode is settled before
    // listeners hear of them.
    detectType(text);
    emit textChanged();
}
}
