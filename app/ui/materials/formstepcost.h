#pragma once

#include <QDialog>

class NumberSpinBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// The kinds of cost within a step's form.
enum eStepCostSubOptions { eLaborCost = 0, eMachineCost = 1, eSupplyCost = 2 };

// The estimate of one step's cost per unit: labour, machine and supply inputs in checkable
// groups, and a total the user types; Ok hands the total on and hides the form.
class formstepcost : public QDialog
{
    Q_OBJECT

public:
    explicit formstepcost(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setStepCostOptionsEnabled(eStepCostSubOptions kind, bool enabled);

    QGroupBox* group(eStepCostSubOptions kind) const { return m_groups[kind]; }
    NumberSpinBox* total() const { return m_total; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void on_comboBox_3_textChanged(const QString& text);

private:
    QGroupBox* addGroup(const char* name, const char* title, const char* combo, const QStringList& items,
                        const QList<QPair<const char*, const char*>>& boxes);

    QGroupBox* m_groups[3] = {};
    NumberSpinBox* m_total = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_options[3] = {true, true, true};
};
