#pragma once

class FractionSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The widgets of the corner popup: the corner's three coordinates, Copy and Paste, Apply and
// the rotation about the corner.
class Ui_EditCornerDialogClass
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lblFirstDim = nullptr;
    FractionSpinBox* frSpBxFirstDim = nullptr;
    QLabel* lblSecDim = nullptr;
    FractionSpinBox* frSpBxSecDim = nullptr;
    QLabel* lblThirdDim = nullptr;
    FractionSpinBox* frSpBxThirdDim = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* copyPushButton = nullptr;
    QPushButton* pastePushButton = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* rotateButton = nullptr;
};
