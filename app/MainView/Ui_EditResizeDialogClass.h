#pragma once

class FractionSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// The widgets of the typed-resize popup: the moving face's position and the size along the
// resize direction, and Apply.
class Ui_EditResizeDialogClass
{
public:
    void setupUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QLabel* lblResizePos = nullptr;
    FractionSpinBox* frSpBxResizePos = nullptr;
    QLabel* lblResizeDim = nullptr;
    FractionSpinBox* frSpBxResizeDim = nullptr;
    QPushButton* btnOk = nullptr;
};
