#include "Widgets/FractionSpinBox.h"

#include "Utilities/FractionEntry.h"
#include "QuotedText.h"

#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>


namespace
{
// Longer than the text of any value the field shows (the largest double written out in full
// is 309 digits, with a sign), far shorter than what would make reading slow.
const int kMaxTextLength = 320;
const char* const kRefusedLook = "color: red";
// A refused text in its message, shortened when long.
QString quoted(const QString& text) { return QuotedText::quoted(text.trimmed()); }
}

FractionSpinBox::FractionSpinBox(QWidget* parent)
    : PVDoubleSpinBox(parent)
{
    setDecimals(m_metricDecimals);
    setMaximum(kLargestLength);
    setKeyboardTracking(false);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setMaxLength(kMaxTextLength);
    connect(this, static_cast<void (QDoubleSpinBox::*)(const QString&)>(&QDoubleSpinBox::textChanged), this,
        &FractionSpinBox::onTextChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, &FractionSpinBox::clearRefusal);
    connect(this, &QAbstractSpinBox::editingFinished, this, &FractionSpinBox::finishEdit);
}

void FractionSpinBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool commits = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
                         key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (!m_editing && !commits && (!event->text().isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        m_editing = true;
        m_valueBeforeEdit = value();
    }
    PVDoubleSpinBox::keyPressEvent(event);
}

void FractionSpinBox::commitTyped()
{
    interpretText();
    finishEdit();
}

void FractionSpinBox::dropRefusal()
{
    clearRefusal();
    m_editing = false;
    QDoubleSpinBox::setValue(value());
}

void FractionSpinBox::finishEdit()
{
    if (m_editing && !m_refusal.isEmpty())
        QDoubleSpinBox::setValue(m_valueBeforeEdit);
    m_editing = false;
    showRefusedText();
}

void FractionSpinBox::showRefusedText()
{
    // Qt puts the value's text back on every commit; the reason speaks of the text refused, so
    // that text stays in sight until the user mends it or the field is given another value.
    if (m_refusal.isEmpty() || lineEdit()->text() == m_refusedText)
        return;
    lineEdit()->setText(m_refusedText);
}

void FractionSpinBox::setImperial(bool imperial)
{
    m_imperial = imperial && !m_plainNumber;
    applyDecimals();
}

void FractionSpinBox::setDecimals(int decimals)
{
    m_metricDecimals = decimals;
    applyDecimals();
}

void FractionSpinBox::applyDecimals()
{
    const int wanted =
        m_imperial ? std::max(m_metricDecimals, Utilities::FractionEntry::kImperialDecimals) : m_metricDecimals;
    const int before = decimals();
    if (before == wanted)
        return;
    const bool heldGivenValue = value() == QString::number(m_givenValue, 'f', before).toDouble();
    QDoubleSpinBox::setDecimals(wanted);
    if (wanted > before && heldGivenValue && value() != m_givenValue) {
        // The form already knows this value: no change to report.
        const QSignalBlocker quiet(this);
        QDoubleSpinBox::setValue(m_givenValue);
    }
}

void FractionSpinBox::onTextChanged(const QString&)
{
    emit textChanged();
}

void FractionSpinBox::setValue(double value)
{
    // Bounding would turn it into the field's maximum without a word.
    if (!std::isfinite(value)) {
        qWarning("A length field kept its value instead of taking %g", value);
        return;
    }
    if (value != QDoubleSpinBox::value())
        clearRefusal();
    m_givenValue = value;
    QDoubleSpinBox::setValue(value);
    showRefusedText();
}

double FractionSpinBox::value() const
{
    return QDoubleSpinBox::value();
}

QValidator::State FractionSpinBox::validate(QString& text, int&) const
{
    return refusalFor(text).isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
}

// Qt calls this when a text that is not Acceptable is committed; the text is left as it is,
// so Qt shows the field's value again.
void FractionSpinBox::fixup(QString& text) const
{
    m_refusal = refusalFor(text);
    if (m_refusal.isEmpty())
        return;
    m_refusedText = text;
    QLineEdit* edit = lineEdit();
    edit->setStyleSheet(QString::fromLatin1(kRefusedLook));
    // The typed text is never read as rich text.
    const QString tip = Qt::convertFromPlainText(m_refusal);
    edit->setToolTip(tip);
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), tip, edit);
}

void FractionSpinBox::clearRefusal()
{
    if (m_refusal.isEmpty())
        return;
    m_refusal.clear();
    m_refusedText.clear();
    lineEdit()->setStyleSheet(QString());
    lineEdit()->setToolTip(QString());
}

QString FractionSpinBox::refusalFor(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return emptyRefusal();
    QString entry = entryOf(text);
    int pos = 0;
    if (s_validate(entry, pos) != QValidator::Acceptable)
        return notAValueRefusal(text);
    const double value = s_valueFromText(entry, m_imperial);
    const QString refused = refusalOfValue(value);
    return refused.isEmpty() ? refusalOfDigits(value) : refused;
}

QString FractionSpinBox::refusalOfDigits(double value) const
{
    // A decimal typed finer than the field keeps would be cut without a word. An inch field
    // keeps every 64th exactly; what it rounds of a finer decimal is below a millionth.
    if (m_imperial || !std::isfinite(value))
        return {};
    const double kept = keptToDecimals(value);
    if (std::abs(kept - value) <= std::abs(value) * 1e-12)
        return {};
    if (m_plainNumber)
        return decimals() == 0 ? tr("This field takes whole numbers.")
                               : tr("This field keeps numbers to %n decimal(s).", nullptr, decimals());
    return tr("This field keeps lengths to %n decimal(s).", nullptr, decimals());
}

double FractionSpinBox::keptToDecimals(double value) const
{
    return QString::number(value, 'f', decimals()).toDouble();
}

bool FractionSpinBox::holdsTypedText() const
{
    // A refused text still shown is typed text the field has not taken.
    return (m_editing || !m_refusal.isEmpty()) && lineEdit()->text() != textFromValue(value());
}

QString FractionSpinBox::refusalNow() const
{
    // The field's own text for the value it holds is no typed text, even where the fraction
    // shown is one no user could type.
    const QString text = lineEdit()->text();
    const QString typed = text == textFromValue(value()) ? QString() : refusalFor(text);
    return typed.isEmpty() ? m_refusal : typed;
}

QString FractionSpinBox::refusalOfValue(double value) const
{
    if (!std::isfinite(value))
        return m_plainNumber ? tr("This value is too large to be a number.") : nonFiniteMessage();
    if (value < minimum()) {
        if (minimum() == 0)
            return negativeRefusal();
        return m_plainNumber ? tr("The value must be at least %1.").arg(QString::number(minimum(), 'g', 15))
                             : tr("The length must be at least %1.").arg(textFromValue(minimum()));
    }
    if (value > maximum())
        return m_plainNumber ? tr("The value must be at most %1.").arg(QString::number(maximum(), 'g', 15))
                             : tr("The length must be at most %1.").arg(textFromValue(maximum()));
    return {};
}

QString FractionSpinBox::emptyRefusal() const
{
    return m_plainNumber ? tr("The field needs a number.") : emptyMessage();
}

QString FractionSpinBox::entryOf(const QString& text) const
{
    return m_imperial ? Utilities::FractionEntry::joinMixedNumbers(text) : text;
}

QString FractionSpinBox::notAValueRefusal(const QString& text) const
{
    // A number in a form the field does not take ("1e308") is a number all the same: past the
    // field's bounds it is told the bound.
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if ((ok || std::isinf(number)) && !std::isnan(number)) {
        const double beyond = std::isinf(number) ? std::copysign(std::numeric_limits<double>::max(), number) : number;
        const QString bound = refusalOfValue(beyond);
        if (!bound.isEmpty())
            return bound;
    }
    if (m_plainNumber)
        return tr("%1 is not a number.").arg(quoted(text));
    if (m_imperial && Utilities::FractionEntry::holdsFinerFraction(text))
        return finerThanInchGridMessage(text);
    if (m_imperial && Utilities::FractionEntry::holdsOffGridFraction(text))
        return offInchGridMessage(text);
    return notALengthMessage(text);
}

QString FractionSpinBox::negativeRefusal() const
{
    return m_plainNumber ? tr("A number here cannot be negative.") : negativeMessage();
}

double FractionSpinBox::valueFromText(const QString& text) const
{
    const double read = s_valueFromText(entryOf(text), m_imperial);
    // Kept as shown ("1 1/6" as 1.166667), so that the text shown reads back as the same length.
    return std::isfinite(read) ? keptToDecimals(read) : value();
}

QString FractionSpinBox::emptyMessage()
{
    return tr("The field needs a length.");
}

QString FractionSpinBox::notALengthMessage(const QString& text)
{
    return tr("%1 is not a length.").arg(quoted(text));
}

QString FractionSpinBox::negativeMessage()
{
    return tr("A length here cannot be negative.");
}

QString FractionSpinBox::nonFiniteMessage()
{
    return tr("This value is too large to be a length.");
}

QString FractionSpinBox::divisionByZeroMessage(const QString& text)
{
    return tr("%1 divides by zero.").arg(quoted(text));
}

QString FractionSpinBox::finerThanInchGridMessage(const QString& text)
{
    return tr("%1 is finer than 1/64, the finest fraction of an inch a length takes.").arg(quoted(text));
}

QString FractionSpinBox::offInchGridMessage(const QString& text)
{
    return tr("%1 is not on the 1/64 grid: an inch length takes halves, quarters and so on to 64ths.")
        .arg(quoted(text));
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
    return s_DecimalToImperialFraction(value);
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
    return Utilities::FractionEntry::lengthText(value, imperial);
}

QString FractionSpinBox::s_textFromDecValue(double value, int decimals)
{
    return Utilities::FractionEntry::decimalText(value, decimals);
}

QString FractionSpinBox::s_DecimalToImperialFraction(double value)
{
    return Utilities::FractionEntry::imperialText(value);
}
