#pragma once

class QDialog;
class QLabel;
class QPushButton;
class QTableWidget;

// The split dialog's form: a note that crossed items are not cut, the left side, the crossed
// items and the right side as three one-column tables, the move buttons between them, Ok and
// Cancel.
class Ui_SplitIntersectionsDialogForm
{
public:
    QLabel* noteLabel = nullptr;
    QLabel* leftLabel = nullptr;
    QTableWidget* leftTableWidget = nullptr;
    QLabel* centralLabel = nullptr;
    QTableWidget* centralTableWidget = nullptr;
    QLabel* rightLabel = nullptr;
    QTableWidget* rightTableWidget = nullptr;
    QPushButton* toLeftPushButton = nullptr;
    QPushButton* fromLeftPushButton = nullptr;
    QPushButton* toRightPushButton = nullptr;
    QPushButton* fromRightPushButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
};
