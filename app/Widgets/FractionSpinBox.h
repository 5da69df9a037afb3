#pragma once

#include "Utils/EditLimits.h"
#include "Widgets/PVDoubleSpinBox.h"

#include <QValidator>

// Length entry: a decimal number or, in imperial mode, a mixed number such as 3 1/2
// (denominators 2 to 64) with an optional feet mark that multiplies by 12.
class FractionSpinBox : public PVDoubleSpinBox
{
    Q_OBJECT
public:
    // The maximum of a field whose form sets none: the largest length, so that what it takes
    // comes back from an export.
    static constexpr double kLargestLength = EditLimits::kLargestLength;

    explicit FractionSpinBox(QWidget* parent = nullptr);

    // A value that is not finite is refused: the field keeps the value it has.
    void setValue(double value);
    // The decimals of metric mode; an imperial field keeps at least six, so that every
    // fraction to 1/64 is kept exactly.
    void setDecimals(int decimals);
    double value() const;

    // Nothing typed is ever cut away: a text that is no length this field can hold stays
    // Intermediate while it is typed and is refused when the edit is committed (Return,
    // leaving the field). The field keeps its value and goes on showing the refused text, red,
    // with the reason as its tool tip; `refusal` gives the reason until the user edits the text
    // again or the field is given another value.
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    QString refusal() const { return m_refusal; }
    // Commits what is typed as Return does.
    void commitTyped();
    // Lets go of a refused text, as a form does that shows something else in the field now
    // (another selection): the field shows its value without a reason.
    void dropRefusal();
    // Why the field refuses what it holds now: the text being typed, else the last one
    // committed; empty when it takes it.
    QString refusalNow() const;
    // Whether the field shows keys typed that it has not read as its value yet.
    bool holdsTypedText() const;
    bool isImperial() const { return m_imperial; }
    bool isPlainNumber() const { return m_plainNumber; }
    // Why the text is no length this field can hold; empty when it is one.
    virtual QString refusalFor(const QString& text) const;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

    double FractionToDecimal(QString text) const;
    QString DecimalToFraction(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static QValidator::State s_validate(QString& text, int& pos);
    static bool s_detectIsImperialType(const QString& text);
    static QString s_AutocompleteFraction(QString text);
    static double s_FractionToDecimal(QString text, bool imperial);
    static double s_valueFromText(const QString& text, bool imperial);
    static QString s_textFromValue(double value, bool imperial);
    static QString s_textFromDecValue(double value, int decimals);
    static QString s_DecimalToImperialFraction(double value);

    // The reasons a text is refused.
    static QString emptyMessage();
    static QString notALengthMessage(const QString& text);
    static QString negativeMessage();
    static QString nonFiniteMessage();
    static QString divisionByZeroMessage(const QString& text);
    static QString finerThanInchGridMessage(const QString& text);
    static QString offInchGridMessage(const QString& text);

public slots:
    void setImperial(bool imperial);
    void onTextChanged(const QString& text);

signals:
    void textChanged();
    void metricChanged(bool toImperial);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // A field of plain numbers (a cost, a scale, a count) refuses as a length field does, in
    // words of numbers, and is always decimal.
    void setPlainNumber(bool plain) { m_plainNumber = plain; }
    // The text as this field reads it: in imperial mode "23-1/2" is the mixed number 23 1/2.
    QString entryOf(const QString& text) const;
    // The reasons in this field's words.
    QString emptyRefusal() const;
    QString notAValueRefusal(const QString& text) const;
    QString negativeRefusal() const;

    // Why a value read from a text does not fit the field; empty when it does.
    QString refusalOfValue(double value) const;
    // Why a decimal typed as it is does not fit the field's decimals; empty when it fits.
    QString refusalOfDigits(double value) const;
    // The value to the field's decimals, as the field shows it.
    double keptToDecimals(double value) const;

private:
    void clearRefusal();
    void finishEdit();
    void showRefusedText();
    void applyDecimals();

    bool m_imperial = false;
    int m_metricDecimals = 6;
    // The last value a form gave, before it was rounded to the decimals of the time: a form
    // that sets a length before switching the field to inches gets it back whole.
    double m_givenValue = 0.0;
    bool m_plainNumber = false;
    // Set while committing, which Qt does through the const fixup.
    mutable QString m_refusal;
    mutable QString m_refusedText;
    // While keys are typed: the value the field held before the first of them. With keyboard
    // tracking a typed beginning ("12" of "12abc") becomes the value on the way; a refused text
    // gives this value back.
    bool m_editing = false;
    double m_valueBeforeEdit = 0.0;
};
