#pragma once

class QLabel;
class QPushButton;
class NumberSpinBox;
class QWidget;
class RotationAnglesSlider;

// The rotation panel's form, built in code: three quick turns, an angle spin box, a snapping
// slider and a Rotate button per axis, then Cancel and Done.
class Ui_RotationWidgetClass
{
public:
    void setupUi(QWidget* form);

    QPushButton* buttonRotateLeft90 = nullptr;
    QPushButton* buttonRotateRight90 = nullptr;
    QPushButton* buttonRotate180 = nullptr;
    NumberSpinBox* rotationAngleXSpinBox = nullptr;
    NumberSpinBox* rotationAngleYSpinBox = nullptr;
    NumberSpinBox* rotationAngleZSpinBox = nullptr;
    QPushButton* rotateXButton = nullptr;
    QPushButton* rotateYButton = nullptr;
    QPushButton* rotateZButton = nullptr;
    RotationAnglesSlider* rotationAngleAroundXAxisSlider = nullptr;
    RotationAnglesSlider* rotationAngleAroundYAxisSlider = nullptr;
    RotationAnglesSlider* rotationAngleAroundZAxisSlider = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* doneButton = nullptr;
};
