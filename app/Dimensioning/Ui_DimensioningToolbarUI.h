#pragma once

class QGridLayout;
class QPushButton;
class QSpacerItem;
class QWidget;

// The dimensioning tool bar's form: one column of icon buttons, the tool modes on top, then
// settings, wireframe and print, then the save and close actions; a spacer keeps them at the
// top.
class Ui_DimensioningToolbarUI
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QPushButton* pushButtonSelect = nullptr;
    QPushButton* pushButtonSize = nullptr;
    QPushButton* pushButtonLocation = nullptr;
    QPushButton* pushButtonHorizontal = nullptr;
    QPushButton* pushButtonVertical = nullptr;
    QPushButton* pushButtonHVDimension = nullptr;
    QPushButton* pushButtonAngle = nullptr;
    QPushButton* pushButtonDeleteDim = nullptr;
    QPushButton* pushButtonProperties = nullptr;
    QPushButton* pushButtonWireframe = nullptr;
    QPushButton* pushButtonPrint = nullptr;
    QPushButton* pushButtonSave = nullptr;
    QPushButton* pushButtonSaveAs = nullptr;
    QPushButton* pushButtonOK = nullptr;
    QPushButton* pushButtonCancel = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
};
