#pragma once

#include <QDoubleSpinBox>
#include <QValidator>

namespace Widgets
{
// The 3D library's length field: a decimal number or a mixed number such as 3 1/2 with an
// optional feet mark. It starts imperial and follows what is typed: a point switches it to
// metric, a blank or "/" back to imperial.
class FractionSpinBoxRW : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit FractionSpinBoxRW(QWidget* parent = nullptr);

    // Keeps the value and redraws it in the new mode.
    void setImperial(bool imperial);
    bool isImperial() const { return m_imperial; }

    void setValue(double value);
    double value() const;

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

    double FractionToDecimal(QString text) const;
    QString DecimalToFraction(double value) const;

    // The program's one text of a length: FractionEntry::lengthText.
    static QString textFromValue(double value, bool imperial);
    static QString DecimalToImperialFraction(double value);

signals:
    void textChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onTextChanged(const QString& text);

private:
    // Switches the mode by the kind of `text` compared with the text shown.
    void detectType(const QString& text) const;

    // Typing changes the mode, and Qt validates from a const call.
    mutable bool m_imperial = true;
};
}
