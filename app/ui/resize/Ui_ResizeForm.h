#pragma once

class FractionSpinBox;
class QButtonGroup;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;
class SwitchWidget;

// The resize panel's form, built in code: six direction buttons, the Stretch/Shrink switch, the
// new value, amount and cutting-plane boxes, the slider, then the action and cancel buttons.
class Ui_ResizeForm
{
public:
    void setupUi(QWidget* form);

    QLabel* directionSectionLabel = nullptr;
    QPushButton* leftDirectionButton = nullptr;
    QPushButton* topDirectionButton = nullptr;
    QPushButton* frontDirectionButton = nullptr;
    QPushButton* rightDirectionButton = nullptr;
    QPushButton* bottomDirectionButton = nullptr;
    QPushButton* backDirectionButton = nullptr;
    QButtonGroup* directionGroup = nullptr;
    SwitchWidget* resizeModeSwitcher = nullptr;
    QLabel* amountSectionLabel = nullptr;
    QLabel* currentValueLabel = nullptr;
    QLabel* newValueLabel = nullptr;
    QLabel* resizeStepLabel = nullptr;
    QLabel* cuttingPlaneLabel = nullptr;
    FractionSpinBox* newValueSpinBox = nullptr;
    FractionSpinBox* resizeStepSpinBox = nullptr;
    FractionSpinBox* cuttingPlaneSpinBox = nullptr;
    QSlider* valueSlider = nullptr;
    QPushButton* actionButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
