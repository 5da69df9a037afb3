#pragma once

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

// The stock sizes dialog's form, built in code under the names the dialog addresses.
class Ui_StockSetupDialogClass
{
public:
    void setupUi(QWidget* form);

    QLabel* hintLabel = nullptr;
    QGroupBox* typesGroup = nullptr;
    QRadioButton* matRadioSheet = nullptr;
    QRadioButton* matRadioLumber = nullptr;
    QRadioButton* matRadioOther = nullptr;
    QRadioButton* matRadioObjects = nullptr;
    QRadioButton* matRadioAll = nullptr;
    QTableWidget* materialDimsTable = nullptr;
    QLabel* labelDuplicatesInfo = nullptr;
    // How many stored sizes, kept in the other units, the table leaves out.
    QLabel* labelOtherUnitsInfo = nullptr;
    QPushButton* btnBackups = nullptr;
    QPushButton* btnOk = nullptr;
};
