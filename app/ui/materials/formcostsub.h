#pragma once

#include "ui/materials/formstepcost.h"

#include <QWidget>

class NumberSpinBox;
class QGroupBox;
class QPushButton;

// The steps of a cost per unit.
enum eStepOptions { ePreparationStep = 0, eApplicationStep = 1 };

// A cost per unit: the sum of a preparation and an application cost, each estimated in its
// own step form, or a value entered directly.
class formcostsub : public QWidget
{
    Q_OBJECT

public:
    explicit formcostsub(QWidget* parent = nullptr);

    void setPreparetionStepEnabled(bool enabled);
    void setStepCostOptionsEnabled(eStepOptions step, eStepCostSubOptions kind, bool enabled);

    formstepcost* stepForm(eStepOptions step) const;
    QGroupBox* calculateGroup() const { return m_calculate; }
    QGroupBox* enterGroup() const { return m_enter; }
    QPushButton* preparationButton() const { return m_preparationButton; }
    QPushButton* applicationButton() const { return m_applicationButton; }
    NumberSpinBox* preparation() const { return m_preparation; }
    NumberSpinBox* application() const { return m_application; }
    NumberSpinBox* entered() const { return m_entered; }
    NumberSpinBox* total() const { return m_total; }

public slots:
    void updateApplCost();
    void updatePrepCost();
    void updateTotalCost();
    void on_groupBox_2_toggled(bool checked);

private:
    void buildForm();

    QGroupBox* m_calculate = nullptr;
    QGroupBox* m_enter = nullptr;
    QPushButton* m_preparationButton = nullptr;
    QPushButton* m_applicationButton = nullptr;
    NumberSpinBox* m_preparation = nullptr;
    NumberSpinBox* m_application = nullptr;
    NumberSpinBox* m_entered = nullptr;
    NumberSpinBox* m_total = nullptr;
    formstepcost* m_applicationForm = nullptr;
    formstepcost* m_preparationForm = nullptr;
    bool m_preparationStep = true;
    bool m_options[6] = {true, true, true, true, true, true};
};
