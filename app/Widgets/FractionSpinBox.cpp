#include "Widgets/FractionSpinBox.h"

#include "Utils/Fraction.h"
#include "Utils/LeadingDecimal.h"

#include <QRegExp>
#include <QWheelEvent>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace
{
const QRegExp kImperialEntryPattern(QStringLiteral(R"(-?\d+((\s\d+/(2|4|8|16|32|64))|(/(2|4|8|16|32|64)))?'?)"));
const QRegExp kDecimalEntryPattern(QStringLiteral(R"(-?\d*((\.)|(\.\d+))?)"));
const QRegExp kMixedCompletionPattern(QStringLiteral(R"(-?\d*\s\d+/)"));
const QRegExp kFractionCompletionPattern(QStringLiteral(R"(-?\d*/)"));
const QRegExp kWholePartPattern(
    QStringLiteral(R"(-?(\d+\s)|-?(\A\d+\Z)|((^)-?(\d+)($))|((^)-?(\d+')($))|((^)?-?(^/)(\d+')($)?))"));
const QRegExp kNumeratorPattern(QStringLiteral(R"((\s\d+)|(\d+/))"));
const QRegExp kDenominatorPattern(QStringLiteral(R"(/\d+)"));
const QRegExp kNumberPattern(QStringLiteral(R"(-?\d+)"));
const QString kFeetMark = QStringLiteral("'");
const QRegExp kFractionDigitsPattern(QStringLiteral(R"(\.\d+)"));
const QRegExp kDigitsPattern(QStringLiteral(R"(\d+)"));

// The magnitude of the number inside the leftmost match of a part pattern, or `fallback`.
// Read as a double, so that long whole parts never overflow an integer.
double partValue(const QString& text, const QRegExp& partPattern, double fallback)
{
    QRegExp part = partPattern;
    if (part.indexIn(text) < 0)
        return fallback;
    QRegExp number = kNumberPattern;
    if (number.indexIn(part.cap(0)) < 0)
        return fallback;
    return std::fabs(number.cap(0).toDouble());
}

QString fixedText(double value, int decimals)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.precision(decimals);
    stream << value;
    return QString::fromStdString(stream.str());
}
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
    const bool imperial = s_detectIsImperialType(text);
    QRegExp pattern = imperial ? kImperialEntryPattern : kDecimalEntryPattern;
    if (text.isEmpty())
        return QValidator::Acceptable;
    if (text == QLatin1String("-"))
        return QValidator::Intermediate;
    if (pattern.exactMatch(text))
        return QValidator::Acceptable;
    if (!imperial)
        return QValidator::Invalid;
    // A beginning of an imperial entry is let through while it is typed.
    return pattern.matchedLength() == text.size() ? QValidator::Acceptable : QValidator::Invalid;
}

bool FractionSpinBox::s_detectIsImperialType(const QString& text)
{
    const bool decimal = text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(' '))
        && !text.contains(QLatin1Char('/'));
    return !decimal;
}

QString FractionSpinBox::s_AutocompleteFraction(QString text)
{
    QRegExp mixed = kMixedCompletionPattern;
    QRegExp fraction = kFractionCompletionPattern;
    if (mixed.exactMatch(text) || fraction.exactMatch(text))
        text += QLatin1Char('1');
    return text;
}

double FractionSpinBox::s_FractionToDecimal(QString text, bool imperial)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const double whole = partValue(text, kWholePartPattern, 0.0);
    const double numerator = partValue(text, kNumeratorPattern, 0.0);
    const double denominator = partValue(text, kDenominatorPattern, 1.0);
    double value = denominator != 0.0 ? whole + numerator / denominator : whole;
    if (negative)
        value = -value;
    if (imperial && text.contains(kFeetMark))
        value *= 12.0;
    else if (value == 0.0)
        value = text.toDouble();
    return value;
}

double FractionSpinBox::s_valueFromText(const QString& text, bool imperial)
{
    if (!imperial)
        return utilities::leadingDecimal(text);
    QString completed = s_AutocompleteFraction(text);
    int pos = 0;
    if (s_validate(completed, pos) != QValidator::Acceptable)
        return 0.0;
    return s_FractionToDecimal(completed, true);
}

QString FractionSpinBox::s_textFromValue(double value, bool imperial)
{
    return imperial ? s_DecimalToImperialFraction(value) : s_textFromDecValue(value, 6);
}

QString FractionSpinBox::s_textFromDecValue(double value, int decimals)
{
    const QString text = fixedText(value, decimals);
    int kept = 6;
    QRegExp fractionPart = kFractionDigitsPattern;
    if (fractionPart.indexIn(text) >= 0) {
        QRegExp digits = kDigitsPattern;
        digits.indexIn(fractionPart.cap(0));
        QString fractionDigits = digits.cap(0);
        while (fractionDigits.endsWith(QLatin1Char('0')))
            fractionDigits.chop(1);
        kept = fractionDigits.size();
    }
    return fixedText(value, kept);
}

QString FractionSpinBox::s_DecimalToImperialFraction(double value)
{
    return Fraction(value).ToString();
}
