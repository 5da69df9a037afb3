#pragma once

#include "ui/materials/formstepcost.h"

#include <QWidget>

class PVDoubleSpinBox;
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
    PVDoubleSpinBox* preparation() const { return m_preparation; }
    PVDoubleSpinBox* application() const { return m_application; }
    PVDoubleSpinBox* entered() const { return m_entered; }
    PVDoubleSpinBox* total() const { return m_total; }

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
    PVDoubleSpinBox* m_preparation = nullptr;
    PVDoubleSpinBox* m_application = nullptr;
    PVDoubleSpinBox* m_entered = nullptr;
    PVDoubleSpinBox* m_total = nullptr;
    formstepcost* m_applicationForm = nullptr;
    formstepcost* m_preparationForm = nullptr;
    bool m_preparationStep = true;
    bool m_options[6] = {true, true, true, true, true, true};
};
