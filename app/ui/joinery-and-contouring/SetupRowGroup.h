#pragma once

#include "AbstractSetupPage.h"

#include <QObject>
#include <QString>

#include <array>

class FractionSpinBox;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;

// Three rows that must add up to a total (along the edge: Value A, B, C; across the
// thickness: Value 1, 2, 3): a summary line with the total, three captions over three boxes
// and, when asked for, an auto-centre box for the middle row. A caption fills its row with
// what the total leaves; every change applies the sum or the auto-centre rule of the page,
// shows or erases the group's message and keeps the group's own validity, which the page adds
// to the conditions for Save.
class SetupRowGroup : public QObject
{
    Q_OBJECT
public:
    struct Description
    {
        QString totalCaptionName;  // "totalLengthLabel"; empty: no summary line
        QString totalCaption;      // "Edge Length: "
        QString totalValueName;    // "totalLengthValueLabel"
        std::array<QString, 3> rows; // "A", "B", "C"
        std::array<QString, 3> kinds{QStringLiteral("Value"), QStringLiteral("Value"), QStringLiteral("Value")};
        QString autoCenterName;    // empty: no auto-centre box
        QString autoCenterText;
        QString message;           // shown while the rows do not add up
        std::array<double, 3> factors{1.0, 1.0, 1.0};
    };

    SetupRowGroup(AbstractSetupPage& page, QBoxLayout& layout, const Description& description,
                  const QString& prefix = QString());

    FractionSpinBox* box(int row) const { return m_boxes[row]; }
    QPushButton* caption(int row) const { return m_captions[row]; }
    QCheckBox* autoCenterBox() const { return m_autoCenter; }
    QLabel* totalLabel() const { return m_totalLabel; }
    const QString& message() const { return m_description.message; }

    void setTotal(double total);
    double total() const { return m_total; }
    // Unchecks the auto-centre box, which enables the side rows again.
    void reset();
    void setImperial(bool imperial);
    void setVisible(bool visible);
    void setValues(double first, double centre, double second);
    bool isValid() const { return m_valid; }
    // The rows add up to the total now, whatever the last rule said.
    bool addsUp() const;
    // After a load, which checks nothing: the group is valid when its rows add up.
    void refreshValidity() { m_valid = addsUp(); }

private:
    void registerWithPage();
    void recalculate(int row);
    void onValueChanged(int row);
    void onAutoCenterToggled(bool checked);
    void report(bool valid);
    AbstractSetupPage::SpinBoxData entry(int row) const;

    AbstractSetupPage& m_page;
    Description m_description;
    std::array<QPushButton*, 3> m_captions{};
    std::array<FractionSpinBox*, 3> m_boxes{};
    QCheckBox* m_autoCenter = nullptr;
    QLabel* m_totalCaption = nullptr;
    QLabel* m_totalLabel = nullptr;
    double m_total = 0.0;
    bool m_valid = true;
    bool m_checking = false;
};
