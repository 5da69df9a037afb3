#pragma once

class FractionSpinBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

// The split panel's form: the plane's orientation, its distance from both faces, Split and Exit.
class Ui_SplitWidgetForm
{
public:
    QGroupBox* orientationGroupBox = nullptr;
    QRadioButton* LROrientationRadioButton = nullptr;
    QRadioButton* BTOrientationRadioButton = nullptr;
    QRadioButton* FBOrientationRadioButton = nullptr;
    QGroupBox* locationGroupBox = nullptr;
    QPushButton* LeftBottomFrontButton = nullptr;
    FractionSpinBox* LeftBottomFrontSpinBox = nullptr;
    QPushButton* RightTopBackButton = nullptr;
    FractionSpinBox* RightTopBackSpinBox = nullptr;
    QWidget* buttonsWidget = nullptr;
    QPushButton* splitButton = nullptr;
    QPushButton* exitButton = nullptr;

    void setupUi(QWidget* form);
};
