#pragma once

#include "Widgets/PVDoubleSpinBox.h"

#include <QValidator>

// Length entry: a decimal number or, in imperial mode, a mixed number such as 3 1/2
// (denominators 2 to 64) with an optional feet mark that multiplies by 12.
class FractionSpinBox : public PVDoubleSpinBox
{
    Q_OBJECT
public:
    explicit FractionSpinBox(QWidget* parent = nullptr);

    // A value that is not finite is refused: the field keeps the value it has.
    void setValue(double value);
    double value() const;

    // A text whose value is too large for a double is Invalid, with a message at the field.
    QValidator::State validate(QString& text, int& pos) const override;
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

    // The message shown at the field when a text's value is too large for a double.
    static QString nonFiniteMessage();

public slots:
    void setImperial(bool imperial);
    void onTextChanged(const QString& text);

signals:
    void textChanged();
    void metricChanged(bool toImperial);

protected:
    void wheelEvent(QWheelEvent* event) override;

    bool isImperial() const { return m_imperial; }
    // Tells the user why the text was refused; Invalid.
    QValidator::State refuseNonFinite() const;

private:
    bool m_imperial = false;
};
