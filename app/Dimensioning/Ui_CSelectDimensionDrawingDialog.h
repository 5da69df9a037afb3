#pragma once

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class StyledTableView;

// The drawing list's form: the list of names, beside it the preview, the chosen name, Delete,
// OK and Cancel.
class Ui_CSelectDimensionDrawingDialog
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    StyledTableView* tableView = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* labelPreview = nullptr;
    QLabel* selectedDimansionLabel = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QPushButton* pushButtonDelete = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QPushButton* pushButtonCancel = nullptr;
};
