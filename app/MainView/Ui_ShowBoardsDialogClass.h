#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTableWidget;
class QVBoxLayout;

// The hidden-boards dialog's form: a line of text, the table of hidden boards with a check box
// each, and the OK and Cancel buttons.
class Ui_ShowBoardsDialogClass
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* lbl_text = nullptr;
    QTableWidget* tbl_hiddenBoards = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QSpacerItem* spacerItem = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_cancel = nullptr;
};
